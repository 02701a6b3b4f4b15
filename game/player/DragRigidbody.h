#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace engine {
class SpringJoint;
class Rigidbody;
}  // namespace engine

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;

/// Picks up, carries, drops and throws a physics object in front of the camera on a spring.
class DragRigidbody : public engine::MonoBehaviour {
    VANTREL_TYPE(DragRigidbody, engine::MonoBehaviour)

    float spring = 75.0f;
    float damper = 1.0f;
    /// Drag given to the carried body.
    float drag = 10.0f;
    float angularDrag = 5.0f;
    /// Maximum distance of the spring joint.
    float distance = 0.0f;
    /// Reach of the pick-up ray at full height.
    float reachDistance = 2.5f;
    float reachDistanceAmt = 2.5f;
    /// Impulse per unit of mass of a throw.
    float throwForce = 7.0f;
    bool attachToCenterOfMass = false;
    engine::Ref<engine::SpringJoint> springJoint;
    float oldDrag = 0.0f;
    float oldAngularDrag = 0.0f;
    bool dragState = false;
    /// Layers that can be picked up.
    engine::LayerMask layersToDrag = engine::LayerMask(0);
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::Transform> mainCamTransform;

    void DropObject();
    /// Carries the picked-up body at `hitDistance` in front of the camera (started as "DragObject").
    engine::Routine DragObject(float hitDistance);

    static void Describe(engine::TypeBuilder<DragRigidbody>& t);

private:
    void Start() override;
    void Update() override;
    void OnCollisionStay(const engine::Collision& collision) override;
    engine::Rigidbody* Carried() const;

    LogOnce missing;
};

}  // namespace game
