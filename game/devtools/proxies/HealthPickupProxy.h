/*
 * Copies a pickup's single health amount out of the component and back in.
 */
#pragma once
#include "game/devtools/ProxyOf.h"
#include "game/weapons/HealthPickup.h"

namespace game {

/// The health a pickup gives.
class HealthPickupProxy : public ProxyOf<HealthPickupProxy, HealthPickup> {
public:
    static constexpr const char* kClassName = "HealthPickupProxy";

    // Capture replaces this 25; a proxy pasted without a capture or an edit sets the pickup to 25.
    float healthToAdd = 25.0f;

    static auto Fields() {
        return std::make_tuple(std::pair{"healthToAdd", &HealthPickupProxy::healthToAdd});
    }
    void Capture(HealthPickup& c) { healthToAdd = c.healthToAdd; }
    void Paste(HealthPickup& c) const { c.healthToAdd = healthToAdd; }
};

}  // namespace game
