#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Turns its object (a turret, a head) toward the player.
class LookAtPlayer : public engine::MonoBehaviour {
    VANTREL_TYPE(LookAtPlayer, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> player_ref;
    /// Turn about the vertical axis only, smoothly.
    bool neutral_Y = false;
    float damping = 0.0f;

    static void Describe(engine::TypeBuilder<LookAtPlayer>& t);

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
