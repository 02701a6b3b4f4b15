/*
 * Records a class's fields and methods in its TypeInfo, so that other code can reach them by name
 * without knowing the class. Field stores closures for JSON, which go through FieldCodec, and for
 * Value, which go through the detail helpers. Method stores closures that convert the argument and
 * result, plus a direct path for messages. Types are matched at compile time, so an unsupported
 * signature fails to build. The stored functions cast Object to T unchecked, so they may be called
 * only on objects of type T or derived from it.
 */
#pragma once
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/scene/MonoBehaviour.h"

namespace engine {

namespace detail {
// Decay strips references and const, so a const std::string& parameter counts as String.
// Everything not listed ends as Object, enumerations and records included; callers have to rule
// those out themselves, as FromValue and ResultKindOf do.
template <typename A>
constexpr ValueKind KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ValueKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<D, Vector2>) return ValueKind::Vector2;
    else if constexpr (std::is_same_v<D, Vector3>) return ValueKind::Vector3;
    else if constexpr (std::is_same_v<D, Vector4>) return ValueKind::Vector4;
    else if constexpr (std::is_same_v<D, Quaternion>) return ValueKind::Quaternion;
    else if constexpr (std::is_same_v<D, Color>) return ValueKind::Color;
    else return ValueKind::Object;
}
// Returns by value: a method taking a const reference is bound to a temporary that lives only
// until the call ends, so it must not keep the address. For pointers, an object of another type
// becomes null, so methods callable by name with a pointer parameter must cope with null.
template <typename A>
std::decay_t<A> FromValue(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return v.AsBool();
    else if constexpr (std::is_same_v<D, int>) return v.AsInt();
    else if constexpr (std::is_same_v<D, float>) return v.AsFloat();
    else if constexpr (std::is_same_v<D, std::string>) return v.AsString();
    else if constexpr (std::is_same_v<D, Vector2>) return v.AsVector2();
    else if constexpr (std::is_same_v<D, Vector3>) return v.AsVector3();
    else if constexpr (std::is_same_v<D, Vector4>) return v.AsVector4();
    else if constexpr (std::is_same_v<D, Quaternion>) return v.AsQuaternion();
    else if constexpr (std::is_same_v<D, Color>) return v.AsColor();
    else if constexpr (std::is_pointer_v<D>) return dynamic_cast<D>(v.AsObject());
    else static_assert(sizeof(D) == 0, "unsupported argument type for a method callable by name");
}
/// The result of a method called by name.
template <typename R>
constexpr ValueKind ResultKindOf() {
    using D = std::decay_t<R>;
    // A Routine is started rather than returned, so to the caller it counts as no result, like
    // void.
    if constexpr (std::is_void_v<D> || std::is_same_v<D, Routine>) return ValueKind::None;
    else if constexpr (std::is_pointer_v<D>) {
        static_assert(std::is_base_of_v<Object, std::remove_pointer_t<D>>, "a method by name may return engine objects");
        return ValueKind::Object;
    } else {
        // Pointers were handled above, so Object can only be KindOf's fallback here, meaning a
        // type Value cannot carry.
        static_assert(KindOf<D>() != ValueKind::Object, "unsupported result type for a method callable by name");
        return KindOf<D>();
    }
}
template <typename R>
Value ToResult(R&& r) {
    using D = std::decay_t<R>;
    // Pointers are upcast to Object*. Other results are copied into a D of their own, so a method
    // may return a const reference.
    if constexpr (std::is_pointer_v<D>) return Value(static_cast<Object*>(r));
    else return Value(D(std::forward<R>(r)));
}

