/*
 * Turns one field value into scene JSON and back, with the codec chosen at compile time from the
 * field's type. The primary template handles references, vectors and enumerations and hands the
 * rest to nlohmann's conversions, while specialisations take over for basic types, layer masks and
 * the math types. Vectors recurse into the codec of their element, so nesting needs no extra code.
 * Read reports failure by returning false with a message in error, but a reference only queues its
 * lookup through LoadContext and finishes later. The field being read must therefore stay at the
 * same address until the deferred calls have run.
 */
#pragma once
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/LoadContext.h"
#include "engine/scene/Object.h"

namespace engine {

/// A set of physics layers as a bit mask (scene data: an int, or a list of layer names/numbers).
struct LayerMask {
    int value = 0;
    LayerMask() = default;
    // Implicit in both directions, so a mask passes wherever an int is expected. It is still a
    // distinct type, which is what lets FieldCodec give it other rules than a plain int.
    LayerMask(int v) : value(v) {}
    operator int() const { return value; }
    static int NameToLayer(const std::string& name);
    static std::string LayerToName(int layer);
    static LayerMask GetMask(std::initializer_list<const char*> names);
};

namespace detail {
// The caller supplies room for count floats in out and exactly count entries in keys; the codec
// macro below takes all of these from its N and key list.
bool ReadFloats(const nlohmann::json& j, float* out, int count, const char* const* keys);
void WriteFloats(nlohmann::json& j, const float* in, int count);
bool ReadLayerMask(const nlohmann::json& j, int& out, std::string& error);
// Compile-time test for Ref fields. Target exists only in the matching specialisation, so it may
// be named only inside a branch that has already checked value.
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
// The same test for std::vector with any allocator; Element is the type whose codec handles the
// items.
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {
    using Element = T;
};
}  // namespace detail

/// Reads and writes one field kind as scene data. Nested records fall back to nlohmann's own
/// to_json/from_json, so a record type declares those (see JsonRecord.h).
template <typename M, typename = void>
struct FieldCodec {
    // Builds a readable name by recursion: a vector of references to a type named Mesh gives
    // "array of reference to Mesh". An enumeration reports no type name.
    static std::string Kind() {
        if constexpr (detail::IsRef<M>::value) return "reference to " + detail::IsRef<M>::Target::StaticType().Name();
        else if constexpr (detail::IsVector<M>::value) return "array of " + FieldCodec<typename detail::IsVector<M>::Element>::Kind();
        else if constexpr (std::is_enum_v<M>) return "enumeration";
        else return "record";
    }

    static bool Read(const nlohmann::json& j, M& out, LoadContext& ctx, std::string& error) {
        if constexpr (detail::IsRef<M>::value) {
            using Target = typename detail::IsRef<M>::Target;
            // Null needs no lookup, so the reference is cleared at once and nothing is deferred.
            if (j.is_null()) {
                out = nullptr;
                return true;
            }
            // Referenced objects may come later in the file: resolve after all exist.
            nlohmann::json copy = j;
            M* target = &out;
            // The fixup owns its copy of the JSON but only points at the field and the context, so
            // both must outlive it. A failed lookup with a message is reported and leaves the
            // field as it was. A null result without a message, or an object that is not a Target,
            // stores an empty reference.
            ctx.Defer([copy, target, &ctx] {
                std::string err;
                Object* o = ctx.ResolveReference(copy, Target::StaticType(), err);
                if (!o && !err.empty()) {
                    ctx.ReportError(err);
                    return;
                }
                *target = M(dynamic_cast<Target*>(o));
            });
            // True means only that the lookup is queued; a bad reference shows up later through
            // ReportError, not in error.
            return true;
        } else if constexpr (detail::IsVector<M>::value) {
            using E = typename detail::IsVector<M>::Element;
            if (!j.is_array()) {
                error = "expected an array";
                return false;
            }
            // Deferred reference fixups hold element addresses: size first, never reallocate after.
            out.clear();
            out.resize(j.size());
            // Read in place: records may hold references too (a style's background, say). Bits of
            // a vector<bool> have no address, so those go through a temporary.
            for (size_t i = 0; i < j.size(); ++i) {
                // Each element gets its own message, so the index prefixes nest: a bad item in a
                // list of lists reads "element 1: element 0: ...".
                std::string err;
                bool ok;
                if constexpr (std::is_same_v<E, bool>) {
                    bool element = false;
                    ok = FieldCodec<E>::Read(j[i], element, ctx, err);
                    out[i] = element;
                } else {
                    ok = FieldCodec<E>::Read(j[i], out[i], ctx, err);
                }
                // Reading stops at the first bad element. The vector already has its new size and
                // the earlier elements are stored, and references among them remain queued, so the
                // vector must stay in place even after a false return.
                if (!ok) {
                    error = "element " + std::to_string(i) + ": " + err;
                    return false;
                }
            }
            return true;
        } else if constexpr (std::is_enum_v<M>) {
            // Integers are cast without a look at the name table, so 2 becomes
            // RigidbodyType2D::Static, but 7 is also accepted and stored as it is. A fraction such
            // as 2.0 is not an integer here and ends in the error below.
            if (j.is_number_integer()) {
                out = static_cast<M>(j.get<long long>());
                return true;
            }
            if (j.is_string()) {
                // The match is exact, case included. An enumeration without VANTREL_ENUM_NAMES
                // finds no names at all and can be read only from numbers.
                auto v = EnumFromName<M>(j.get<std::string>());
                if (v) {
                    out = *v;
                    return true;
                }
                error = "unknown enumeration value \"" + j.get<std::string>() + "\"";
                return false;
            }
            error = "expected an enumeration name or number";
            return false;
        } else {
            // nlohmann reports missing keys and wrong types by throwing; the exception is turned
            // into the usual false and message. out is assigned only once the whole record has
            // been converted.
            try {
                out = j.get<M>();
                return true;
            } catch (const std::exception& e) {
                error = e.what();
                return false;
            }
        }
    }

