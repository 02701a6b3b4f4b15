/*
 * Runs one animator step: it advances each layer's states, fires passed events, picks transitions
 * and then writes the blended pose. Update calls UpdateLayer for each layer in turn and
 * ApplyMotion last, so the pose reflects the transitions just made. Parameters set by name or by
 * hash feed ConditionsHold, and triggers are cleared when a transition takes them. Events and
 * state callbacks can run outside code in mid-step, so the generation, the layer stamp and IsAlive
 * are compared afterwards before the runtime data is used again.
 */
#include <algorithm>
#include <cmath>

#include "anim/PropertyBinding.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

// Parameters.

Animator::Parameter* Animator::FindParam(const std::string& name, AnimatorControllerParameterType type,
                                         const char* what) const {
    // Binding has to come first, because params is searched below and a call may arrive before the
    // first Update.
    EnsureBound();
    if (!Bound()) {
        // The key is the same for every accessor, so a missing controller is one subject for
        // ReportOnce however many parameters are asked for.
        ReportOnce("<no controller>",
                   std::string("Animator.") + what + ": no controller on " + gameObject()->name);
        return nullptr;
    }
    // Getters and setters share this lookup, so const is cast away to give setters a writable
    // entry. A wrong type yields null just like a missing name: setters then do nothing and
    // getters return false or zero.
    for (auto& p : const_cast<Animator*>(this)->params)
        if (p.name == name) return ParamMismatch(&p, name, type, what) ? nullptr : &p;
    ReportOnce(name, std::string("Animator.") + what + ": parameter '" + name + "' does not exist on " +
                         gameObject()->name);
    return nullptr;
}

Animator::Parameter* Animator::FindParam(int id, AnimatorControllerParameterType type,
                                         const char* what) const {
    EnsureBound();
    if (!Bound()) {
        ReportOnce("<no controller>",
                   std::string("Animator.") + what + ": no controller on " + gameObject()->name);
        return nullptr;
    }
    // The stored name is passed on, so a type mismatch is described by name even though the caller
    // gave only a hash.
    for (auto& p : const_cast<Animator*>(this)->params)
        if (p.hash == id) return ParamMismatch(&p, p.name, type, what) ? nullptr : &p;
    // A hash cannot be turned back into a name, so an unknown id is shown as a number, for
    // instance #42.
    std::string label = "#" + std::to_string(id);
    ReportOnce(label, std::string("Animator.") + what + ": parameter " + label + " does not exist on " +
                          gameObject()->name);
    return nullptr;
}

bool Animator::ParamMismatch(Parameter* p, const std::string& label, AnimatorControllerParameterType type,
                             const char* what) const {
    if (p->type == type) return false;
    // The requested type is part of the key, so reading the same parameter wrongly as Int and as
    // Bool counts as two separate reports.
    ReportOnce(label + "/" + std::string(EnumToName(type)),
               std::string("Animator.") + what + ": parameter '" + label + "' is a " +
                   std::string(EnumToName(p->type)) + ", not a " + std::string(EnumToName(type)) + " (on " +
                   gameObject()->name + ")");
    return true;
}

