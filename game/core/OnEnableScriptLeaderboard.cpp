/*
 * Relays enable, disable and animation callbacks to event lists, scheduling the delayed steps by
 * the method names registered in Describe. OnEnable waits DelayTime before InvokeStart fires its
 * list, while OnDisable fires at once. RigidBodyOn leads to WaitFor, which hands the object to
 * physics and its animator.
 */
#include "game/core/OnEnableScriptLeaderboard.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"

namespace game {

void OnEnableScriptLeaderboard::OnEnable() { Invoke("InvokeStart", DelayTime); }

// Has no condition, so InvokeDisFunc also fires when the object is disabled before the delay has
// run out and InvokeFunc has not fired yet.
void OnEnableScriptLeaderboard::OnDisable() { InvokeDisFunc.Invoke(); }

void OnEnableScriptLeaderboard::InvokeStart() { InvokeFunc.Invoke(); }

void OnEnableScriptLeaderboard::OnCompleteScene() { OnAnimCompleteEvent.Invoke(); }

void OnEnableScriptLeaderboard::RigidBodyOn() { Invoke("WaitFor", 0.5f); }

void OnEnableScriptLeaderboard::WaitFor() {
    // The two lookups are independent: a missing body is logged and the animator is still enabled.
    if (auto* body = GetComponent<engine::Rigidbody>())
        body->SetIsKinematic(false);
    else
        engine::Log::Error("OnEnableScriptLeaderboard: no rigid body on this object", this);
    if (auto* animator = GetComponent<engine::Animator>())
        animator->SetEnabled(true);
    else
        engine::Log::Error("OnEnableScriptLeaderboard: no animator on this object", this);
}

// Disables the component; neither it nor its object is destroyed here.
void OnEnableScriptLeaderboard::DestroyObject() {
    if (auto* self = GetComponent<OnEnableScriptLeaderboard>()) self->SetEnabled(false);
}

void OnEnableScriptLeaderboard::Describe(engine::TypeBuilder<OnEnableScriptLeaderboard>& t) {
    t.Field("DelayTime", &OnEnableScriptLeaderboard::DelayTime)
        .Field("InvokeFunc", &OnEnableScriptLeaderboard::InvokeFunc)
        .Field("InvokeDisFunc", &OnEnableScriptLeaderboard::InvokeDisFunc)
        .Field("OnAnimCompleteEvent", &OnEnableScriptLeaderboard::OnAnimCompleteEvent)
        .Method("InvokeStart", &OnEnableScriptLeaderboard::InvokeStart)
        .Method("OnCompleteScene", &OnEnableScriptLeaderboard::OnCompleteScene)
        .Method("RigidBodyOn", &OnEnableScriptLeaderboard::RigidBodyOn)
        .Method("WaitFor", &OnEnableScriptLeaderboard::WaitFor)
        .Method("DestroyObject", &OnEnableScriptLeaderboard::DestroyObject);
}

}  // namespace game
