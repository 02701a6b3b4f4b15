/*
 * Copies an enemy's current and maximum health through string-named field access instead of direct
 * members.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/Stats.h"

namespace game {

/// An enemy's health, read and written through its fields by name.
class StatsProxy : public ProxyOf<StatsProxy, Stats> {
public:
    static constexpr const char* kClassName = "StatsProxy";

    float health = 0.0f;
    float maxHealth = 0.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"health", &StatsProxy::health},
                               std::pair{"maxHealth", &StatsProxy::maxHealth});
    }
    void Capture(Stats& c) {
        // The strings must match the field names Stats goes by, here and in Paste. A misspelt one
        // still compiles, so rename them together.
        health = GetFieldValue(c, "health").AsFloat();
        maxHealth = GetFieldValue(c, "maxHealth").AsFloat();
    }
    void Paste(Stats& c) const {
        SetFieldValue(c, "health", health);
        SetFieldValue(c, "maxHealth", maxHealth);
    }
};

}  // namespace game
