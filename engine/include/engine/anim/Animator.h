#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

enum class AnimatorUpdateMode { Normal = 0, AnimatePhysics = 1, UnscaledTime = 2 };
enum class AnimatorCullingMode { AlwaysAnimate = 0, CullUpdateTransforms = 1, CullCompletely = 2 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::AnimatorUpdateMode, {0, "Normal"}, {1, "AnimatePhysics"}, {2, "UnscaledTime"})
VANTREL_ENUM_NAMES(engine::AnimatorCullingMode, {0, "AlwaysAnimate"}, {1, "CullUpdateTransforms"},
                   {2, "CullCompletely"})

namespace engine {

namespace anim_detail {
struct Binding;
}

/// Runs an AnimatorController: parameters, states and transitions per layer, state behaviours,
/// state events and the motion clips of the states. The animation system updates it once per
/// frame after the updates and routines with scaled delta time (unscaled with UnscaledTime, in
/// fixed steps with AnimatePhysics), times `speed`.
///
/// One update of a layer: the current state (and the one being blended to) advance, their events
/// fire, a running transition completes when its duration is over; otherwise the any-state
/// transitions and then the current state's are checked and the first that can fire starts.
/// Triggers stay set until a transition uses them.
///
/// Enabling the animator again after it was disabled starts over from the default states with
/// default parameters, unless keepAnimatorStateOnDisable is set.
class Animator : public Behaviour {
    VANTREL_TYPE(Animator, Behaviour)

    Ref<AnimatorController> runtimeAnimatorController;
    float speed = 1.0f;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool applyRootMotion = false;
    bool keepAnimatorStateOnDisable = false;

    Animator();
    ~Animator() override;
    static void Describe(TypeBuilder<Animator>& t);

    /// The hash used for parameter and state ids (CRC-32 of the text).
    static int StringToHash(std::string_view text);

    /// Binds to a new controller (nullptr unbinds): default states, default parameters.
    void SetController(AnimatorController* controller);
    AnimatorController* controller() const { return runtimeAnimatorController.Alive(); }
    /// Bound to a controller.
    bool isInitialized() const;
    /// Back to the default states and parameters.
    void Rebind();

    // Parameters, by name or by StringToHash id. An unknown name or a name of another type logs
    // one error per animator and name; gets then return the default.
    void SetBool(const std::string& name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(const std::string& name) const;
    bool GetBool(int id) const;
    void SetInteger(const std::string& name, int value);
    void SetInteger(int id, int value);
    int GetInteger(const std::string& name) const;
    int GetInteger(int id) const;
    void SetFloat(const std::string& name, float value);
    void SetFloat(int id, float value);
    float GetFloat(const std::string& name) const;
    float GetFloat(int id) const;
    void SetTrigger(const std::string& name);
    void SetTrigger(int id);
    void ResetTrigger(const std::string& name);
    void ResetTrigger(int id);
    int parameterCount() const;
    std::vector<AnimatorControllerParameter> parameters() const;

    // Layers.
    int layerCount() const;
    std::string GetLayerName(int layer) const;
    /// -1 when there is no such layer.
    int GetLayerIndex(const std::string& name) const;
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // States.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state being blended to, or an empty info when no transition runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;
    bool HasState(int layer, int stateId) const;
    /// Switches at once (exit and enter behaviours run inside the call). `stateName` may be
    /// "Layer.State"; layer -1 searches every layer. Unknown states log an error.
    void Play(const std::string& stateName, int layer = -1, float normalizedTime = 0.0f);
    /// Starts a transition lasting `normalizedDuration` of the current state's length.
    void CrossFade(const std::string& stateName, float normalizedDuration, int layer = -1,
                   float normalizedTimeOffset = 0.0f);
    void CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer = -1,
                              float normalizedTimeOffset = 0.0f);

    template <typename T>
    T* GetBehaviour() const {
        for (auto& layer : runtime)
            for (auto& state : layer.behaviours)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) return t;
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetBehaviours() const {
        std::vector<T*> out;
        for (auto& layer : runtime)
            for (auto& state : layer.behaviours)
                for (auto& b : state)
                    if (auto* t = dynamic_cast<T*>(b.get())) out.push_back(t);
        return out;
    }

    /// Headless stand-in for the humanoid body position.
    Vector3 bodyPosition() const { return body; }
    void SetBodyPosition(const Vector3& p) { body = p; }

    /// Evaluates the machine by `deltaTime` seconds now (times `speed`), as the system does.
    void Update(float deltaTime);

private:
    struct Parameter {
        AnimatorControllerParameterType type;
        float f = 0.0f;
        int i = 0;
        bool b = false;
        std::string name;
        int hash = 0;
    };
    struct StatePlay {
        int state = -1;
        float normalizedTime = 0.0f;
        bool fresh = true;  // events exactly at the start still fire on the first step
    };
    struct LayerRuntime {
        StatePlay current;
        StatePlay next;  // state < 0 when no transition runs
        float transitionElapsed = 0.0f;
        float transitionDuration = 0.0f;  // seconds
        float weight = 1.0f;
        bool enterPending = false;  // the default state still owes its enter callbacks
        unsigned stamp = 0;         // bumped on every state change, to notice changes made by callbacks
        std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours;
        std::vector<std::vector<anim_detail::Binding>> bindings;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Bind(AnimatorController* controller);
    /// Binds to the controller field when it changed (scene data sets it before Awake).
    void EnsureBound() const;
    AnimatorController* Bound() const { return boundRef.Alive(); }
    const AnimatorState* StateData(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const StatePlay& play) const;
    float StateSpeed(const AnimatorState& s) const;

    Parameter* FindParam(const std::string& name, AnimatorControllerParameterType type,
                         const char* what) const;
    Parameter* FindParam(int id, AnimatorControllerParameterType type, const char* what) const;
    bool ParamMismatch(Parameter* p, const std::string& label, AnimatorControllerParameterType type,
                       const char* what) const;
    bool ConditionsHold(const AnimatorStateTransition& t) const;
    bool ExitTimeReached(const AnimatorStateTransition& t, float from, float to) const;
    void ConsumeTriggers(const AnimatorStateTransition& t);

    void UpdateLayer(int layer, float dt);
    /// Moves a state's time on and fires its events; false when a callback changed the machine.
    bool Advance(int layer, int which, float dt);
    void StartTransition(int layer, int destination, float durationSeconds, float offset);
    void SwitchTo(int layer, int destination, float normalizedTime);
    void CallEnter(int layer, const StatePlay& play);
    void CallUpdate(int layer, const StatePlay& play);
    void CallExit(int layer, const StatePlay& play);
    void ApplyMotion();
    bool Locate(const std::string& stateName, int layer, int& layerOut, int& stateOut,
                const char* what) const;
    void ReportOnce(const std::string& key, const std::string& message) const;

    Ref<AnimatorController> boundRef;
    std::vector<Parameter> params;
    std::vector<LayerRuntime> runtime;
    mutable std::set<std::string> reported;
    // Behaviours of an earlier binding, kept while callbacks of the update that replaced them run.
    std::vector<std::unique_ptr<StateMachineBehaviour>> retired;
    unsigned generation = 0;  // bumped on every bind
    bool wasDisabled = false;
    int updating = 0;
    Vector3 body;
};

}  // namespace engine
