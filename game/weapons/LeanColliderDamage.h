#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;

/// The collider of the player's leaning body: hits on it go to the player.
class LeanColliderDamage : public engine::MonoBehaviour {
    VANTREL_TYPE(LeanColliderDamage, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;

    /// The player's damage, truncated toward zero.
    void ApplyDamage(float damage);

    static void Describe(engine::TypeBuilder<LeanColliderDamage>& t);

private:
    void Start() override;

    LogOnce missing;
};

}  // namespace game
