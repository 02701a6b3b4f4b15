#pragma once
#include "engine/core/Ref.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class SmoothMouseLook;

/// The aim-assist probe: while its ray from the player's eye meets an enemy, the camera look
/// turns towards that enemy at the snap sensitivity.
class AimingSnap : public engine::MonoBehaviour {
    VANTREL_TYPE(AimingSnap, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> cameraObject;
    float snapSensitivity = 1.0f;
    float distanceToCheck = 50.0f;
    engine::LayerMask layerMask = engine::LayerMask(-1);
    bool hasSeenEnemy = false;
    engine::Ref<SmoothMouseLook> smoothMouseLook;
    engine::Ref<SmoothMouseLook> thisSmoothMouseLook;
    engine::RaycastHit hit;
    float originalSensitivity = 0.0f;

    /// Copies the camera object's placement onto the probe.
    void SetPosition();
    void SetOriginalValues();

    static void Describe(engine::TypeBuilder<AimingSnap>& t);

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
