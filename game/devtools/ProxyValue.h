/*
 * Gives each supported kind of setting the same five static functions: equality, a matching hash,
 * readable text, and conversion to and from JSON. Callers pick the set by type through
 * ProxyValue<T>; the primary template has no body, so an unsupported type fails to compile.
 * Compound kinds such as vectors, ranges and records build their hash and file form from the
 * simple ones, and records do so by walking their Fields() list. FromJson answers a value of the
 * wrong kind with false, and a compound kind may by then have filled part of the output, so the
 * caller must drop the output on false.
 */
#pragma once
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>

#include "engine/core/Format.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/render/Mesh.h"
#include "game/core/FloatRange.h"
#include "game/devtools/AssetReference.h"
#include "game/enemies/base/BaseEnemy.h"
#include "game/enemies/base/BaseEnemyWeapon.h"

namespace game {

// Folds one more hash into the seed. Mixing in shifted copies of the old seed makes the result
// depend on order, so the pairs (1, 2) and (2, 1) normally hash apart. The added constant lets a
// zero hash still change a zero seed.
inline void HashCombine(std::size_t& seed, std::size_t value) {
    seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2);
}

/// Equality, hash, text and file form of one kind of proxy setting. Equality is exact; the hash
/// hashes exactly what equality compares, so equal settings hash equal.
template <typename T, typename = void>
struct ProxyValue;

template <>
struct ProxyValue<bool> {
    static bool Equal(bool a, bool b) { return a == b; }
    static std::size_t Hash(bool v) { return std::hash<bool>()(v); }
    static std::string Text(bool v) { return engine::Fmt::Arg(v); }
    static nlohmann::json ToJson(bool v) { return v; }
    static bool FromJson(const nlohmann::json& j, bool& out) {
        // Numbers are refused, so a 0 or 1 in a file does not pass for a flag; out keeps its old
        // value then.
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    }
};

template <>
struct ProxyValue<int> {
    static bool Equal(int a, int b) { return a == b; }
    static std::size_t Hash(int v) { return std::hash<int>()(v); }
    static std::string Text(int v) { return engine::Fmt::Arg(v); }
    static nlohmann::json ToJson(int v) { return v; }
    static bool FromJson(const nlohmann::json& j, int& out) {
        // 5 passes, but 5.0 is refused because the parser stores it as a floating-point number.
        if (!j.is_number_integer()) return false;
        // Read wide first, so that 3000000000 fails the range test instead of being cut down to 32
        // bits.
        auto v = j.get<long long>();
        if (v < INT32_MIN || v > INT32_MAX) return false;
        out = static_cast<int>(v);
        return true;
    }
};

template <>
struct ProxyValue<float> {
    // There is no tolerance, and NaN is unequal even to itself.
    static bool Equal(float a, float b) { return a == b; }
    // 0 and -0 are equal, so they hash alike.
    static std::size_t Hash(float v) { return std::hash<float>()(v == 0.0f ? 0.0f : v); }
    static std::string Text(float v) { return engine::Fmt::Arg(v); }
    // Widening to double is exact, so a value such as 0.1f reads back as the very same float.
    static nlohmann::json ToJson(float v) { return v; }
    static bool FromJson(const nlohmann::json& j, float& out) {
        // Whole numbers pass too: 3 in a file reads as 3.0.
        if (!j.is_number()) return false;
        double v = j.get<double>();
        // The bound sits just under the largest float (about 3.4028e38), so the narrowing cast
        // below cannot overflow; 1e39 is refused.
        if (!std::isfinite(v) || std::fabs(v) > 3.4e38) return false;
        out = static_cast<float>(v);
        return true;
    }
};

