#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class FPSPlayer;

/// A healing area: while the player stands in it, `heal` points every `delay` seconds, up to
/// `limit` above the health he entered with (and no further than his maximum); then it is used up.
/// It never takes health away: a player already above its ceiling keeps what he has.
class HealZone : public engine::MonoBehaviour {
    VANTREL_TYPE(HealZone, engine::MonoBehaviour)

    float heal = 1.0f;
    float delay = 0.175f;
    bool hasALimit = true;
    float limit = 50.0f;
    bool removeAfterUse = true;
    /// Game time at which the next heal is due.
    float healTime = 0.0f;
    engine::Ref<FPSPlayer> player;
    float hitPointsAtStart = 0.0f;
    bool hasEntered = false;
    bool limitReached = false;

    static void Describe(engine::TypeBuilder<HealZone>& t);

private:
    void OnTriggerStay(engine::Collider* other) override;
    void ReachLimit(FPSPlayer& p);
};

}  // namespace game