/// How a field of type M reads and writes as a Value.
template <typename M>
constexpr ValueKind FieldValueKind() {
    // The supported types are listed again instead of trusting KindOf, whose fallback would label
    // lists and records as Object. Enumerations travel as Int here, though FieldCodec writes them
    // by name.
    if constexpr (std::is_enum_v<M> || std::is_same_v<M, LayerMask>) return ValueKind::Int;
    else if constexpr (IsRef<M>::value) return ValueKind::Object;
    else if constexpr (std::is_same_v<M, bool> || std::is_same_v<M, int> || std::is_same_v<M, float> ||
                       std::is_same_v<M, std::string> || std::is_same_v<M, Vector2> || std::is_same_v<M, Vector3> ||
                       std::is_same_v<M, Vector4> || std::is_same_v<M, Quaternion> || std::is_same_v<M, Color>)
        return KindOf<M>();
    else return ValueKind::None;
}
template <typename M>
Value FieldToValue(const M& m) {
    // Enumerations pass through int, so their values have to fit one. Lists and records give an
    // empty Value.
    if constexpr (std::is_enum_v<M>) return Value(static_cast<int>(m));
    else if constexpr (std::is_same_v<M, LayerMask>) return Value(m.value);
    else if constexpr (IsRef<M>::value) return Value(static_cast<Object*>(m.Alive()));
    else if constexpr (FieldValueKind<M>() != ValueKind::None) return Value(m);
    else return Value();
}
// Stores v in the field, or returns false and leaves the field untouched.
template <typename M>
bool FieldFromValue(M& m, const Value& v) {
    constexpr ValueKind kind = FieldValueKind<M>();
    if constexpr (kind == ValueKind::None) {
        return false;
    } else if constexpr (IsRef<M>::value) {
        using Target = typename IsRef<M>::Target;
        // None is let through, but a number or text is refused outright, with no attempt to
        // convert it.
        if (!v.IsNone() && v.Kind() != ValueKind::Object) return false;
        Object* o = v.AsObject();
        auto* t = dynamic_cast<Target*>(o);
        // The cast gives null both for a null object and for one of the wrong type. Only the
        // second is refused; a null object clears the reference.
        if (o && !t) return false;
        m = M(t);
        return true;
    } else {
        // The conversion is checked first, so the As calls below run only on a value that fits.
        // For enumerations only the conversion to Int is checked, not whether the number has a
        // name.
        if (!v.ConvertibleTo(kind)) return false;
        if constexpr (std::is_enum_v<M>) m = static_cast<M>(v.AsInt());
        else if constexpr (std::is_same_v<M, LayerMask>) m.value = v.AsInt();
        else m = FromValue<M>(v);
        return true;
    }
}
}  // namespace detail