    static void Write(nlohmann::json& j, const M& in) {
        if constexpr (detail::IsRef<M>::value) {
            // A set reference is written as an object holding the instance id, an empty one as
            // null.
            j = in ? nlohmann::json{{"instance", static_cast<const Object*>(in.get())->GetInstanceID()}} : nlohmann::json();
        } else if constexpr (detail::IsVector<M>::value) {
            j = nlohmann::json::array();
            for (auto& e : in) {
                nlohmann::json item;
                FieldCodec<typename detail::IsVector<M>::Element>::Write(item, e);
                j.push_back(item);
            }
        } else if constexpr (std::is_enum_v<M>) {
            // Values with no entry in the table fall back to their number, which Read accepts as
            // well, so an unnamed value is not lost.
            auto name = EnumToName(in);
            if (!name.empty()) j = std::string(name);
            else j = static_cast<long long>(in);
        } else {
            j = in;
        }
    }
};

// The specialisations from here on must be visible before a codec for their type is first used.
// Without them these types would fall into the primary template's last branch and call themselves
// "record".
template <>
struct FieldCodec<bool> {
    static std::string Kind() { return "bool"; }
    static bool Read(const nlohmann::json& j, bool& out, LoadContext&, std::string& error);
    static void Write(nlohmann::json& j, bool in) { j = in; }
};
template <>
struct FieldCodec<int> {
    static std::string Kind() { return "int"; }
    static bool Read(const nlohmann::json& j, int& out, LoadContext&, std::string& error);
    static void Write(nlohmann::json& j, int in) { j = in; }
};
template <>
struct FieldCodec<float> {
    static std::string Kind() { return "float"; }
    static bool Read(const nlohmann::json& j, float& out, LoadContext&, std::string& error);
    static void Write(nlohmann::json& j, float in) { j = in; }
};
template <>
struct FieldCodec<std::string> {
    static std::string Kind() { return "string"; }
    static bool Read(const nlohmann::json& j, std::string& out, LoadContext&, std::string& error);
    static void Write(nlohmann::json& j, const std::string& in) { j = in; }
};
template <>
struct FieldCodec<LayerMask> {
    static std::string Kind() { return "layer mask"; }
    static bool Read(const nlohmann::json& j, LayerMask& out, LoadContext&, std::string& error) {
        return detail::ReadLayerMask(j, out.value, error);
    }
    // Always written as the number, even when the mask was read from layer names.
    static void Write(nlohmann::json& j, const LayerMask& in) { j = in.value; }
};

// Defines the codec of a type made of N floats. N must equal the number of keys, since v, keys and
// the count passed on all depend on it. out changes only when all the floats were read; a bad
// Vector3 gives "expected Vector3 as an array of 3 numbers or an object". FromArray and ToArray
// are only declared here, so adding a type also means defining both.
#define VANTREL_FLOAT_CODEC(Type, N, ...)                                                         \
    template <>                                                                                  \
    struct FieldCodec<Type> {                                                                    \
        static std::string Kind() { return #Type; }                                              \
        static bool Read(const nlohmann::json& j, Type& out, LoadContext&, std::string& error) { \
            static const char* const keys[] = {__VA_ARGS__};                                     \
            float v[N];                                                                          \
            if (!detail::ReadFloats(j, v, N, keys)) {                                            \
                error = "expected " #Type " as an array of " #N " numbers or an object";         \
                return false;                                                                    \
            }                                                                                    \
            out = FromArray(v);                                                                  \
            return true;                                                                         \
        }                                                                                        \
        static void Write(nlohmann::json& j, const Type& in) {                                   \
            float v[N];                                                                          \
            ToArray(in, v);                                                                      \
            detail::WriteFloats(j, v, N);                                                        \
        }                                                                                        \
        static Type FromArray(const float* v);                                                   \
        static void ToArray(const Type& in, float* v);                                           \
    };
// Vector4 and Quaternion share count and keys but keep separate codecs, so Kind and the error text
// name the right type.
VANTREL_FLOAT_CODEC(Vector2, 2, "x", "y")
VANTREL_FLOAT_CODEC(Vector3, 3, "x", "y", "z")
VANTREL_FLOAT_CODEC(Vector4, 4, "x", "y", "z", "w")
VANTREL_FLOAT_CODEC(Quaternion, 4, "x", "y", "z", "w")
VANTREL_FLOAT_CODEC(Color, 4, "r", "g", "b", "a")
#undef VANTREL_FLOAT_CODEC

}  // namespace engine
