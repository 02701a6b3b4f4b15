#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class CameraKick;
class FPSRigidBodyWalker;
class Footsteps;
class Ironsights;

/// The walking bob of the eye height and the view angles, plus the idle breathing bob; one
/// footstep per cycle. The iron sights set the amounts and speeds every frame.
class VerticalBob : public engine::MonoBehaviour {
    VANTREL_TYPE(VerticalBob, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<Footsteps> FootstepsComponent;
    engine::Ref<CameraKick> CameraKickComponent;
    /// Phases, radians.
    float timer = 0.0f, timerRoll = 0.0f;
    float bobbingSpeed = 0.0f, bobbingAmount = 0.0f, rollingAmount = 0.0f, yawingAmount = 0.0f;
    float pitchingAmount = 0.0f;
    float midpoint = 0.0f;
    float idleYBob = 0.0f;
    float translateChange = 0.0f, translateChangeRoll = 0.0f, translateChangePitch = 0.0f;
    float translateChangeYaw = 0.0f;
    float waveslice = 0.0f, wavesliceRoll = 0.0f;
    float totalAxes = 0.0f, horizontal = 0.0f, vertical = 0.0f, inputSpeed = 0.0f;
    float dampOrg = 0.0f, dampTo = 0.0f, dampVelocity = 0.0f;
    engine::Vector3 tempLocalEulerAngles, dampVelocity2;

    static void Describe(engine::TypeBuilder<VerticalBob>& t);

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
