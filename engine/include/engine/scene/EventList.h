#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Value.h"

namespace engine {

/// One scene-bound call: a target object, a method name resolved through the type registry, and
/// an optional argument.
struct EventBinding {
    Ref<Object> target;
    std::string method;
    Value argument;
    /// An argument that is a scene object (a button handing itself over); it wins over `argument`.
    Ref<Object> objectArgument;
    bool hasObjectArgument = false;
};

void CallBinding(const EventBinding& binding, const Value& argument);

/// A list of scene-bound calls plus listeners added from code (button clicks, animation events).
class EventList {
public:
    std::vector<EventBinding> bindings;

    int AddListener(std::function<void()> listener, const void* owner = nullptr) {
        return listeners.Add(std::move(listener), owner);
    }
    /// Stops calling the listener once `owner` is destroyed.
    template <typename O, typename = std::enable_if_t<std::is_base_of_v<Object, O>>>
    int AddListener(std::function<void()> listener, const O* owner) {
        return listeners.Add(std::move(listener), owner);
    }
    void RemoveListener(int id) { listeners.Remove(id); }
    void RemoveAllListeners() { listeners.Clear(); }
    int ListenerCount() const { return listeners.Count(); }
    /// Calls every bound method (dead targets are skipped with a logged error), then the listeners.
    void Invoke() const;

private:
    Delegate<> listeners;
};

/// An event list whose listeners take one argument (slider values, toggles, text).
template <typename T>
class EventList1 {
public:
    std::vector<EventBinding> bindings;
    int AddListener(std::function<void(T)> listener, const void* owner = nullptr) {
        return listeners.Add(std::move(listener), owner);
    }
    template <typename O, typename = std::enable_if_t<std::is_base_of_v<Object, O>>>
    int AddListener(std::function<void(T)> listener, const O* owner) {
        return listeners.Add(std::move(listener), owner);
    }
    void RemoveAllListeners() { listeners.Clear(); }
    void Invoke(T value) const {
        for (auto& b : bindings) CallBinding(b, b.argument.IsNone() ? Value(value) : b.argument);
        listeners.Invoke(value);
    }

private:
    Delegate<T> listeners;
};

/// Scene data of an event list: [{"target": <reference>, "method": "Name", "argument": value}]; an
/// argument that is a reference hands the method that object.
template <>
struct FieldCodec<EventList> {
    static std::string Kind() { return "event list"; }
    static bool Read(const nlohmann::json& j, EventList& out, LoadContext& ctx, std::string& error);
    static void Write(nlohmann::json& j, const EventList& in);
};
bool ReadBindings(const nlohmann::json& j, std::vector<EventBinding>& out, LoadContext& ctx, std::string& error);
void WriteBindings(nlohmann::json& j, const std::vector<EventBinding>& in);
template <typename T>
struct FieldCodec<EventList1<T>> {
    static std::string Kind() { return "event list"; }
    static bool Read(const nlohmann::json& j, EventList1<T>& out, LoadContext& ctx, std::string& error) {
        return ReadBindings(j, out.bindings, ctx, error);
    }
    static void Write(nlohmann::json& j, const EventList1<T>& in) { WriteBindings(j, in.bindings); }
};

}  // namespace engine
