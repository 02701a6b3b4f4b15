#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/PlayerLayers.h"

namespace engine {
class CapsuleCollider;
}

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class Joystick;

/// The obstacle probe ahead of the player along the stick: two boxes cast forward, a lower one and
/// a taller one reaching twice as far. Only an obstacle both meet is a wall; a low kerb that only
/// the lower box meets is left to the walker's step handling.
class BounceEffect : public engine::MonoBehaviour {
    VANTREL_TYPE(BounceEffect, engine::MonoBehaviour)

    bool isBouncing = false;
    bool boxCollision = false;
    bool stairCollision = false;
    engine::Vector3 normal;
    engine::Vector3 direction;
    engine::RaycastHit boxHit;
    engine::Ref<FPSPlayer> player;
    engine::Ref<FPSRigidBodyWalker> physics;
    engine::Ref<Joystick> joystick;
    /// Height of the lower box's centre above the probe.
    float offset = 0.0f;
    float distance = 0.5f;
    engine::LayerMask layerMask = engine::LayerMask(kPlayerProbeMask);
    engine::Vector3 boxCastPosition, boxCastSize, stairboxCastPosition, stairboxCastSize;

    bool IsBouncing() const { return isBouncing; }
    engine::Vector3 Normal() const { return normal; }
    float horizontal() const;
    float vertical() const;
    engine::Vector3 Axis() const { return {horizontal(), 0.0f, vertical()}; }
    engine::Vector3 position() const;
    engine::CapsuleCollider* capsule() const;

    static void Describe(engine::TypeBuilder<BounceEffect>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace game
