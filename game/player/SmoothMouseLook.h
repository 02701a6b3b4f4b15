#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class InputControl;

/// Turns its object from the look intents with smoothing, folds in the weapon's recoil and, while
/// an aim snap is on, turns towards the enemy under the crosshair.
class SmoothMouseLook : public engine::MonoBehaviour {
    VANTREL_TYPE(SmoothMouseLook, engine::MonoBehaviour)

    engine::Ref<InputControl> input;
    float sensitivity = 4.0f;
    /// Sensitivity in use; the iron sights and the aim snap rewrite it.
    float sensitivityAmt = 4.0f;
    float minimumX = -360.0f, maximumX = 360.0f;
    float minimumY = -85.0f, maximumY = 85.0f;
    float rotationX = 0.0f, rotationY = 0.0f;
    /// Pitch including recoil, degrees.
    float inputY = 0.0f;
    float smoothSpeed = 0.35f;
    engine::Quaternion originalRotation;
    engine::Ref<engine::Transform> myTransform;
    /// Accumulated weapon recoil, degrees (yaw, pitch).
    float recoilX = 0.0f, recoilY = 0.0f;
    bool isSnapping = false;
    engine::Ref<engine::GameObject> currentEnemy;

    /// The remainder of `angle` by 360 (sign kept), clamped.
    static float ClampAngle(float angle, float min, float max);

    static void Describe(engine::TypeBuilder<SmoothMouseLook>& t);

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
