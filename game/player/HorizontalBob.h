/*
 * Holds the settings and the running state of the sideways camera bob, which has to last from one
 * frame to the next.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class CameraKick;
class FPSRigidBodyWalker;

/// The sideways walking bob of the camera. The iron sights set the amount and speed every frame.
class HorizontalBob : public engine::MonoBehaviour {
    VANTREL_TYPE(HorizontalBob, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<CameraKick> CameraKickComponent;
    // The timer is the wave's phase in radians, kept within one turn; it grows with bobbingSpeed
    // and the stronger of the two inputs.
    float timer = 0.0f, bobbingSpeed = 0.0f, bobbingAmount = 0.0f;
    float translateChange = 0.0f, waveslice = 0.0f, totalAxes = 0.0f;
    float horizontal = 0.0f, vertical = 0.0f, inputSpeed = 0.0f;
    // SmoothDamp continues from dampOrg and dampVelocity, so resetting either between frames would
    // make the camera jerk.
    float dampOrg = 0.0f, dampTo = 0.0f, dampVelocity = 0.0f;

    static void Describe(engine::TypeBuilder<HorizontalBob>& t) {
        t.Field("playerObj", &HorizontalBob::playerObj)
            .Field("bobbingSpeed", &HorizontalBob::bobbingSpeed)
            .Field("bobbingAmount", &HorizontalBob::bobbingAmount);
    }

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