void Animator::SetBool(const std::string& name, bool v) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Bool, "SetBool")) p->b = v;
}
void Animator::SetBool(int id, bool v) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Bool, "SetBool")) p->b = v;
}
bool Animator::GetBool(const std::string& name) const {
    auto* p = FindParam(name, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
bool Animator::GetBool(int id) const {
    auto* p = FindParam(id, AnimatorControllerParameterType::Bool, "GetBool");
    return p && p->b;
}
void Animator::SetInteger(const std::string& name, int v) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Int, "SetInteger")) p->i = v;
}
void Animator::SetInteger(int id, int v) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Int, "SetInteger")) p->i = v;
}
int Animator::GetInteger(const std::string& name) const {
    auto* p = FindParam(name, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
int Animator::GetInteger(int id) const {
    auto* p = FindParam(id, AnimatorControllerParameterType::Int, "GetInteger");
    return p ? p->i : 0;
}
void Animator::SetFloat(const std::string& name, float v) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Float, "SetFloat")) p->f = v;
}
void Animator::SetFloat(int id, float v) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Float, "SetFloat")) p->f = v;
}
float Animator::GetFloat(const std::string& name) const {
    auto* p = FindParam(name, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
float Animator::GetFloat(int id) const {
    auto* p = FindParam(id, AnimatorControllerParameterType::Float, "GetFloat");
    return p ? p->f : 0.0f;
}
// A trigger uses the same flag as a Bool but stays set across updates until a transition that
// tests it is taken or ResetTrigger clears it. Setting it twice before then has the effect of
// setting it once.
void Animator::SetTrigger(const std::string& name) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::SetTrigger(int id) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Trigger, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(const std::string& name) {
    if (auto* p = FindParam(name, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}
void Animator::ResetTrigger(int id) {
    if (auto* p = FindParam(id, AnimatorControllerParameterType::Trigger, "ResetTrigger")) p->b = false;
}

int Animator::parameterCount() const {
    EnsureBound();
    return static_cast<int>(params.size());
}

// Gives a copy of the controller's declarations with their defaults, not the current values held
// in params. Without a controller the list is empty.
std::vector<AnimatorControllerParameter> Animator::parameters() const {
    EnsureBound();
    AnimatorController* c = Bound();
    return c ? c->parameters : std::vector<AnimatorControllerParameter>{};
}

// Transitions.

bool Animator::ConditionsHold(const AnimatorStateTransition& t) const {
    // All conditions must hold. An empty list holds at once, which is how a transition with only
    // an exit time gets through.
    for (auto& c : t.conditions) {
        const Parameter* p = nullptr;
        for (auto& q : params)
            if (q.name == c.parameter) p = &q;
        if (!p) return false;  // reported when the controller was bound
        // Only the comparing modes use this number and only If and IfNot use the flag, so reading
        // both for any parameter type is harmless.
        float value = p->type == AnimatorControllerParameterType::Float ? p->f : static_cast<float>(p->i);
        bool flag = p->b;
        switch (c.mode) {
            case AnimatorConditionMode::If:
                if (!flag) return false;
                break;
            case AnimatorConditionMode::IfNot:
                if (flag) return false;
                break;
            case AnimatorConditionMode::Greater:
                // Strict comparison: a value equal to the threshold satisfies neither Greater nor
                // Less.
                if (!(value > c.threshold)) return false;
                break;
            case AnimatorConditionMode::Less:
                if (!(value < c.threshold)) return false;
                break;
            case AnimatorConditionMode::Equals:
                // The threshold is stored as a float, so it is rounded and compared with the
                // integer value exactly.
                if (p->i != Mathf::RoundToInt(c.threshold)) return false;
                break;
            case AnimatorConditionMode::NotEqual:
                if (p->i == Mathf::RoundToInt(c.threshold)) return false;
                break;
        }
    }
    return true;
}

// The times are in state lengths and keep counting over loops, so 2.25 is a quarter into the third
// pass. An exit time of 1 or more is measured on that running count and stays reached once passed.
bool Animator::ExitTimeReached(const AnimatorStateTransition& t, float from, float to) const {
    float e = t.exitTime;
    if (e >= 1.0f) return to >= e;
    // Below 1 the exit time comes round in every loop: at or after it within the loop, or
    // crossed during this step.
    if (to - std::floor(to) >= e) return true;
    long first = static_cast<long>(std::floor(from));
    long last = static_cast<long>(std::floor(to));
    // Catches an exit time jumped over when the step ended early in a later loop. With e 0.75,
    // from 1.7 and to 2.1, the test above fails on 0.1, but k = 1 gives 1.75, which lies inside
    // the step. Looking back at most 64 loops bounds the work for a huge step.
    for (long k = std::max(first, last - 64); k <= last; ++k) {
        float at = static_cast<float>(k) + e;
        if (from < at && at <= to) return true;
    }
    return false;
}

// Called only once a transition is certain to be taken, so one that fails another test does not
// use up the trigger.
void Animator::ConsumeTriggers(const AnimatorStateTransition& t) {
    for (auto& c : t.conditions)
        for (auto& p : params)
            if (p.name == c.parameter && p.type == AnimatorControllerParameterType::Trigger) p.b = false;
}

// Updating.

void Animator::Update(float deltaTime) {
    EnsureBound();
    AnimatorController* c = Bound();
    if (!c || !IsAlive(this)) return;
    // Cleared only by the outermost call. An Update started from a callback sees a non-zero count
    // and leaves the list alone, since the outer step may still depend on it.
    if (updating == 0) retired.clear();
    ++updating;
    unsigned gen = generation;
    float dt = deltaTime * speed;
    // Callbacks inside a layer may rebind or destroy the animator, so both are tested again before
    // each layer and before the pose is applied.
    for (size_t l = 0; l < runtime.size() && gen == generation && IsAlive(this); ++l)
        UpdateLayer(static_cast<int>(l), dt);
    if (gen == generation && IsAlive(this)) ApplyMotion();
    --updating;
}

// Moves the current (which 0) or next play forward and fires its events. False tells the caller to
// stop at once: the state is missing, or an event changed the binding, the animator or this
// layer's stamp.
bool Animator::Advance(int layer, int which, float dt) {
    unsigned gen = generation;
    LayerRuntime& rt = runtime[static_cast<size_t>(layer)];
    unsigned stamp = rt.stamp;
    StatePlay& play = which == 0 ? rt.current : rt.next;
    const AnimatorState* s = StateData(layer, play.state);
    if (!s) return false;
    // The small lower bound prevents a division by zero for an empty clip.
    float len = std::max(s->Length(), 1e-4f);
    float from = play.normalizedTime;
    // Converts seconds to state lengths: dt 0.5 at state speed 1 in a 2 second state adds 0.25.
    // The value is not wrapped, as exit times need the loop count.
    play.normalizedTime += dt * StateSpeed(*s) / len;
    float to = play.normalizedTime;
    bool fresh = play.fresh;
    play.fresh = false;

    // A copy, so that clip events can be merged in and a handler that edits the state's list does
    // not disturb this pass.
    std::vector<AnimationEvent> events = s->events;
    if (AnimationClip* clip = s->motion.Alive(); clip && !clip->events.empty()) {
        float clipLen = clip->length();
        for (auto e : clip->events) {
            // Clip events are timed in seconds and state events in state lengths. An event at 0.5
            // in a 2 second clip becomes 0.25; a clip without length puts its events at 0.
            e.time = clipLen > 0.0f ? e.time / clipLen : 0.0f;
            events.push_back(std::move(e));
        }
        // The stable sort keeps a state event ahead of a clip event with the same time.
        std::stable_sort(events.begin(), events.end(), [](auto& a, auto& b) { return a.time < b.time; });
    }
    if (!events.empty()) {
        std::string where = "state " + s->name;
        anim_detail::ForEachPassedEvent(events, from, to, 1.0f, s->loop, fresh, [&](const AnimationEvent& e) {
            // Tested for each event, because the handler of the one before may have rebound,
            // destroyed or deactivated the object.
            if (gen == generation && IsAlive(this) && gameObject()->activeInHierarchy())
                anim_detail::SendEvent(*gameObject(), e, where);
        });
    }
    // The order counts: runtime is indexed only once the generation and the animator are known to
    // be unchanged.
    return gen == generation && IsAlive(this) && runtime[static_cast<size_t>(layer)].stamp == stamp;
}

void Animator::UpdateLayer(int layer, float dt) {
    unsigned gen = generation;
    auto valid = [&] { return gen == generation && IsAlive(this); };
    // Looks the layer up afresh on each use instead of holding a reference across calls that may
    // replace the runtime data.
    auto rt = [&]() -> LayerRuntime& { return runtime[static_cast<size_t>(layer)]; };
    if (rt().current.state < 0) return;
    if (rt().enterPending) {
        // Cleared before the call, so an Update started from the enter callback does not enter the
        // state again.
        rt().enterPending = false;
        CallEnter(layer, rt().current);
        if (!valid()) return;
    }
    unsigned stamp = rt().stamp;
    // Saved before Advance overwrites it; the exit time test needs both ends of the step.
    float from = rt().current.normalizedTime;
    if (!Advance(layer, 0, dt)) return;

    // While a transition runs, no other one is considered, any-state ones included.
    if (rt().next.state >= 0) {
        if (!Advance(layer, 1, dt)) return;
        // The absolute value lets a transition finish during backward playback. With a duration of
        // 0.25 and steps of 0.1 it ends on the third step.
        rt().transitionElapsed += std::fabs(dt);
        if (rt().transitionElapsed >= rt().transitionDuration) {
            // The old state is copied and the layer fully switched before the exit callback, which
            // therefore sees the new state as current.
            StatePlay left = rt().current;
            rt().current = rt().next;
            rt().next = StatePlay{};
            ++rt().stamp;
            CallExit(layer, left);
            return;
        }
        CallUpdate(layer, rt().current);
        if (!valid() || rt().stamp != stamp) return;
        CallUpdate(layer, rt().next);
        return;
    }

    const AnimatorControllerLayer& data = Bound()->layers[static_cast<size_t>(layer)];
    const AnimatorState* state = StateData(layer, rt().current.state);
    float to = rt().current.normalizedTime;
    auto tryTake = [&](const AnimatorStateTransition& t, bool anyState) {
        if (t.mute) return false;
        // Exit leads to the layer's default state, or to the first state when no default can be
        // found.
        int dest = t.isExit ? data.StateIndex(data.defaultState) : data.StateIndex(t.destinationState);
        if (t.isExit && dest < 0 && !data.states.empty()) dest = 0;
        if (dest < 0) return false;
        // The self check applies only to any-state transitions; a state's own transition back to
        // itself is taken regardless of that setting.
        if (anyState && dest == rt().current.state && !t.canTransitionToSelf) return false;
        if (t.conditions.empty() && !t.hasExitTime) return false;
        if (!ConditionsHold(t)) return false;
        if (t.hasExitTime && !ExitTimeReached(t, from, to)) return false;
        ConsumeTriggers(t);
        // A non-fixed duration is a fraction of the state being left: 0.25 of a 2 second state
        // gives 0.5 seconds.
        float seconds = t.hasFixedDuration ? t.duration : t.duration * state->Length();
        StartTransition(layer, dest, seconds, t.offset);
        return true;
    };
    // Any-state transitions go first, and within each list the earliest that qualifies wins.
    // Taking one ends the step without an update callback for the old state.
    for (auto& t : data.anyStateTransitions)
        if (tryTake(t, true)) return;
    for (auto& t : state->transitions)
        if (tryTake(t, false)) return;
    CallUpdate(layer, rt().current);
}

void Animator::ApplyMotion() {
    GameObject* root = gameObject();
    for (size_t l = 0; l < runtime.size(); ++l) {
        LayerRuntime& rt = runtime[l];
        // The first layer is applied at full strength whatever its stored weight. Layers with no
        // positive weight are skipped.
        float weight = l == 0 ? 1.0f : rt.weight;
        if (!(weight > 0.0f)) continue;
        float blend = 0.0f;
        // Share of the next state: 0.1 elapsed out of 0.4 gives 0.25, leaving 0.75 for the current
        // one. A zero duration counts as complete, which avoids dividing by it.
        if (rt.next.state >= 0)
            blend = rt.transitionDuration > 0.0f
                        ? Mathf::Clamp01(rt.transitionElapsed / rt.transitionDuration)
                        : 1.0f;
        anim_detail::PoseAccumulator pose;
        auto sample = [&](const StatePlay& play, float w) {
            const AnimatorState* s = StateData(static_cast<int>(l), play.state);
            AnimationClip* clip = s ? s->motion.Alive() : nullptr;
            if (!clip || !(w > 0.0f)) return;
            // A looping state wraps, so 2.25 samples at 0.25; otherwise 1.7 is held at 1, the end
            // of the clip. Multiplying by the clip length then gives clip seconds.
            float t =
                s->loop ? Mathf::Repeat(play.normalizedTime, 1.0f) : Mathf::Clamp01(play.normalizedTime);
            anim_detail::SampleClip(*clip, t * clip->length(), w, *root,
                                    rt.bindings[static_cast<size_t>(play.state)], pose);
        };
        sample(rt.current, 1.0f - blend);
        if (rt.next.state >= 0) sample(rt.next, blend);
        // Both states are gathered into one pose first, so the layer weight acts on the finished
        // blend, and layers are applied in index order.
        pose.Apply(weight);
    }
}

}  // namespace engine
