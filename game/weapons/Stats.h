#pragma once
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/EventList.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;
class HeadShot;

/// The health of the current enemies and of explosive props. Damage dealers never subtract
/// health themselves: they call Damage, which scales the hit by the damage power-ups and raises
/// the events bound in the scene or by code.
class Stats : public engine::MonoBehaviour {
    VANTREL_TYPE(Stats, engine::MonoBehaviour)

    /// (scaled amount, attack direction, attack position) of every hit taken while alive.
    using OnDamage = engine::Delegate<float, engine::Vector3, engine::Vector3>;

    /// Scene-bound events; code adds listeners at run time too.
    struct Events {
        engine::EventList onDamageTaken;
        engine::EventList onNoMoreHealth;
    };

    OnDamage onDamage;
    /// Current health; 0 means dead. Set from maxHealth before the first frame.
    float health = 0.0f;
    /// The base health set in the scene.
    float maxHealth = 0.0f;
    Events events;
    /// Template of the floating damage text (a rectangle transform with a text widget).
    engine::Ref<engine::GameObject> CBTprefab;
    /// The head zone of this enemy; may be empty.
    engine::Ref<HeadShot> hShot;
    engine::Ref<FPSPlayer> player;

    bool Alive() const { return health != 0.0f; }
    float Health() const { return health; }
    float MaxHealth() const { return maxHealth; }
    void MaxHealth(float value) { maxHealth = value; }
    engine::EventList& onDamageTaken() { return events.onDamageTaken; }
    engine::EventList& onNoMoreHealth() { return events.onNoMoreHealth; }

    /// The damage entry. The two vectors are only handed on to onDamage subscribers.
    void Damage(float amount, engine::Vector3 attackDirection, engine::Vector3 attackPosition);
    /// health = maxHealth × the current difficulty multiplier (maxHealth without a service).
    void Set();
    /// One floating damage text under the child "DamageCanvas", gone after 0.4 s.
    void InitCBT(const std::string& text);
    /// Answer to "RecalculateDifficulty": health / previous multiplier × current multiplier.
    void RecalculateDifficulty();
    /// What the damage power-ups make of a hit on an enemy: 1, 1.25, 1.5 or 1.75.
    static float PowerUpDamageFactor();

    static void Describe(engine::TypeBuilder<Stats>& t);

private:
    void Start() override;

    LogOnce missing;
};

}  // namespace game

namespace engine {
template <>
struct FieldCodec<game::Stats::Events> {
    static std::string Kind() { return "health events"; }
    static bool Read(const nlohmann::json& j, game::Stats::Events& out, LoadContext& ctx, std::string& error);
    static void Write(nlohmann::json& j, const game::Stats::Events& in);
};
}  // namespace engine