/// Vectors compare exactly, component by component (the engine's own == is approximate).
template <>
struct ProxyValue<engine::Vector3> {
    static bool Equal(const engine::Vector3& a, const engine::Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    // Goes through the float hash so that 0 and -0, which Equal treats as the same, also hash
    // alike inside a vector.
    static std::size_t Hash(const engine::Vector3& v) {
        std::size_t h = ProxyValue<float>::Hash(v.x);
        HashCombine(h, ProxyValue<float>::Hash(v.y));
        HashCombine(h, ProxyValue<float>::Hash(v.z));
        return h;
    }
    static std::string Text(const engine::Vector3& v) { return v.ToString(); }
    // An array in x, y, z order without names, so FromJson depends on the positions.
    static nlohmann::json ToJson(const engine::Vector3& v) { return {v.x, v.y, v.z}; }
    static bool FromJson(const nlohmann::json& j, engine::Vector3& out) {
        if (!j.is_array() || j.size() != 3) return false;
        // Stops at the first bad component with the earlier ones already stored: [1, 2, "a"]
        // leaves x = 1 and y = 2 and returns false.
        return ProxyValue<float>::FromJson(j[0], out.x) && ProxyValue<float>::FromJson(j[1], out.y) &&
               ProxyValue<float>::FromJson(j[2], out.z);
    }
};

template <>
struct ProxyValue<engine::Quaternion> {
    // Compares components, not rotations: q and -q turn an object the same way but count as
    // different settings.
    static bool Equal(const engine::Quaternion& a, const engine::Quaternion& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    static std::size_t Hash(const engine::Quaternion& q) {
        std::size_t h = ProxyValue<float>::Hash(q.x);
        HashCombine(h, ProxyValue<float>::Hash(q.y));
        HashCombine(h, ProxyValue<float>::Hash(q.z));
        HashCombine(h, ProxyValue<float>::Hash(q.w));
        return h;
    }
    static std::string Text(const engine::Quaternion& q) { return q.ToString(); }
    // w goes last, and FromJson reads it from index 3.
    static nlohmann::json ToJson(const engine::Quaternion& q) { return {q.x, q.y, q.z, q.w}; }
    static bool FromJson(const nlohmann::json& j, engine::Quaternion& out) {
        if (!j.is_array() || j.size() != 4) return false;
        return ProxyValue<float>::FromJson(j[0], out.x) && ProxyValue<float>::FromJson(j[1], out.y) &&
               ProxyValue<float>::FromJson(j[2], out.z) && ProxyValue<float>::FromJson(j[3], out.w);
    }
};

/// Enumerations by value; files carry the value's name, and a name the enumeration lacks is refused.
template <typename E>
struct ProxyValue<E, std::enable_if_t<std::is_enum_v<E>>> {
    static bool Equal(E a, E b) { return a == b; }
    static std::size_t Hash(E v) { return std::hash<long long>()(static_cast<long long>(v)); }
    static std::string Text(E v) {
        auto name = engine::EnumToName(v);
        // A value without a name prints as its number, so the text is not blank.
        return name.empty() ? engine::Fmt::Arg(static_cast<int>(v)) : std::string(name);
    }
    static nlohmann::json ToJson(E v) {
        // With a name table the file holds the name, so renumbering the enumeration keeps old
        // files readable, while renaming a value makes FromJson refuse them.
        if constexpr (engine::EnumNames<E>::defined) return std::string(engine::EnumToName(v));
        return static_cast<int>(v);
    }
    static bool FromJson(const nlohmann::json& j, E& out) {
        if constexpr (engine::EnumNames<E>::defined) {
            if (!j.is_string()) return false;
            auto v = engine::EnumFromName<E>(j.get<std::string>());
            if (!v) return false;
            out = *v;
            return true;
        } else {
            // Without a name table the number passes the int reader's checks and is then cast,
            // with no test that the enumeration lists it.
            int v = 0;
            if (!ProxyValue<int>::FromJson(j, v)) return false;
            out = static_cast<E>(v);
            return true;
        }
    }
};

template <>
struct ProxyValue<AssetReference> {
    static bool Equal(const AssetReference& a, const AssetReference& b) { return a.Equals(&b); }
    // Covers the guid alone, so AssetReference::Equals must not call references with different
    // guids equal, or equal settings would hash apart.
    static std::size_t Hash(const AssetReference& r) { return std::hash<std::string>()(r.guid()); }
    static std::string Text(const AssetReference& r) { return r.IsNullAssetReference() ? "none" : r.guid(); }
    static nlohmann::json ToJson(const AssetReference& r) { return r.guid(); }
    static bool FromJson(const nlohmann::json& j, AssetReference& out) {
        if (!j.is_string()) return false;
        out.SetGuid(j.get<std::string>());
        return true;
    }
};

/// The mesh object itself: equal when it is the same mesh. Files cannot carry it; it reads back as
/// none.
template <>
struct ProxyValue<engine::Ref<engine::Mesh>> {
    static bool Equal(const engine::Ref<engine::Mesh>& a, const engine::Ref<engine::Mesh>& b) {
        // Alive() gives the mesh pointer or null, so two references without a live mesh are equal,
        // and Hash agrees because both hash null.
        return a.Alive() == b.Alive();
    }
    static std::size_t Hash(const engine::Ref<engine::Mesh>& m) {
        return std::hash<const void*>()(m.Alive());
    }
    static std::string Text(const engine::Ref<engine::Mesh>& m) { return m.Alive() ? m->GetName() : "none"; }
    static nlohmann::json ToJson(const engine::Ref<engine::Mesh>&) { return nullptr; }
    static bool FromJson(const nlohmann::json& j, engine::Ref<engine::Mesh>& out) {
        // Matches ToJson, which writes null even for a live mesh. A setting that held a mesh
        // therefore differs from its original after a trip through a file.
        if (!j.is_null()) return false;
        out = nullptr;
        return true;
    }
};

/// A record of named settings: compared, hashed, printed and stored field by field through a
/// `Fields()` list of (name, member) pairs.
template <typename R>
struct RecordValue {
    // Expands the (name, member) pairs into one && chain that stops at the first difference. The
    // member's type selects the ProxyValue to use.
    static bool Equal(const R& a, const R& b) {
        return std::apply(
            [&](const auto&... f) {
                return (ProxyValue<std::remove_cvref_t<decltype(a.*(f.second))>>::Equal(a.*(f.second),
                                                                                        b.*(f.second)) &&
                        ...);
            },
            R::Fields());
    }
    // Folds the fields in list order, so reordering Fields() changes the result. The values suit
    // lookups within one run, not storage.
    static std::size_t Hash(const R& r) {
        std::size_t h = 0;
        std::apply(
            [&](const auto&... f) {
                (HashCombine(h,
                             ProxyValue<std::remove_cvref_t<decltype(r.*(f.second))>>::Hash(r.*(f.second))),
                 ...);
            },
            R::Fields());
        return h;
    }
    static std::string Text(const R& r) {
        // The brace also marks the start: while the size is 1 no field has been written, so no
        // comma is added. Int fields a = 1 and b = 2 give "{a: 1, b: 2}".
        std::string out = "{";
        std::apply(
            [&](const auto&... f) {
                ((out += (out.size() > 1 ? ", " : "") + std::string(f.first) + ": " +
                         ProxyValue<std::remove_cvref_t<decltype(r.*(f.second))>>::Text(r.*(f.second))),
                 ...);
            },
            R::Fields());
        return out + "}";
    }
    static nlohmann::json ToJson(const R& r) {
        // Made an object at once, so that a record with an empty field list stores {} and not
        // null, which FromJson would refuse.
        nlohmann::json j = nlohmann::json::object();
        std::apply(
            [&](const auto&... f) {
                ((j[f.first] =
                      ProxyValue<std::remove_cvref_t<decltype(r.*(f.second))>>::ToJson(r.*(f.second))),
                 ...);
            },
            R::Fields());
        return j;
    }
    /// Every listed field must be present and of its kind.
    static bool FromJson(const nlohmann::json& j, R& out) {
        if (!j.is_object()) return false;
        return std::apply(
            [&](const auto&... f) {
                // The contains test must come first, because indexing a const JSON object with a
                // missing key is undefined. Unlisted keys are ignored, and a field renamed in
                // Fields() makes older files fail here.
                return ((j.contains(f.first) &&
                         ProxyValue<std::remove_cvref_t<decltype(out.*(f.second))>>::FromJson(
                             j[f.first], out.*(f.second))) &&
                        ...);
            },
            R::Fields());
    }
};

template <>
struct ProxyValue<FloatRange> {
    static bool Equal(const FloatRange& a, const FloatRange& b) { return a.min == b.min && a.max == b.max; }
    static std::size_t Hash(const FloatRange& r) {
        std::size_t h = ProxyValue<float>::Hash(r.min);
        HashCombine(h, ProxyValue<float>::Hash(r.max));
        return h;
    }
    static std::string Text(const FloatRange& r) {
        return "{" + engine::Fmt::Arg(r.min) + ", " + engine::Fmt::Arg(r.max) + "}";
    }
    // Two pairs that each begin with a string make the JSON library build an object rather than an
    // array of arrays.
    static nlohmann::json ToJson(const FloatRange& r) { return {{"min", r.min}, {"max", r.max}}; }
    static bool FromJson(const nlohmann::json& j, FloatRange& out) {
        // min is not compared with max, so a reversed range is read as it stands.
        return j.is_object() && j.contains("min") && j.contains("max") &&
               ProxyValue<float>::FromJson(j["min"], out.min) &&
               ProxyValue<float>::FromJson(j["max"], out.max);
    }
};

/// The behaviour record compares attack, explode and type, as its own equality does; the waypoint
/// index is carried (and stored) but not compared.
template <>
struct ProxyValue<BaseEnemy::Behaviour> {
    using R = BaseEnemy::Behaviour;
    static bool Equal(const R& a, const R& b) { return a.Equals(&b); }
    // Hashes what Fields() lists, which has to stay within what Equals compares. Listing
    // currentWaypoint there would give two equal records different hashes.
    static std::size_t Hash(const R& r) { return RecordValue<R>::Hash(r); }
    static std::string Text(const R& r) { return RecordValue<R>::Text(r); }
    static nlohmann::json ToJson(const R& r) {
        nlohmann::json j = RecordValue<R>::ToJson(r);
        // Stored apart from the field list, so that it reaches the file without entering the hash.
        j["currentWaypoint"] = r.currentWaypoint;
        return j;
    }
    static bool FromJson(const nlohmann::json& j, R& out) {
        // The record part runs first and establishes that j is an object. The waypoint key is
        // required, so a file without it is refused.
        return RecordValue<R>::FromJson(j, out) && j.contains("currentWaypoint") &&
               ProxyValue<int>::FromJson(j["currentWaypoint"], out.currentWaypoint);
    }
};
// For this record and the two below, everything follows from the type's own Fields(). A member
// missing from that list is not compared, hashed, printed or stored.
template <>
struct ProxyValue<BaseEnemy::Speed> : RecordValue<BaseEnemy::Speed> {};
template <>
struct ProxyValue<BaseEnemy::Distance> : RecordValue<BaseEnemy::Distance> {};
template <>
struct ProxyValue<BaseEnemyWeapon::Properties> : RecordValue<BaseEnemyWeapon::Properties> {};

}  // namespace game
