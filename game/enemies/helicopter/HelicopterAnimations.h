#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

/// Tilts the visible body model one degree per frame: pitch forward for the gun run, back for the
/// take-off, and back to level.
class HelicopterAnimations : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterAnimations, engine::MonoBehaviour)

    /// The body model; the object named "Helicopter_anim" when empty.
    engine::Ref<engine::Transform> helicopterTransform;
    /// Largest pitch forward, pitch back and roll, degrees.
    float frontTiltDegrees = 20.0f, backTiltDegrees = 12.0f, sidesTiltDegrees = 12.0f;
    bool frontTilt = false, backTilt = false, leftTilt = false, rightTilt = false;

    void StartFrontTilt() { StartRoutine("FrontTilt", FrontTilt()); }
    void StartBackTilt() { StartRoutine("BackTilt", BackTilt()); }
    void StartLeftTilt() { StartRoutine("LeftTilt", LeftTilt()); }
    void StartRightTilt() { StartRoutine("RightTilt", RightTilt()); }
    void StopTilts() { StartRoutine("ReturnToOriginalRotation", ReturnToOriginalRotation()); }
    float GetFrontTiltDegrees() const { return frontTiltDegrees; }
    void SetUpHelicopterAnimations();

    static void Describe(engine::TypeBuilder<HelicopterAnimations>& t);

private:
    void Awake() override;
    engine::Routine FrontTilt();
    engine::Routine BackTilt();
    engine::Routine LeftTilt();
    engine::Routine RightTilt();
    /// One degree per frame on `axis` (0 pitch, 2 roll), up from 0 or down from 360, until
    /// `degrees` from level.
    engine::Routine Tilt(int axis, int direction, float degrees, bool freezeOthers);
    engine::Routine ReturnToOriginalRotation();
};

}  // namespace game
