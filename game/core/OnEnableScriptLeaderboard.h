#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/EventList.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Event relays for the leaderboard panels: fires scene-bound events on enable (after a delay), on
/// disable and when the scene's animation says it is complete.
class OnEnableScriptLeaderboard : public engine::MonoBehaviour {
    VANTREL_TYPE(OnEnableScriptLeaderboard, engine::MonoBehaviour)

    /// Seconds from enabling to InvokeFunc.
    float DelayTime = 0.0f;
    engine::EventList InvokeFunc;
    engine::EventList InvokeDisFunc;
    engine::EventList OnAnimCompleteEvent;

    void InvokeStart();
    void OnCompleteScene();
    /// Half a second later the object's rigid body stops being kinematic and its animator runs.
    void RigidBodyOn();
    void WaitFor();
    void DestroyObject();

    static void Describe(engine::TypeBuilder<OnEnableScriptLeaderboard>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
