#pragma once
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
template <typename A>
constexpr ValueKind KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return ValueKind::Bool;
    else if constexpr (std::is_same_v<D, int>) return ValueKind::Int;
    else if constexpr (std::is_same_v<D, float>) return ValueKind::Float;
    else if constexpr (std::is_same_v<D, std::string>) return ValueKind::String;
    else if constexpr (std::is_same_v<D, Vector2>) return ValueKind::Vector2;
    else if constexpr (std::is_same_v<D, Vector3>) return ValueKind::Vector3;
    else return ValueKind::Object;
}
template <typename A>
std::decay_t<A> FromValue(const Value& v) {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>) return v.AsBool();
    else if constexpr (std::is_same_v<D, int>) return v.AsInt();
    else if constexpr (std::is_same_v<D, float>) return v.AsFloat();
    else if constexpr (std::is_same_v<D, std::string>) return v.AsString();
    else if constexpr (std::is_same_v<D, Vector2>) return v.AsVector2();
    else if constexpr (std::is_same_v<D, Vector3>) return v.AsVector3();
    else if constexpr (std::is_pointer_v<D>) return dynamic_cast<D>(v.AsObject());
    else static_assert(sizeof(D) == 0, "unsupported argument type for a method callable by name");
}
}  // namespace detail

/// Fills a TypeInfo inside a class's static Describe(TypeBuilder<T>&).
template <typename T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info(info) {}

    template <typename M, typename C>
    TypeBuilder& Field(std::string_view name, M C::*member) {
        static_assert(std::is_base_of_v<C, T>);
        FieldInfo f;
        f.name = std::string(name);
        f.kind = FieldCodec<M>::Kind();
        f.set = [member](Object& o, const nlohmann::json& j, LoadContext& ctx, std::string& error) {
            return FieldCodec<M>::Read(j, static_cast<T&>(o).*member, ctx, error);
        };
        f.get = [member](const Object& o, nlohmann::json& j) {
            FieldCodec<M>::Write(j, static_cast<const T&>(o).*member);
        };
        info.AddField(std::move(f));
        return *this;
    }

    /// A method callable by name with no argument or one argument. A method returning a Routine
    /// starts it under the method's name, as a routine started by name.
    template <typename R, typename C>
    TypeBuilder& Method(std::string_view name, R (C::*method)()) {
        std::string n(name);
        MethodInfo m{n, ValueKind::None, [method, n](Object& o, const Value&) {
                         if constexpr (std::is_same_v<R, Routine>)
                             static_cast<T&>(o).StartRoutine(n, (static_cast<T&>(o).*method)());
                         else
                             (static_cast<T&>(o).*method)();
                     }};
        info.AddMethod(std::move(m));
        return *this;
    }
    template <typename R, typename C, typename A>
    TypeBuilder& Method(std::string_view name, R (C::*method)(A)) {
        std::string n(name);
        MethodInfo m{n, detail::KindOf<A>(), [method, n](Object& o, const Value& v) {
                         if constexpr (std::is_same_v<R, Routine>)
                             static_cast<T&>(o).StartRoutine(n, (static_cast<T&>(o).*method)(detail::FromValue<A>(v)));
                         else
                             (static_cast<T&>(o).*method)(detail::FromValue<A>(v));
                     }};
        info.AddMethod(std::move(m));
        return *this;
    }
    /// Named messages are methods callable by name; the alias reads better in Describe.
    template <typename P>
    TypeBuilder& Message(std::string_view name, P method) { return Method(name, method); }

    TypeBuilder& ExecutionOrder(int order) {
        info.SetExecutionOrder(order);
        return *this;
    }

private:
    TypeInfo& info;
};

}  // namespace engine
