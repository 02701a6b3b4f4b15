/*
 * Calls methods that are bound by name to target objects, and converts such bindings to and from
 * JSON. EventList::Invoke runs its bindings in order through CallBinding and then its listeners;
 * of the two, just the bindings are read and written. Reading stops at the first bad entry and
 * reports its index.
 */
#include "engine/scene/EventList.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

void CallBinding(const EventBinding& b, const Value& given) {
    // An object argument takes precedence over the given value and is resolved at the time of the
    // call, not when the binding was loaded.
    const Value argument = b.hasObjectArgument ? Value(b.objectArgument.Alive()) : given;
    Object* target = b.target.Alive();
    if (!target) {
        Log::Error("Event call " + b.method + ": the target is missing");
        return;
    }
    // A binding on an object calls the first component that has the method.
    if (auto* g = dynamic_cast<GameObject*>(target)) {
        // Methods of the object itself, such as SetActive, are tried before those of its
        // components. One successful call ends the search, so a second component with the same
        // method is not called.
        if (Engine::CallMethod(*g, b.method, argument)) return;
        for (auto& c : g->Components())
            if (!c->IsDestroyed() && Engine::CallMethod(*c, b.method, argument)) return;
        Log::Error("Event call " + b.method + ": no receiver on " + g->name, g);
        return;
    }
    if (!Engine::CallMethod(*target, b.method, argument))
        Log::Error("Event call " + b.method + ": no such method on " + target->GetType().Name(), target);
}

void EventList::Invoke() const {
    for (auto& b : bindings) CallBinding(b, b.argument);
    listeners.Invoke();
}

// Input that is not an array leaves out untouched. Past that check the old bindings are gone, and
// a failure returns false with the earlier entries already filled in, so callers must look at the
// result before using the list.
bool ReadBindings(const nlohmann::json& j, std::vector<EventBinding>& out, LoadContext& ctx, std::string& error) {
    if (!j.is_array()) {
        error = "expected an array of event bindings";
        return false;
    }
    out.clear();
    out.resize(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
        const auto& e = j[i];
        if (!e.is_object() || !e.contains("method") || !e["method"].is_string()) {
            error = "event binding " + std::to_string(i) + " needs a method name";
            return false;
        }
        out[i].method = e["method"].get<std::string>();
        if (e.contains("argument")) {
            const auto& a = e["argument"];
            // The order of tests matters, because is_number is true for integers as well: 3
            // becomes an Int and 3.0 a Float. A null or an array matches no case and leaves the
            // default argument.
            if (a.is_boolean()) out[i].argument = Value(a.get<bool>());
            else if (a.is_number_integer()) out[i].argument = Value(a.get<int>());
            else if (a.is_number()) out[i].argument = Value(a.get<float>());
            else if (a.is_string()) out[i].argument = Value(a.get<std::string>());
            else if (a.is_object()) {
                std::string err;
                if (!FieldCodec<Ref<Object>>::Read(a, out[i].objectArgument, ctx, err)) {
                    error = "event binding " + std::to_string(i) + " argument: " + err;
                    return false;
                }
                out[i].hasObjectArgument = true;
            }
        }
        // A binding without a target still loads; whether there is a live target is checked in
        // CallBinding, which logs the missing one.
        if (e.contains("target")) {
            std::string err;
            if (!FieldCodec<Ref<Object>>::Read(e["target"], out[i].target, ctx, err)) {
                error = "event binding " + std::to_string(i) + ": " + err;
                return false;
            }
        }
    }
    return true;
}

void WriteBindings(nlohmann::json& j, const std::vector<EventBinding>& in) {
    j = nlohmann::json::array();
    for (auto& b : in) {
        nlohmann::json e;
        FieldCodec<Ref<Object>>::Write(e["target"], b.target);
        e["method"] = b.method;
        // Other kinds write no "argument" key, and reading such an entry back leaves the default
        // argument in place.
        switch (b.argument.Kind()) {
            case ValueKind::Bool: e["argument"] = b.argument.AsBool(); break;
            case ValueKind::Int: e["argument"] = b.argument.AsInt(); break;
            case ValueKind::Float: e["argument"] = b.argument.AsFloat(); break;
            case ValueKind::String: e["argument"] = b.argument.AsString(); break;
            default: break;
        }
        // Written last under the same key, so an object argument replaces a plain one, matching
        // the precedence in CallBinding.
        if (b.hasObjectArgument) FieldCodec<Ref<Object>>::Write(e["argument"], b.objectArgument);
        j.push_back(e);
    }
}

bool FieldCodec<EventList>::Read(const nlohmann::json& j, EventList& out, LoadContext& ctx, std::string& error) {
    return ReadBindings(j, out.bindings, ctx, error);
}
void FieldCodec<EventList>::Write(nlohmann::json& j, const EventList& in) { WriteBindings(j, in.bindings); }

}  // namespace engine
