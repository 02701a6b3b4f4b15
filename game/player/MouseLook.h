#pragma once
#include "engine/math/Quaternion.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A plain look from the engine's raw mouse axes.
class MouseLook : public engine::MonoBehaviour {
    VANTREL_TYPE(MouseLook, engine::MonoBehaviour)

    enum class RotationAxes { MouseXAndY = 0, MouseX = 1, MouseY = 2 };

    RotationAxes axes = RotationAxes::MouseXAndY;
    float sensitivityX = 15.0f, sensitivityY = 15.0f;
    float minimumX = -360.0f, maximumX = 360.0f;
    float minimumY = -60.0f, maximumY = 60.0f;
    float rotationX = 0.0f, rotationY = 0.0f;
    engine::Quaternion originalRotation;

    /// One turn added or taken off outside ±360, then clamped.
    static float ClampAngle(float angle, float min, float max);

    static void Describe(engine::TypeBuilder<MouseLook>& t);

private:
    void Start() override;
    void Update() override;
};

}  // namespace game

VANTREL_ENUM_NAMES(game::MouseLook::RotationAxes, {0, "MouseXAndY"}, {1, "MouseX"}, {2, "MouseY"})
