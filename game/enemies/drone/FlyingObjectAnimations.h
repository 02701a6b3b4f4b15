#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

/// Tilts the drone's visible body: forward while it flies at something, back while it takes off,
/// and level again afterwards. Each tilt moves the body one degree per frame.
class FlyingObjectAnimations : public engine::MonoBehaviour {
    VANTREL_TYPE(FlyingObjectAnimations, engine::MonoBehaviour)

    /// The body model that tilts (set in the scene).
    engine::Ref<engine::Transform> helicopterTransform;
    float frontTiltDegrees = 0.0f, backTiltDegrees = 0.0f, sidesTiltDegrees = 0.0f;
    bool frontTilt = false, backTilt = false, leftTilt = false, rightTilt = false;

    void StartFrontTilt();
    void StartBackTilt();
    void StartLeftTilt();
    void StartRightTilt();
    /// Brings the body back level.
    void StopTilts();
    float GetFrontTiltDegrees() const { return frontTiltDegrees; }

    static void Describe(engine::TypeBuilder<FlyingObjectAnimations>& t);

private:
    /// Pitch (axis 0) or roll (axis 2) stepped by `step` degrees a frame from level to `degrees`.
    engine::Routine Tilt(int axis, int step, float degrees);
    /// Pitches back with yaw and roll held at their start values.
    engine::Routine BackTilt();
    engine::Routine ReturnToOriginalRotation();
    /// Starts a tilt unless it runs already: copies of one tilt would fight over the same angle
    /// (the chase asks for a front tilt every frame it faces the player).
    void StartOnce(const char* name, engine::Routine routine);
    engine::Transform* Model();

    LogOnce missing;
};

}  // namespace game
