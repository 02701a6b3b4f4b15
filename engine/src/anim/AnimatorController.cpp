/*
 * Builds, looks up and checks controller data: parameters, layers, states, transitions and
 * conditions. JSON flows from FromJsonText or LoadAnimatorController into FromJson, then down
 * through ReadLayer, ReadState and ReadTransition. These readers keep their own error text with a
 * path to the spot and append it to the caller's, so one load can list many faults together. Names
 * are cross-checked by Validate once everything has been read, because a transition may point to a
 * state that comes later. The Add methods do no checking, so a controller built in code should be
 * passed to Validate by its builder.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <set>

#include "anim/AnimJson.h"
#include "engine/anim/Animator.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/AssetStore.h"
#include "render/AssetReader.h"

namespace engine {

// Goes through Animator::StringToHash, so an id obtained there for the same name equals this one.
int AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

// The clip's length wins while the clip is alive; the length field is the fallback for a state
// with no clip. The result can differ between calls if the clip goes away, and Animator::Advance
// applies its own lower bound before dividing by it.
float AnimatorState::Length() const {
    AnimationClip* c = motion.Alive();
    return c ? c->length() : length;
}

// The destination is stored as a name and is not looked up, so states can be linked before they
// are added. With no condition and no exit time the transition is never taken, so the caller has
// to fill in one of them through the returned reference.
AnimatorStateTransition& AnimatorState::AddTransition(const std::string& destination) {
    transitions.emplace_back();
    transitions.back().destinationState = destination;
    return transitions.back();
}

// Leaves destinationState empty: the target is worked out when the transition is tried, from the
// layer's default state.
AnimatorStateTransition& AnimatorState::AddExitTransition() {
    transitions.emplace_back();
    transitions.back().isExit = true;
    return transitions.back();
}

void AnimatorState::AddEvent(float normalizedTime, const std::string& function, const Value& argument) {
    AnimationEvent e{normalizedTime, function, argument};
    // Finds the first event later than the new one, which keeps the list sorted and puts equal
    // times in the order they were added. With events at 0.2, 0.5 and 0.8, a new one at 0.5 goes
    // in just before 0.8. The search relies on the list being sorted already, so events should be
    // added through this method.
    auto at = std::upper_bound(events.begin(), events.end(), normalizedTime,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, e);
}

AnimatorState& AnimatorControllerLayer::AddState(const std::string& stateName) {
    states.emplace_back();
    states.back().name = stateName;
    // The first named state becomes the default unless one was set before. Duplicate names are
    // accepted here; lookups then find the earlier state, and Validate reports the later one.
    if (defaultState.empty()) defaultState = stateName;
    return states.back();
}

AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) {
    for (auto& s : states)
        if (s.name == stateName) return &s;
    return nullptr;
}

const AnimatorState* AnimatorControllerLayer::FindState(const std::string& stateName) const {
    // The non-const overload only reads the list, so casting const away changes nothing, and the
    // result becomes const again on return.
    return const_cast<AnimatorControllerLayer*>(this)->FindState(stateName);
}

// The index is the form in which the running animator refers to states, and a negative value there
// means no state. Reordering the states therefore changes what a stored index refers to.
int AnimatorControllerLayer::StateIndex(const std::string& stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

AnimatorStateTransition& AnimatorControllerLayer::AddAnyStateTransition(const std::string& destination) {
    anyStateTransitions.emplace_back();
    anyStateTransitions.back().destinationState = destination;
    return anyStateTransitions.back();
}

// Only the name is set. Validate keeps reporting problems until there is at least one layer and
// each layer has a state.
AnimatorController* AnimatorController::Create(const std::string& controllerName) {
    auto* c = AssetStore::Create<AnimatorController>();
    c->name = controllerName;
    return c;
}

AnimatorController* AnimatorController::Load(const std::string& controllerName) {
    return AssetStore::Load<AnimatorController>(controllerName);
}

// A repeated name is not refused, and FindParameter would return the earlier entry. The returned
// reference points into the parameter list, so set defaults through it before adding another
// parameter, which may move the elements.
AnimatorControllerParameter& AnimatorController::AddParameter(const std::string& paramName,
                                                              AnimatorControllerParameterType type) {
    parameters.push_back({paramName, type});
    return parameters.back();
}

AnimatorControllerLayer& AnimatorController::AddLayer(const std::string& layerName) {
    layers.emplace_back();
    layers.back().name = layerName;
    return layers.back();
}

const AnimatorControllerParameter* AnimatorController::FindParameter(const std::string& paramName) const {
    for (auto& p : parameters)
        if (p.name == paramName) return &p;
    return nullptr;
}

// Returns the problems one per line, or an empty string when there are none. It carries on after a
// problem so that a single call shows them all, and it changes nothing in the controller.
std::string AnimatorController::Validate() const {
    std::string out;
    auto problem = [&](const std::string& p) {
        if (!out.empty()) out += "\n";
        out += p;
    };
    std::set<std::string> names;
    // Inserting into the set fails for a name already seen, so a name declared three times gives
    // two lines.
    for (auto& p : parameters)
        if (!names.insert(p.name).second) problem("parameter \"" + p.name + "\" is declared twice");
    if (layers.empty()) problem("there are no layers");
    for (auto& layer : layers) {
        std::string where = "layer \"" + layer.name + "\"";
        if (layer.states.empty()) problem(where + " has no states");
        // An empty default state is accepted. An exit transition in such a layer falls back to the
        // first state when it is tried in Animator::UpdateLayer.
        if (!layer.defaultState.empty() && layer.StateIndex(layer.defaultState) < 0)
            problem(where + ": default state \"" + layer.defaultState + "\" does not exist");
        std::set<std::string> stateNames;
        for (auto& s : layer.states)
            if (!stateNames.insert(s.name).second)
                problem(where + ": state \"" + s.name + "\" is declared twice");
        // Shared by any-state and ordinary transitions; the from text is the only difference, and
        // it serves just to locate the problem in the message.
        auto checkTransition = [&](const AnimatorStateTransition& t, const std::string& from) {
            std::string at = where + ", " + from + " -> " +
                             (t.isExit ? std::string("exit") : "\"" + t.destinationState + "\"");
            if (!t.isExit && layer.StateIndex(t.destinationState) < 0) problem(at + ": no such state");
            // Animator::UpdateLayer refuses a transition that has neither, so it would sit in the
            // data without ever being taken.
            if (t.conditions.empty() && !t.hasExitTime) problem(at + ": needs a condition or an exit time");
            for (auto& c : t.conditions) {
                const AnimatorControllerParameter* p = FindParameter(c.parameter);
                if (!p) {
                    problem(at + ": unknown parameter \"" + c.parameter + "\"");
                    continue;
                }
                // Bool and Trigger parameters go with If and IfNot, while Int and Float go with
                // the four comparing modes.
                bool flag = p->type == AnimatorControllerParameterType::Bool ||
                            p->type == AnimatorControllerParameterType::Trigger;
                bool numeric =
                    c.mode == AnimatorConditionMode::Greater || c.mode == AnimatorConditionMode::Less ||
                    c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual;
                // The two flags must differ. An Int tested with If gives false and false, so it is
                // reported; a Bool tested with Greater gives true and true, also reported. A Float
                // tested with Equals passes that first test and is caught by the second, since
                // equality is evaluated on the integer value.
                if (flag == numeric ||
                    ((c.mode == AnimatorConditionMode::Equals || c.mode == AnimatorConditionMode::NotEqual) &&
                     p->type != AnimatorControllerParameterType::Int))
                    problem(at + ": condition " + std::string(EnumToName(c.mode)) + " does not suit the " +
                            std::string(EnumToName(p->type)) + " parameter \"" + p->name + "\"");
            }
        };
        for (auto& t : layer.anyStateTransitions) checkTransition(t, "any state");
        for (auto& s : layer.states) {
            for (auto& t : s.transitions) checkTransition(t, "\"" + s.name + "\"");
            for (auto& b : s.behaviours) {
                // The name must be registered, derive from StateMachineBehaviour and have a
                // factory; a type lacking a factory is rejected just like an unknown one.
                const TypeInfo* type = TypeRegistry::Instance().Find(b.type);
                if (!type || !type->IsA(StateMachineBehaviour::StaticType()) || !type->factory)
                    problem(where + ", state \"" + s.name + "\": \"" + b.type +
                            "\" is not a registered state behaviour");
            }
        }
    }
    return out;
}

namespace {

// Fills t in place and appends any errors to r. The at text is the full path of this transition,
// used as a prefix for its messages.
void ReadTransition(const nlohmann::json& j, AnimatorStateTransition& t, asset_json::Reader& r,
                    const std::string& at) {
    if (!j.is_object()) {
        r.Problem(at, "expected a transition object");
        return;
    }
    asset_json::Reader in(j, at);
    in.String("to", t.destinationState);
    in.Bool("exit", t.isExit);
    // Only the case with neither a target nor an exit is caught here; whether the named state
    // exists is left to Validate.
    if (t.destinationState.empty() && !t.isExit) in.Problem("to", "names no destination state");
    // Giving an exitTime turns the exit test on by itself. An explicit hasExitTime is read
    // afterwards and has the last word, so an exitTime of 0.9 with hasExitTime false leaves the
    // test off. Swapping the two lines would lose that override.
    t.hasExitTime = in.Has("exitTime");
    in.Bool("hasExitTime", t.hasExitTime);
    in.Number("exitTime", t.exitTime);
    in.Number("duration", t.duration);
    in.Bool("fixedDuration", t.hasFixedDuration);
    in.Number("offset", t.offset);
    in.Bool("canTransitionToSelf", t.canTransitionToSelf);
    in.Bool("mute", t.mute);
    if (in.Has("conditions")) {
        const auto& list = j["conditions"];
        if (!list.is_array())
            in.Problem("conditions", "expected an array");
        else
            for (size_t i = 0; i < list.size(); ++i) {
                // A reader per condition makes the message point at the exact entry, such as one
                // ending in .transitions[0].conditions[2].
                asset_json::Reader c(list[i], at + ".conditions[" + std::to_string(i) + "]");
                AnimatorCondition cond;
                std::string mode;
                c.String("mode", mode);
                c.String("parameter", cond.parameter);
                c.Number("threshold", cond.threshold);
                if (auto m = EnumFromName<AnimatorConditionMode>(mode))
                    cond.mode = *m;
                else
                    c.Problem("mode",
                              "unknown mode \"" + mode + "\" (If, IfNot, Greater, Less, Equals, NotEqual)");
                if (cond.parameter.empty()) c.Problem("parameter", "is missing");
                // The newline goes in only between two non-empty parts, so the joined text has no
                // blank first line. The other readers merge their errors in the same way.
                if (!c.errors.empty()) in.errors += (in.errors.empty() ? "" : "\n") + c.errors;
                // A faulty condition is stored too, which does no lasting harm because its errors
                // travel up to FromJson, where the report decides whether the controller is kept.
                t.conditions.push_back(cond);
            }
    }
    if (!in.errors.empty()) r.errors += (r.errors.empty() ? "" : "\n") + in.errors;
}

// Fills a state already placed in its layer. The controller name is needed only to name a clip
// written inline.
void ReadState(const nlohmann::json& j, AnimatorState& s, asset_json::Reader& r, const std::string& at,
               const std::string& controllerName) {
    asset_json::Reader in(j, at);
    in.String("name", s.name);
    if (s.name.empty()) in.Problem("name", "is missing");
    in.String("tag", s.tag);
    in.Number("speed", s.speed);
    in.String("speedParameter", s.speedParameter);
    in.Number("length", s.length);
    // Checked even when a motion is given, since length is what AnimatorState::Length falls back
    // on. The negated comparison rejects zero and negative values.
    if (!(s.length > 0.0f)) in.Problem("length", "must be above 0");
    // Remembered separately because the value of s.loop alone cannot tell a given false from an
    // absent key, and the clip may supply the value further down.
    bool loopGiven = in.Has("loop");
    in.Bool("loop", s.loop);
    if (in.Has("motion")) {
        const auto& m = j["motion"];
        AnimationClip* clip = nullptr;
        // A string names a clip to load; an object is a clip written in place. The inline clip is
        // named after its owner, so state Run in controller Hero gives Hero/Run.
        if (m.is_string()) {
            clip = AnimationClip::Load(m.get<std::string>());
            if (!clip) in.Problem("motion", "clip \"" + m.get<std::string>() + "\" could not be loaded");
        } else if (m.is_object()) {
            clip = AnimationClip::FromJson(m, controllerName + "/" + s.name, at + ".motion");
            if (!clip) in.Problem("motion", "is not a valid clip (see the error above)");
        } else {
            in.Problem("motion", "expected a clip name or a clip object");
        }
        s.motion = clip;
        // The clip's wrap mode decides looping only when the file is silent about it. Loop and
        // PingPong both count as looping; an explicit loop value in the state stays as written.
        if (clip && !loopGiven)
            s.loop = clip->wrapMode == WrapMode::Loop || clip->wrapMode == WrapMode::PingPong;
    }
    if (in.Has("transitions")) {
        if (!j["transitions"].is_array())
            in.Problem("transitions", "expected an array");
        else
            for (size_t i = 0; i < j["transitions"].size(); ++i) {
                s.transitions.emplace_back();
                ReadTransition(j["transitions"][i], s.transitions.back(), in,
                               at + ".transitions[" + std::to_string(i) + "]");
            }
    }
    if (in.Has("behaviours")) {
        if (!j["behaviours"].is_array())
            in.Problem("behaviours", "expected an array");
        else
            for (size_t i = 0; i < j["behaviours"].size(); ++i) {
                const auto& b = j["behaviours"][i];
                std::string bat = "behaviours[" + std::to_string(i) + "]";
                // The type must be a string before it is read as one. An entry that fails is
                // skipped, unlike a wrong fields value, which is reported while the entry is kept
                // with an empty object.
                if (!b.is_object() || !b.contains("type") || !b["type"].is_string()) {
                    in.Problem(bat, "expected {\"type\": \"Name\", \"fields\": {...}}");
                    continue;
                }
                StateBehaviourSpec spec{b["type"].get<std::string>(), nlohmann::json::object()};
                if (b.contains("fields")) {
                    if (b["fields"].is_object())
                        spec.fields = b["fields"];
                    else
                        in.Problem(bat + ".fields", "expected an object");
                }
                s.behaviours.push_back(std::move(spec));
            }
    }
    if (in.Has("events")) {
        // Read into a temporary list and passed through AddEvent, which puts them in time order.
        // Events arriving as 0.8 then 0.2 end up as 0.2, 0.8.
        std::vector<AnimationEvent> events;
        anim_json::ReadEvents(j["events"], events, in, "events");
        for (auto& e : events) s.AddEvent(e.time, e.functionName, e.argument);
    }
    if (!in.errors.empty()) r.errors += (r.errors.empty() ? "" : "\n") + in.errors;
}

// Also used on the root object of a controller that lists its states at the top, so at may be just
// the controller name.
void ReadLayer(const nlohmann::json& j, AnimatorControllerLayer& layer, asset_json::Reader& r,
               const std::string& at, const std::string& controllerName) {
    asset_json::Reader in(j, at);
    in.String("name", layer.name);
    in.Number("weight", layer.defaultWeight);
    in.String("defaultState", layer.defaultState);
    // The key is tested before indexing, because operator[] on a const nlohmann::json requires
    // that the key exists.
    if (!in.Has("states") || !j["states"].is_array()) {
        in.Problem("states", "expected an array of states");
    } else {
        for (size_t i = 0; i < j["states"].size(); ++i) {
            layer.states.emplace_back();
            ReadState(j["states"][i], layer.states.back(), in, at + ".states[" + std::to_string(i) + "]",
                      controllerName);
        }
        // States are appended directly here, not through AddState, so the first-state default has
        // to be applied by hand. It comes after the loop so that an explicit defaultState wins.
        if (layer.defaultState.empty() && !layer.states.empty())
            layer.defaultState = layer.states.front().name;
    }
    if (in.Has("anyStateTransitions")) {
        if (!j["anyStateTransitions"].is_array())
            in.Problem("anyStateTransitions", "expected an array");
        else
            for (size_t i = 0; i < j["anyStateTransitions"].size(); ++i) {
                layer.anyStateTransitions.emplace_back();
                ReadTransition(j["anyStateTransitions"][i], layer.anyStateTransitions.back(), in,
                               at + ".anyStateTransitions[" + std::to_string(i) + "]");
            }
    }
    if (!in.errors.empty()) r.errors += (r.errors.empty() ? "" : "\n") + in.errors;
}

}  // namespace

// Returns a finished controller or null, never a partly read one. The object check comes before
// the asset is created, so that early return has nothing to destroy.
AnimatorController* AnimatorController::FromJson(const nlohmann::json& j, const std::string& controllerName) {
    if (!j.is_object()) {
        Log::Error("Animator controller " + controllerName + ": expected a JSON object");
        return nullptr;
    }
    asset_json::Reader r(j, controllerName);
    auto* c = AssetStore::Create<AnimatorController>();
    c->name = controllerName;
    if (r.Has("parameters")) {
        if (!j["parameters"].is_array())
            r.Problem("parameters", "expected an array");
        else
            for (size_t i = 0; i < j["parameters"].size(); ++i) {
                const auto& pj = j["parameters"][i];
                asset_json::Reader p(pj, controllerName + ".parameters[" + std::to_string(i) + "]");
                AnimatorControllerParameter param;
                p.String("name", param.name);
                if (param.name.empty()) p.Problem("name", "is missing");
                std::string type;
                p.String("type", type);
                if (auto t = EnumFromName<AnimatorControllerParameterType>(type))
                    param.type = *t;
                else
                    p.Problem("type", "unknown type \"" + type + "\" (Float, Int, Bool, Trigger)");
                // Which kind of default is expected depends on the type, so the type is read
                // first; the order of the keys in the file does not matter. Bool and Trigger both
                // take true or false.
                if (p.Has("default")) {
                    const auto& d = pj["default"];
                    if (param.type == AnimatorControllerParameterType::Float)
                        p.Number("default", param.defaultFloat);
                    else if (param.type == AnimatorControllerParameterType::Int)
                        p.Integer("default", param.defaultInt);
                    else if (d.is_boolean())
                        param.defaultBool = d.get<bool>();
                    else
                        p.Problem("default", "expected true or false");
                }
                if (!p.errors.empty()) r.errors += (r.errors.empty() ? "" : "\n") + p.errors;
                c->parameters.push_back(param);
            }
    }
    if (r.Has("layers")) {
        if (!j["layers"].is_array())
            r.Problem("layers", "expected an array");
        else
            for (size_t i = 0; i < j["layers"].size(); ++i) {
                c->layers.emplace_back();
                ReadLayer(j["layers"][i], c->layers.back(), r,
                          controllerName + ".layers[" + std::to_string(i) + "]", controllerName);
            }
    } else if (r.Has("states")) {
        // A single-layer controller may list its states at the top.
        c->layers.emplace_back();
        // Set before ReadLayer, so that a name in the root object can replace it.
        c->layers.back().name = "Base Layer";
        ReadLayer(j, c->layers.back(), r, controllerName, controllerName);
    }
    // Skipped after read errors, since a half-read controller would add follow-on complaints, such
    // as an unknown parameter whose own entry was the real problem. A file with neither layers nor
    // states reads without error and is caught here.
    if (r.errors.empty()) {
        std::string problems = c->Validate();
        if (!problems.empty()) r.errors = problems;
    }
    if (!asset_json::Report(r, "Animator controller " + controllerName)) {
        // The asset was created before reading began, so a rejected one must be destroyed here or
        // it would remain in existence with nobody holding it.
        Object::Destroy(c);
        return nullptr;
    }
    return c;
}

AnimatorController* AnimatorController::FromJsonText(const std::string& text,
                                                     const std::string& controllerName) {
    nlohmann::json j;
    try {
        // nlohmann::json reports malformed text by throwing. The exception is turned into a log
        // entry and null, so callers handle bad syntax and bad content alike.
        j = nlohmann::json::parse(text);
    } catch (const std::exception& e) {
        Log::Error("Animator controller " + controllerName + " is not valid JSON: " + e.what());
        return nullptr;
    }
    return FromJson(j, controllerName);
}

namespace detail {
// Null stands for both a resource that could not be read and content that FromJson rejected.
Object* LoadAnimatorController(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("", name, j)) return nullptr;
    return AnimatorController::FromJson(j, name);
}
}  // namespace detail

}  // namespace engine
