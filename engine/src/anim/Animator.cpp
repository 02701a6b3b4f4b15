/*
 * Runs the layered state machines of an AnimatorController. Bind turns the shared asset into this
 * component's own layers, parameters and behaviours, and EnsureBound does so on demand, even from
 * const queries. Play and the CrossFade calls find a state through Locate and end in SwitchTo or
 * StartTransition, which update the layer and then call the behaviours' exit and enter callbacks.
 * Such a callback may rebind the Animator, so Bind raises generation, and code that has run
 * callbacks compares it before touching runtime again.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "anim/PropertyBinding.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

// Field values of state behaviours: plain values, or assets by {"resource": name}.
class BehaviourFieldContext : public LoadContext {
public:
    std::string where;
    // Runs the fixup at once, since this context keeps no queue from which it could run later.
    void Defer(std::function<void()> fixup) override { fixup(); }
    Object* ResolveReference(const nlohmann::json& value, const TypeInfo& wanted,
                             std::string& error) override {
        if (value.is_object() && value.contains("resource") && value["resource"].is_string()) {
            Object* o = AssetStore::Load(wanted, value["resource"].get<std::string>());
            if (!o) error = "resource " + value["resource"].dump() + " could not be loaded";
            return o;
        }
        error = "state behaviours can only reference resources ({\"resource\": name})";
        return nullptr;
    }
    void ReportError(std::string_view message) override { Log::Error(where + ": " + std::string(message)); }
};

// Shared by all Animators, so a controller used by many objects is validated and reported once,
// not once per object.
std::set<int>& ReportedControllers() {
    static std::set<int> ids;
    return ids;
}

}  // namespace

// Computes the CRC-32 of the text bit by bit, using the reflected polynomial. The result can be
// negative as an int: "123456789" has the CRC 0xCBF43926.
int Animator::StringToHash(std::string_view text) {
    std::uint32_t crc = 0xFFFFFFFFu;
    // Read as unsigned char, because a sign-extended byte of 0x80 or above would flip the upper
    // bits of the checksum.
    for (unsigned char ch : text) {
        crc ^= ch;
        // Subtracting the low bit from 0 gives a mask of all ones or all zeros, which applies the
        // polynomial only when that bit is set, without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return static_cast<int>(~crc);
}

// Accepts the short name as well as the full one, so both "Run" and "Base.Run" match a state Run
// on a layer Base.
bool AnimatorStateInfo::IsName(const std::string& name) const {
    int h = Animator::StringToHash(name);
    return h == shortNameHash || h == fullPathHash;
}

bool AnimatorStateInfo::IsTag(const std::string& tag) const { return Animator::StringToHash(tag) == tagHash; }

Animator::Animator() = default;
Animator::~Animator() = default;

// SetTrigger and ResetTrigger are overloaded, so the casts pick the versions that take a string.
void Animator::Describe(TypeBuilder<Animator>& t) {
    t.Field("runtimeAnimatorController", &Animator::runtimeAnimatorController)
        .Field("speed", &Animator::speed)
        .Field("updateMode", &Animator::updateMode)
        .Field("cullingMode", &Animator::cullingMode)
        .Field("applyRootMotion", &Animator::applyRootMotion)
        .Field("keepAnimatorStateOnDisable", &Animator::keepAnimatorStateOnDisable)
        .Method("SetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::SetTrigger))
        .Method("ResetTrigger", static_cast<void (Animator::*)(const std::string&)>(&Animator::ResetTrigger))
        .Method("Rebind", &Animator::Rebind);
}

// Logs a given key once per Animator, so that a bad call repeated every frame does not flood the
// log.
void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    if (reported.insert(key).second) Log::Error(message, this);
}

void Animator::Awake() { EnsureBound(); }

void Animator::OnEnable() {
    AnimationSystem::Current().Add(this);
    // The first enable skips this, as wasDisabled is still false. Later ones restart the state
    // machine unless the component is set to keep its state.
    if (wasDisabled && !keepAnimatorStateOnDisable) Rebind();
    wasDisabled = false;
    EnsureBound();
}

void Animator::OnDisable() {
    AnimationSystem::Current().Remove(this);
    wasDisabled = true;
}

bool Animator::isInitialized() const {
    EnsureBound();
    return Bound() != nullptr;
}

// Compares what is bound with what is wanted, so assigning the controller field directly takes
// effect at the next call that comes through here.
void Animator::EnsureBound() const {
    AnimatorController* wanted = runtimeAnimatorController.Alive();
    if (boundRef.Alive() == wanted) return;
    const_cast<Animator*>(this)->Bind(wanted);
}

void Animator::SetController(AnimatorController* c) {
    runtimeAnimatorController = Ref<AnimatorController>(c);
    Bind(c);
}

void Animator::Rebind() { Bind(runtimeAnimatorController.Alive()); }

// Rebuilds everything from the asset: parameter values, layer weights and play positions return to
// their defaults, even when the same controller is bound again.
void Animator::Bind(AnimatorController* c) {
    // Raised before anything is torn down, so that callers further up the stack notice that their
    // references into runtime are gone.
    ++generation;
    // A behaviour may be running the call that rebinds: old ones live until the next update.
    for (auto& layer : runtime)
        for (auto& state : layer.behaviours)
            for (auto& b : state) retired.push_back(std::move(b));
    runtime.clear();
    params.clear();
    boundRef = Ref<AnimatorController>(c);
    if (!c) return;

    if (ReportedControllers().insert(c->GetInstanceID()).second) {
        std::string problems = c->Validate();
        if (!problems.empty()) Log::Error("Animator controller " + c->name + ":\n" + problems, this);
    }
    // Each Animator gets its own copy of the parameters, so setting a value never alters the
    // shared controller.
    for (auto& p : c->parameters) {
        Parameter rp{p.type};
        rp.f = p.defaultFloat;
        rp.i = p.defaultInt;
        // The default applies to Bool parameters only; the other types start false whatever the
        // asset says.
        rp.b = p.type == AnimatorControllerParameterType::Bool && p.defaultBool;
        rp.name = p.name;
        rp.hash = StringToHash(p.name);
        params.push_back(rp);
    }
    runtime.resize(c->layers.size());
    for (size_t l = 0; l < c->layers.size(); ++l) {
        const AnimatorControllerLayer& data = c->layers[l];
        LayerRuntime& rt = runtime[l];
        // The base layer has full weight regardless of the default weight in its data.
        rt.weight = l == 0 ? 1.0f : data.defaultWeight;
        int def = data.StateIndex(data.defaultState);
        // An unknown default state falls back to the first state. A layer without states gets -1,
        // which means that nothing plays.
        rt.current.state = def >= 0 ? def : (data.states.empty() ? -1 : 0);
        // No callback runs during binding. The enter call stays owed, and StartTransition delivers
        // it if a transition begins first.
        rt.enterPending = rt.current.state >= 0;
        // Both lists are indexed by state, in parallel with the states of the controller layer.
        rt.behaviours.resize(data.states.size());
        rt.bindings.resize(data.states.size());
        for (size_t s = 0; s < data.states.size(); ++s) {
            for (auto& spec : data.states[s].behaviours) {
                auto obj = TypeRegistry::Instance().Create(spec.type);
                auto* behaviour = dynamic_cast<StateMachineBehaviour*>(obj.get());
                // The created object is still owned by obj at this point, so one of the wrong type
                // is freed here. Ownership moves to the typed pointer only after the cast has
                // succeeded.
                if (!behaviour) continue;  // reported by Validate
                obj.release();
                std::unique_ptr<StateMachineBehaviour> owned(behaviour);
                BehaviourFieldContext ctx;
                ctx.where =
                    "Animator controller " + c->name + ", state " + data.states[s].name + ", " + spec.type;
                for (auto& [key, value] : spec.fields.items()) {
                    const FieldInfo* f = behaviour->GetType().FindField(key);
                    std::string error;
                    // An unknown or unreadable field is logged, but the behaviour is kept with the
                    // fields that could be set.
                    if (!f)
                        ctx.ReportError("no field \"" + key + "\"");
                    else if (!f->set(*behaviour, value, ctx, error))
                        ctx.ReportError(key + ": " + error);
                }
                rt.behaviours[s].push_back(std::move(owned));
            }
        }
    }
}

// Returns null for an index out of range, including the -1 of an empty layer, so callers can pass
// a play position unchecked.
const AnimatorState* Animator::StateData(int layer, int state) const {
    AnimatorController* c = Bound();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return nullptr;
    const auto& states = c->layers[static_cast<size_t>(layer)].states;
    if (state < 0 || state >= static_cast<int>(states.size())) return nullptr;
    return &states[static_cast<size_t>(state)];
}

// A parameter that is missing or not a Float counts as a multiplier of 1. A state speed of 2 with
// a parameter at 0.5 gives 1.
float Animator::StateSpeed(const AnimatorState& s) const {
    float multiplier = 1.0f;
    if (!s.speedParameter.empty()) {
        for (auto& p : params)
            if (p.name == s.speedParameter && p.type == AnimatorControllerParameterType::Float)
                multiplier = p.f;
    }
    return s.speed * multiplier;
}

AnimatorStateInfo Animator::Info(int layer, const StatePlay& play) const {
    AnimatorStateInfo info;
    const AnimatorState* s = StateData(layer, play.state);
    // With no such state the info keeps its defaults, which is also what a layer without a
    // transition reports for its next state.
    if (!s) return info;
    const std::string& layerName = Bound()->layers[static_cast<size_t>(layer)].name;
    info.shortNameHash = StringToHash(s->name);
    info.fullPathHash = StringToHash(layerName + "." + s->name);
    info.nameHash = info.fullPathHash;
    info.tagHash = StringToHash(s->tag);
    info.normalizedTime = play.normalizedTime;
    info.length = s->Length();
    info.speed = s->speed;
    // Divides the state's own speed back out: an effective 1 over a speed of 2 gives 0.5. A speed
    // of 0 cannot be divided out, so it reports 1.
    info.speedMultiplier = s->speed != 0.0f ? StateSpeed(*s) / s->speed : 1.0f;
    info.loop = s->loop;
    return info;
}

int Animator::layerCount() const {
    EnsureBound();
    return static_cast<int>(runtime.size());
}

std::string Animator::GetLayerName(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= layerCount()) {
        // The layer methods share this key, so a bad index is logged once in total and not once
        // per method.
        ReportOnce("layer" + std::to_string(layer),
                   "Animator on " + gameObject()->name + ": no layer " + std::to_string(layer));
        return {};
    }
    return Bound()->layers[static_cast<size_t>(layer)].name;
}

int Animator::GetLayerIndex(const std::string& name) const {
    EnsureBound();
    AnimatorController* c = Bound();
    if (!c) return -1;
    for (size_t i = 0; i < c->layers.size(); ++i)
        if (c->layers[i].name == name) return static_cast<int>(i);
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= layerCount()) {
        ReportOnce("layer" + std::to_string(layer),
                   "Animator on " + gameObject()->name + ": no layer " + std::to_string(layer));
        return 0.0f;
    }
    // Layer 0 reports full weight whatever SetLayerWeight has stored for it.
    return layer == 0 ? 1.0f : runtime[static_cast<size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    EnsureBound();
    if (layer < 0 || layer >= layerCount()) {
        ReportOnce("layer" + std::to_string(layer),
                   "Animator on " + gameObject()->name + ": no layer " + std::to_string(layer));
        return;
    }
    runtime[static_cast<size_t>(layer)].weight = Mathf::Clamp01(weight);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= layerCount()) {
        ReportOnce("layer" + std::to_string(layer),
                   "Animator on " + gameObject()->name + ": no layer " + std::to_string(layer));
        return {};
    }
    return Info(layer, runtime[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    EnsureBound();
    if (layer < 0 || layer >= layerCount()) {
        ReportOnce("layer" + std::to_string(layer),
                   "Animator on " + gameObject()->name + ": no layer " + std::to_string(layer));
        return {};
    }
    return Info(layer, runtime[static_cast<size_t>(layer)].next);
}

bool Animator::IsInTransition(int layer) const {
    EnsureBound();
    return layer >= 0 && layer < layerCount() && runtime[static_cast<size_t>(layer)].next.state >= 0;
}

// Hashes the names at each call, in short and full form, so the cost grows with the number of
// states in the layer.
bool Animator::HasState(int layer, int stateId) const {
    EnsureBound();
    AnimatorController* c = Bound();
    if (!c || layer < 0 || layer >= static_cast<int>(c->layers.size())) return false;
    const auto& data = c->layers[static_cast<size_t>(layer)];
    for (auto& s : data.states)
        if (StringToHash(s.name) == stateId || StringToHash(data.name + "." + s.name) == stateId) return true;
    return false;
}

// A negative layer searches all layers and the first match wins, so a name found on layers 0 and 2
// resolves to 0. The outputs are written only on success, and callers must not read them after
// false.
bool Animator::Locate(const std::string& stateName, int layer, int& layerOut, int& stateOut,
                      const char* what) const {
    EnsureBound();
    AnimatorController* c = Bound();
    if (!c) {
        ReportOnce("<no controller>",
                   std::string("Animator.") + what + ": no controller on " + gameObject()->name);
        return false;
    }
    for (size_t l = 0; l < c->layers.size(); ++l) {
        if (layer >= 0 && static_cast<int>(l) != layer) continue;
        const auto& data = c->layers[l];
        for (size_t s = 0; s < data.states.size(); ++s)
            if (data.states[s].name == stateName || data.name + "." + data.states[s].name == stateName) {
                layerOut = static_cast<int>(l);
                stateOut = static_cast<int>(s);
                return true;
            }
    }
    Log::Error(std::string("Animator.") + what + ": state \"" + stateName + "\" could not be found on " +
                   gameObject()->name,
               this);
    return false;
}

void Animator::Play(const std::string& stateName, int layer, float normalizedTime) {
    int l, s;
    if (!Locate(stateName, layer, l, s, "Play")) return;
    // NaN and infinite times start the state from 0.
    SwitchTo(l, s, std::isfinite(normalizedTime) ? normalizedTime : 0.0f);
}

void Animator::CrossFade(const std::string& stateName, float normalizedDuration, int layer, float offset) {
    int l, s;
    if (!Locate(stateName, layer, l, s, "CrossFade")) return;
    const AnimatorState* cur = StateData(l, runtime[static_cast<size_t>(l)].current.state);
    // The duration is a fraction of the current state's length: 0.25 of a 2 second state is 0.5
    // seconds. With no current state it is taken as seconds.
    float seconds = normalizedDuration * (cur ? cur->Length() : 1.0f);
    StartTransition(l, s, seconds, offset);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float seconds, int layer, float offset) {
    int l, s;
    if (!Locate(stateName, layer, l, s, "CrossFadeInFixedTime")) return;
    StartTransition(l, s, seconds, offset);
}

// A negative state is ignored, so an empty play position may be passed. The layer indexes runtime
// unchecked and must be valid.
void Animator::CallEnter(int layer, const StatePlay& play) {
    if (play.state < 0) return;
    unsigned gen = generation;
    // Taken before the first callback, so all behaviours see the same snapshot and play, which may
    // refer into runtime, is not read after a rebind.
    AnimatorStateInfo info = Info(layer, play);
    auto& list = runtime[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(play.state)];
    // A callback may rebind (freeing this list): check before touching it again.
    for (size_t i = 0; gen == generation && IsAlive(this) && i < list.size(); ++i)
        list[i]->OnStateEnter(*this, info, layer);
}

void Animator::CallUpdate(int layer, const StatePlay& play) {
    if (play.state < 0) return;
    unsigned gen = generation;
    AnimatorStateInfo info = Info(layer, play);
    // The loop compares generation before it asks for the size, so a list freed by Bind is not
    // read.
    auto& list = runtime[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(play.state)];
    // A callback may rebind (freeing this list): check before touching it again.
    for (size_t i = 0; gen == generation && IsAlive(this) && i < list.size(); ++i)
        list[i]->OnStateUpdate(*this, info, layer);
}

void Animator::CallExit(int layer, const StatePlay& play) {
    if (play.state < 0) return;
    unsigned gen = generation;
    AnimatorStateInfo info = Info(layer, play);
    auto& list = runtime[static_cast<size_t>(layer)].behaviours[static_cast<size_t>(play.state)];
    // A callback may rebind (freeing this list): check before touching it again.
    for (size_t i = 0; gen == generation && IsAlive(this) && i < list.size(); ++i)
        list[i]->OnStateExit(*this, info, layer);
}

// Ends any transition and makes the destination current at once. Callbacks run in a fixed order:
// exit of the interrupted destination, exit of the old current state, then enter of the new one.
void Animator::SwitchTo(int layer, int destination, float normalizedTime) {
    unsigned gen = generation;
    LayerRuntime& rt = runtime[static_cast<size_t>(layer)];
    // Copies, because both slots are overwritten before the exit callbacks run; those still
    // receive the time their state had reached.
    StatePlay oldCurrent = rt.current, oldNext = rt.next;
    // A state whose enter call is still owed gets no exit call either, which keeps the two paired.
    bool neverEntered = rt.enterPending;
    // Installed before any callback, so a behaviour that queries the Animator already finds the
    // new state.
    rt.current = StatePlay{destination, normalizedTime, true};
    rt.next = StatePlay{};
    rt.enterPending = false;
    ++rt.stamp;
    if (oldNext.state >= 0) CallExit(layer, oldNext);
    if (gen != generation) return;
    if (!neverEntered) CallExit(layer, oldCurrent);
    if (gen != generation) return;
    CallEnter(layer, runtime[static_cast<size_t>(layer)].current);
}

void Animator::StartTransition(int layer, int destination, float durationSeconds, float offset) {
    // Zero, negative and NaN durations switch immediately, with the offset as the start time.
    if (!(durationSeconds > 0.0f)) {
        SwitchTo(layer, destination, offset);
        return;
    }
    unsigned gen = generation;
    LayerRuntime& rt = runtime[static_cast<size_t>(layer)];
    // The current state is about to become the source of a blend, so its owed enter call is made
    // first; it would otherwise get an exit without an enter.
    if (rt.enterPending) {
        rt.enterPending = false;
        CallEnter(layer, rt.current);
        if (gen != generation) return;
    }
    // Read after the enter call above, since that callback may itself have started a transition,
    // and that one is then the one to drop.
    StatePlay dropped = runtime[static_cast<size_t>(layer)].next;
    LayerRuntime& r2 = runtime[static_cast<size_t>(layer)];
    // Only next changes; the current state stays in place as the source while the transition runs.
    // As in SwitchTo, the new values are stored before the callbacks.
    r2.next = StatePlay{destination, offset, true};
    r2.transitionElapsed = 0.0f;
    r2.transitionDuration = durationSeconds;
    ++r2.stamp;
    // A transition cut short by a new one leaves its destination.
    if (dropped.state >= 0) CallExit(layer, dropped);
    if (gen != generation) return;
    CallEnter(layer, runtime[static_cast<size_t>(layer)].next);
}

}  // namespace engine
