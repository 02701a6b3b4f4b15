#pragma once
#include <deque>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/scene/Object.h"

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };
enum class AnimatorConditionMode { If = 1, IfNot = 2, Greater = 3, Less = 4, Equals = 6, NotEqual = 7 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::AnimatorControllerParameterType, {1, "Float"}, {3, "Int"}, {4, "Bool"},
                   {9, "Trigger"})
VANTREL_ENUM_NAMES(engine::AnimatorConditionMode, {1, "If"}, {2, "IfNot"}, {3, "Greater"}, {4, "Less"},
                   {6, "Equals"}, {7, "NotEqual"})

namespace engine {

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;
    int nameHash() const;
};

struct AnimatorCondition {
    AnimatorConditionMode mode = AnimatorConditionMode::If;
    std::string parameter;
    float threshold = 0.0f;
};

/// A move from one state to another. It fires when every condition holds and, with an exit
/// time, once the source state has reached that normalised time (in each loop when below 1).
struct AnimatorStateTransition {
    /// Name of the destination state in the same layer.
    std::string destinationState;
    /// Leaves to the layer's default state instead.
    bool isExit = false;
    bool hasExitTime = false;
    float exitTime = 1.0f;
    /// 0 switches at once; otherwise both states play while the pose blends over.
    float duration = 0.0f;
    /// Duration in seconds; otherwise a fraction of the source state's length.
    bool hasFixedDuration = true;
    /// Normalised time the destination starts at.
    float offset = 0.0f;
    /// For any-state transitions: may restart the state it would leave.
    bool canTransitionToSelf = false;
    bool mute = false;
    std::vector<AnimatorCondition> conditions;

    AnimatorStateTransition& AddCondition(AnimatorConditionMode mode, float threshold,
                                          const std::string& parameter) {
        conditions.push_back({mode, parameter, threshold});
        return *this;
    }
};

/// A behaviour attached to a state: a registered StateMachineBehaviour type and field values.
/// Each animator makes its own instance.
struct StateBehaviourSpec {
    std::string type;
    nlohmann::json fields = nlohmann::json::object();
};

struct AnimatorState {
    std::string name;
    std::string tag;
    float speed = 1.0f;
    /// Optional float parameter multiplying the speed.
    std::string speedParameter;
    /// Clip driving properties while the state plays; its length and looping count when set.
    Ref<AnimationClip> motion;
    /// Seconds, for states without a motion.
    float length = 1.0f;
    /// Whether the state repeats; a motion sets it from its wrap mode unless given.
    bool loop = false;
    /// Checked in order; the first that can fire does. (Deques: references stay valid as more
    /// are added while building.)
    std::deque<AnimatorStateTransition> transitions;
    std::vector<StateBehaviourSpec> behaviours;
    /// At normalised times of the state (fired in every loop).
    std::vector<AnimationEvent> events;

    float Length() const;
    AnimatorStateTransition& AddTransition(const std::string& destination);
    AnimatorStateTransition& AddExitTransition();
    template <typename T>
    void AddStateMachineBehaviour(nlohmann::json fields = nlohmann::json::object()) {
        behaviours.push_back({T::StaticType().Name(), std::move(fields)});
    }
    void AddEvent(float normalizedTime, const std::string& function, const Value& argument = Value());
};

struct AnimatorControllerLayer {
    std::string name;
    /// Layer 0 always counts fully.
    float defaultWeight = 1.0f;
    /// Entered when the animator starts (the first state when empty).
    std::string defaultState;
    std::deque<AnimatorState> states;
    /// Checked before the current state's own transitions.
    std::deque<AnimatorStateTransition> anyStateTransitions;

    AnimatorState& AddState(const std::string& name);
    AnimatorState* FindState(const std::string& name);
    const AnimatorState* FindState(const std::string& name) const;
    int StateIndex(const std::string& name) const;
    AnimatorStateTransition& AddAnyStateTransition(const std::string& destination);
};

/// The data of a state machine: parameters and layers of states. Built in code, or read from a
/// JSON settings file in assets/resources (format in docs/animation.md). Finish building before
/// giving it to an animator: animators bind to it when it is assigned.
class AnimatorController : public Object {
    VANTREL_TYPE(AnimatorController, Object)

    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::deque<AnimatorControllerLayer> layers;

    const std::string& GetName() const override { return name; }

    /// A controller in the current asset store.
    static AnimatorController* Create(const std::string& name);
    /// resources/<name>.json; nullptr (logged) when missing or invalid.
    static AnimatorController* Load(const std::string& name);
    /// Reads and checks a controller; every problem is logged in one error naming `name`.
    static AnimatorController* FromJson(const nlohmann::json& j, const std::string& name);
    static AnimatorController* FromJsonText(const std::string& text, const std::string& name);

    AnimatorControllerParameter& AddParameter(const std::string& name, AnimatorControllerParameterType type);
    AnimatorControllerLayer& AddLayer(const std::string& name);
    const AnimatorControllerParameter* FindParameter(const std::string& name) const;

    /// Problems that would make the machine misbehave (unknown states or parameters, transitions
    /// that can never fire), one per line; empty when sound.
    std::string Validate() const;
};

}  // namespace engine
