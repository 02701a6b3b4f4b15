#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/reflect/Value.h"

namespace engine {

class Object;
class LoadContext;
template <typename T>
class TypeBuilder;

/// A field that scenes, templates and settings assets can set by name.
struct FieldInfo {
    std::string name;
    std::string kind;  ///< human-readable value kind, for error messages
    /// Sets the field from scene data; returns false with `error` filled when the value has the wrong kind.
    std::function<bool(Object&, const nlohmann::json&, LoadContext&, std::string& error)> set;
    /// Writes the field back as scene data (for tools and round trips).
    std::function<void(const Object&, nlohmann::json&)> get;
    /// What `read` gives: numbers, texts, vectors, rotations and colours as themselves,
    /// enumerations and layer masks as Int, references as Object. None for the other kinds
    /// (lists and records), which only `get` writes out.
    ValueKind valueKind = ValueKind::None;
    std::function<Value(const Object&)> read;
    /// Stores a value of a kind convertible to `valueKind` (a reference of the field's type, or
    /// None for no reference); false, changing nothing, otherwise.
    std::function<bool(Object&, const Value&)> write;
};

/// A method callable by name: named messages, delayed calls, button bindings, animation events,
/// and tools that ask for a result.
struct MethodInfo {
    std::string name;
    ValueKind argument = ValueKind::None;  ///< None: takes no argument
    /// The call that messages take: any result is dropped.
    std::function<void(Object&, const Value&)> invoke;
    ValueKind result = ValueKind::None;  ///< None: returns nothing (or starts a routine)
    /// The same call handing back the result (None when there is none).
    std::function<Value(Object&, const Value&)> call;
    /// The message call as a plain function over the member pointer kept in `target`: what a
    /// message takes when the argument needs no conversion. Null for methods added by hand.
    using Send = void (*)(const MethodInfo&, Object&, const Value&);
    Send send = nullptr;
    alignas(void*) unsigned char target[2 * sizeof(void*)] = {};
};

/// Run-time description of one class. Every class declares one with VANTREL_TYPE; `Describe` fills
/// the fields and methods when the class is registered.
class TypeInfo {
public:
    TypeInfo(std::string_view name, const TypeInfo* base) : name(name), base(base) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& Name() const { return name; }
    /// The type's name as tools report it ("AI.NavMeshAgent"); its C++ name unless set.
    const std::string& EngineName() const { return engineName.empty() ? name : engineName; }
    void SetEngineName(std::string_view n) { engineName = std::string(n); }
    /// Further names the registry finds this type by (the engine name among them).
    const std::vector<std::string>& Aliases() const { return aliases; }
    void AddAlias(std::string_view alias) { aliases.emplace_back(alias); }
    const TypeInfo* Base() const { return base; }
    /// True when this is `other` or derives from it.
    bool IsA(const TypeInfo& other) const {
        for (const TypeInfo* t = this; t; t = t->base)
            if (t == &other) return true;
        return false;
    }

    /// Lower runs earlier among components of one frame phase; otherwise scene order.
    int ExecutionOrder() const;
    void SetExecutionOrder(int order) { executionOrder = order; hasOrder = true; }

    /// Own and inherited.
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName) const;
    /// The same by interned name (MethodName), cached per type: messages sent to many components
    /// look the name up once.
    const MethodInfo* FindMethod(int methodId) const {
        size_t i = static_cast<size_t>(methodId);
        if (cacheGeneration == methodGeneration && i < methodState.size() && methodState[i] != 0)
            return methodCache[i];
        return FindMethodSlow(methodId);
    }
    /// A small number standing for a method name, the same for every type.
    static int MethodName(std::string_view methodName);
    /// Bumped whenever a method is added to any type; caches of method lookups compare it.
    static inline int methodGeneration = 0;
    const std::vector<FieldInfo>& OwnFields() const { return fields; }
    std::vector<const FieldInfo*> AllFields() const;

    void AddField(FieldInfo field) { fields.push_back(std::move(field)); }
    void AddMethod(MethodInfo method);

    std::function<std::unique_ptr<Object>()> factory;  ///< empty for abstract or non-creatable types
    bool registered = false;

private:
    std::string name;
    std::string engineName;
    std::vector<std::string> aliases;
    const TypeInfo* base;
    int executionOrder = 0;
    bool hasOrder = false;
    std::vector<FieldInfo> fields;
    std::unordered_map<std::string, MethodInfo> methods;
    // Per interned name: 0 unknown yet, 1 none, 2 found (own or inherited).
    mutable std::vector<unsigned char> methodState;
    mutable std::vector<const MethodInfo*> methodCache;
    mutable int cacheGeneration = -1;
    const MethodInfo* FindMethodSlow(int methodId) const;
};

}  // namespace engine

/// Declares a class's run-time type. Put it first in the class body.
#define VANTREL_TYPE(Class, BaseClass)                                                 \
public:                                                                                \
    using Super = BaseClass;                                                           \
    static const ::engine::TypeInfo& StaticType() {                                    \
        static ::engine::TypeInfo info(#Class, &BaseClass::StaticType());              \
        return info;                                                                   \
    }                                                                                  \
    static ::engine::TypeInfo& MutableStaticType() {                                   \
        return const_cast<::engine::TypeInfo&>(StaticType());                          \
    }                                                                                  \
    const ::engine::TypeInfo& GetType() const override { return StaticType(); }        \
                                                                                       \
public:

#define VANTREL_ROOT_TYPE(Class)                                                       \
public:                                                                                \
    static const ::engine::TypeInfo& StaticType() {                                    \
        static ::engine::TypeInfo info(#Class, nullptr);                               \
        return info;                                                                   \
    }                                                                                  \
    static ::engine::TypeInfo& MutableStaticType() {                                   \
        return const_cast<::engine::TypeInfo&>(StaticType());                          \
    }                                                                                  \
    virtual const ::engine::TypeInfo& GetType() const { return StaticType(); }
