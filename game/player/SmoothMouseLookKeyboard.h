#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class InputControl;

/// A keyboard look variant: it sets itself up like the look and hides the cursor, and does not
/// turn anything.
class SmoothMouseLookKeyboard : public engine::MonoBehaviour {
    VANTREL_TYPE(SmoothMouseLookKeyboard, engine::MonoBehaviour)

    float sensitivity = 4.0f;
    float sensitivityAmt = 4.0f;
    float minimumX = -360.0f, maximumX = 360.0f;
    float minimumY = -85.0f, maximumY = 85.0f;
    float rotationX = 0.0f, rotationY = 0.0f;
    float inputY = 0.0f;
    float smoothSpeed = 0.35f;
    engine::Quaternion originalRotation;
    engine::Ref<engine::Transform> myTransform;
    float recoilX = 0.0f, recoilY = 0.0f;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<engine::GameObject> playerObj;

    static float ClampAngle(float angle, float min, float max);

    static void Describe(engine::TypeBuilder<SmoothMouseLookKeyboard>& t) {
        t.Field("sensitivity", &SmoothMouseLookKeyboard::sensitivity);
    }

private:
    void Start() override;
};

}  // namespace game
