#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A trigger that kills the player who enters it, once per volume.
class ElevatorCrushCollider : public engine::MonoBehaviour {
    VANTREL_TYPE(ElevatorCrushCollider, engine::MonoBehaviour)

    engine::Ref<engine::AudioClip> squishSnd;
    bool fxPlayed = false;

    static void Describe(engine::TypeBuilder<ElevatorCrushCollider>& t) {
        t.Field("squishSnd", &ElevatorCrushCollider::squishSnd);
    }

private:
    void OnTriggerEnter(engine::Collider* other) override;
};

}  // namespace game
