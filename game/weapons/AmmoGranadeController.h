#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace engine {
class AudioSource;
}

namespace game {

/// A box of hand grenades: the first touch of the player adds them to the grenade count, plays
/// its sound and removes the box once the sound is over.
class AmmoGranadeController : public engine::MonoBehaviour {
    VANTREL_TYPE(AmmoGranadeController, engine::MonoBehaviour)

    int granades = 3;
    engine::Ref<engine::AudioSource> audioSource;
    /// Cleared by the first touch, so the box counts once.
    bool isActive = true;

    static void Describe(engine::TypeBuilder<AmmoGranadeController>& t);

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;

    LogOnce missing;
};

}  // namespace game
