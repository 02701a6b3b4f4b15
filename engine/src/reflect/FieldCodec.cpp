/*
 * Converts JSON values to engine field types, and float-based types back to JSON. Scalar, string
 * and layer mask readers return false with a message in error and leave out unchanged when the
 * value does not fit. Vectors, rotations and colours have a float array as their common form:
 * ReadFloats and WriteFloats handle its JSON side, FromArray and ToArray its members.
 */
#include "engine/reflect/FieldCodec.h"

#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace engine {

namespace detail {
// Accepts a list or an object with named members; keys must hold count names. On false, out may
// already be partly overwritten, so use it only after true.
bool ReadFloats(const nlohmann::json& j, float* out, int count, const char* const* keys) {
    if (j.is_array()) {
        // Colours and rotations may leave out the last component (alpha / w default to 1).
        if (static_cast<int>(j.size()) != count && !(count == 4 && static_cast<int>(j.size()) == 3)) return false;
        for (int i = 0; i < count; ++i) {
            if (i >= static_cast<int>(j.size())) {
                // With count 4, [1, 0, 0] is read as 1, 0, 0, 1.
                out[i] = 1.0f;
                continue;
            }
            if (!j[i].is_number()) return false;
            out[i] = j[i].get<float>();
        }
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < count; ++i) {
            auto it = j.find(keys[i]);
            if (it == j.end()) {
                // Missing members get defaults and unknown ones are ignored: {"y": 2} with keys x,
                // y, z is read as 0, 2, 0.
                out[i] = (i == 3) ? 1.0f : 0.0f;
                continue;
            }
            if (!it->is_number()) return false;
            out[i] = it->get<float>();
        }
        return true;
    }
    return false;
}

void WriteFloats(nlohmann::json& j, const float* in, int count) {
    j = nlohmann::json::array();
    for (int i = 0; i < count; ++i) j.push_back(in[i]);
}

bool ReadLayerMask(const nlohmann::json& j, int& out, std::string& error) {
    if (j.is_number_integer()) {
        // The number is the mask itself, not a layer index. 4294967295 wraps to -1, which has all
        // 32 bits set.
        out = static_cast<int>(j.get<long long>());
        return true;
    }
    if (j.is_array()) {
        int mask = 0;
        for (auto& e : j) {
            // Stays -1 for an entry that is neither integer nor string, so the range check refuses
            // it.
            int layer = -1;
            if (e.is_number_integer()) layer = e.get<int>();
            else if (e.is_string()) layer = LayerMask::NameToLayer(e.get<std::string>());
            if (layer < 0 || layer > 31) {
                error = "unknown layer " + e.dump();
                return false;
            }
            // The list [0, 3] gives 1 | 8 = 9; an empty list gives 0.
            mask |= 1 << layer;
        }
        // Assigned only once the whole list has been accepted.
        out = mask;
        return true;
    }
    error = "expected a layer mask (number or list of layers)";
    return false;
}
}  // namespace detail

bool FieldCodec<bool>::Read(const nlohmann::json& j, bool& out, LoadContext&, std::string& error) {
    if (j.is_boolean()) out = j.get<bool>();
    else if (j.is_number_integer()) out = j.get<long long>() != 0;
    else {
        error = "expected a bool";
        return false;
    }
    return true;
}

bool FieldCodec<int>::Read(const nlohmann::json& j, int& out, LoadContext&, std::string& error) {
    if (j.is_number_integer()) {
        long long v = j.get<long long>();
        // Checked while still 64 bits wide, since the cast below would wrap silently.
        if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) {
            error = "integer out of range";
            return false;
        }
        out = static_cast<int>(v);
        return true;
    }
    if (j.is_number_float()) {
        double v = j.get<double>();
        // 3.0 is accepted as 3, while 3.5 is an error instead of being rounded.
        if (v != std::trunc(v)) {
            error = "expected an int, got " + j.dump();
            return false;
        }
        out = Mathf::FloatToIntSaturating(static_cast<float>(v));
        return true;
    }
    error = "expected an int";
    return false;
}

bool FieldCodec<float>::Read(const nlohmann::json& j, float& out, LoadContext&, std::string& error) {
    if (!j.is_number()) {
        error = "expected a number";
        return false;
    }
    out = j.get<float>();
    return true;
}

bool FieldCodec<std::string>::Read(const nlohmann::json& j, std::string& out, LoadContext&, std::string& error) {
    if (!j.is_string()) {
        error = "expected a string";
        return false;
    }
    out = j.get<std::string>();
    return true;
}

// In these pairs v must hold one float per member, in the order x, y, z, w or r, g, b, a.
Vector2 FieldCodec<Vector2>::FromArray(const float* v) { return {v[0], v[1]}; }
void FieldCodec<Vector2>::ToArray(const Vector2& in, float* v) { v[0] = in.x, v[1] = in.y; }
Vector3 FieldCodec<Vector3>::FromArray(const float* v) { return {v[0], v[1], v[2]}; }
void FieldCodec<Vector3>::ToArray(const Vector3& in, float* v) { v[0] = in.x, v[1] = in.y, v[2] = in.z; }
Vector4 FieldCodec<Vector4>::FromArray(const float* v) { return {v[0], v[1], v[2], v[3]}; }
void FieldCodec<Vector4>::ToArray(const Vector4& in, float* v) { v[0] = in.x, v[1] = in.y, v[2] = in.z, v[3] = in.w; }
// Normalized because a rotation in JSON may have any length: 0, 0, 0, 2 becomes 0, 0, 0, 1.
Quaternion FieldCodec<Quaternion>::FromArray(const float* v) { return Quaternion{v[0], v[1], v[2], v[3]}.normalized(); }
void FieldCodec<Quaternion>::ToArray(const Quaternion& in, float* v) { v[0] = in.x, v[1] = in.y, v[2] = in.z, v[3] = in.w; }
Color FieldCodec<Color>::FromArray(const float* v) { return {v[0], v[1], v[2], v[3]}; }
void FieldCodec<Color>::ToArray(const Color& in, float* v) { v[0] = in.r, v[1] = in.g, v[2] = in.b, v[3] = in.a; }

}  // namespace engine