/// Fills a TypeInfo inside a class's static Describe(TypeBuilder<T>&).
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    // C is separate from T because a pointer to an inherited member has the base class in its
    // type; the assertion keeps out members of unrelated classes.
    template <typename M, typename C>
    TypeBuilder& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::string(name);
        f.kind = FieldCodec<M>::Kind();
        // Captures the member pointer, not an address, so one closure serves every object of the
        // type. For reference fields the value arrives after this returns, so the object must
        // survive until the deferred fixups run.
        f.set = [member](Object& o, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
            return FieldCodec<M>::Read(j, static_cast<T&>(o).*member, ctx, error);
        };
        f.get = [member](const Object& o, nlohmann::json& j) {
            FieldCodec<M>::Write(j, static_cast<const T&>(o).*member);
        };
        // For lists and records this is None: read then gives an empty Value and write returns
        // false, leaving set and get as the only way to them.
        f.valueKind = detail::FieldValueKind<M>();
        f.read = [member](const Object& o) { return detail::FieldToValue(static_cast<const T&>(o).*member); };
        f.write = [member](Object& o, const Value& v) { return detail::FieldFromValue(static_cast<T&>(o).*member, v); };
        info.AddField(std::move(f));
        return *this;
    }

    /// A method callable by name with no argument or one argument. A method returning a Routine
    /// starts it under the method's name, as a routine started by name; one returning a value
    /// (numbers, texts, vectors, engine objects) hands it to callers that ask for it.
    template <typename R, typename C>
    TypeBuilder& Method(std::string_view name, R (C::*method)()) {
        // The closure outlives this call, so it needs its own copy of the name; a string_view
        // might dangle.
        std::string n(name);
        auto call = [method, n](Object& o, const Value&) -> Value {
            if constexpr (std::is_same_v<R, Routine>) {
                // The method is called first to create the routine, which is then started under
                // the registered name. Only this branch needs T to have StartRoutine.
                static_cast<T&>(o).StartRoutine(n, (static_cast<T&>(o).*method)());
                return Value();
            } else if constexpr (std::is_void_v<R>) {
                (static_cast<T&>(o).*method)();
                return Value();
            } else {
                return detail::ToResult((static_cast<T&>(o).*method)());
            }
        };
        // Messages drop the result; calling through the same lambda keeps one body to read.
        MethodInfo m{n, ValueKind::None, [call](Object& o, const Value& v) { call(o, v); }, detail::ResultKindOf<R>(),
                     call};
        // Must come before AddMethod, which receives m by move.
        SetSend<R, C>(m, method);
        info.AddMethod(std::move(m));
        return *this;
    }
    // The overload for one argument. Rigidbody2D::WakeUp would match the version above, while
    // AddTorque, with two parameters, matches neither, as default arguments are not part of a
    // member pointer's type. Const methods do not match either.
    template <typename R, typename C, typename A>
    TypeBuilder& Method(std::string_view name, R (C::*method)(A)) {
        std::string n(name);
        auto call = [method, n](Object& o, const Value& v) -> Value {
            if constexpr (std::is_same_v<R, Routine>) {
                static_cast<T&>(o).StartRoutine(n, (static_cast<T&>(o).*method)(detail::FromValue<A>(v)));
                return Value();
            } else if constexpr (std::is_void_v<R>) {
                (static_cast<T&>(o).*method)(detail::FromValue<A>(v));
                return Value();
            } else {
                return detail::ToResult((static_cast<T&>(o).*method)(detail::FromValue<A>(v)));
            }
        };
        // The kind recorded for the argument comes from the same decayed type that FromValue
        // converts to, so the two agree.
        MethodInfo m{n, detail::KindOf<A>(), [call](Object& o, const Value& v) { call(o, v); },
                     detail::ResultKindOf<R>(), call};
        SetSend<R, C, A>(m, method);
        info.AddMethod(std::move(m));
        return *this;
    }
    /// The message path without wrappers: the member pointer is copied into the method's own
    /// bytes and called back through one plain function.
    template <typename R, typename C, typename... A>
    static void SetSend(MethodInfo& m, R (C::*method)(A...)) {
        // The size of a member pointer depends on the platform and the class's inheritance, so a
        // target too small for it stops the build instead of overrunning the buffer.
        static_assert(sizeof(method) <= sizeof(m.target));
        std::memcpy(m.target, &method, sizeof(method));
        // Send is instantiated with the same R, C and A as the pointer just copied. They must stay
        // identical, because Send reads the bytes back as exactly that type.
        m.send = &Send<R, C, A...>;
    }
    template <typename R, typename C, typename... A>
    static void Send(const MethodInfo& m, Object& o, [[maybe_unused]] const Value& v) {
        // The bytes are copied into a properly typed pointer before use, as a member pointer
        // cannot be cast from raw storage.
        R (C::*method)(A...);
        std::memcpy(&method, m.target, sizeof(method));
        T& self = static_cast<T&>(o);
        // A holds no types or one, so the expansion passes nothing or the converted v. With more
        // types each parameter would get the same value. Results are dropped on this path.
        if constexpr (std::is_same_v<R, Routine>) self.StartRoutine(m.name, (self.*method)(detail::FromValue<A>(v)...));
        else (void)(self.*method)(detail::FromValue<A>(v)...);
    }

    /// Named messages are methods callable by name; the alias reads better in Describe.
    template <typename P>
    TypeBuilder& Message(std::string_view name, P method) { return Method(name, method); }

    /// The name tools report for the type (see TypeInfo::EngineName); the registry finds the
    /// type by it too.
    TypeBuilder& EngineName(std::string_view engineName) {
        info.SetEngineName(engineName);
        info.AddAlias(engineName);
        return *this;
    }
    /// Another name the registry (and so scene files) finds the type by.
    TypeBuilder& Alias(std::string_view alias) {
        info.AddAlias(alias);
        return *this;
    }

    TypeBuilder& ExecutionOrder(int order) {
        info.SetExecutionOrder(order);
        return *this;
    }

private:
    // Used only while describing; the stored closures do not capture the builder or this
    // reference, so the builder can go once Describe returns.
    TypeInfo& info;
};

}  // namespace engine
