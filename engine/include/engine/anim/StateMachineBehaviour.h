#pragma once
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/scene/Object.h"

namespace engine {

class Animator;

/// Code attached to an animator state. Subclasses are registered types (fields set from the
/// controller data); each animator makes its own instance per state. Enter runs when the state
/// starts (the start of a transition into it), exit when it is left (the end of the transition
/// out), update once per animator update while it plays.
class StateMachineBehaviour : public Object {
    VANTREL_TYPE(StateMachineBehaviour, Object)

    const std::string& GetName() const override { return GetType().Name(); }

    virtual void OnStateEnter(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
    virtual void OnStateExit(Animator&, const AnimatorStateInfo&, int /*layerIndex*/) {}
};

}  // namespace engine
