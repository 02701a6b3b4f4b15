#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace game {

/// The stored forms of booleans, vectors, rotations and arrays in the preference store. Saved data
/// holds these bytes, so they never change:
/// - bool: int 1 or 0; only 1 reads true.
/// - float array: Base64 of [type code 0][each float as IEEE 754 single, little-endian].
/// - Vector3 / Quaternion: a float array of 3 (x, y, z) or 4 (x, y, z, w).
/// - bool array: Base64 of [type code 2][count, int32 little-endian][bits, element i at bit i % 8
///   of byte i / 8, least significant first]; elements past the stored bytes read false.
/// A value that does not decode logs one error and reads as the empty array or default value.
class PrefsEncoding {
public:
    enum class ArrayType : std::uint8_t {
        Float = 0,
        Int32 = 1,
        Bool = 2,
        String = 3,
        Vector2 = 4,
        Vector3 = 5,
        Quaternion = 6,
        Color = 7
    };

    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);

    static void SetFloatArray(std::string_view key, const std::vector<float>& values);
    static std::vector<float> GetFloatArray(std::string_view key);
    /// Longest boolean array read back; a larger stored count is corrupt.
    static constexpr std::int32_t kMaxBoolArrayCount = 1 << 16;
    static void SetBoolArray(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);

    /// Reads (0, 0, 0) when missing or holding fewer than 3 floats.
    static void SetVector3(std::string_view key, const engine::Vector3& value);
    static engine::Vector3 GetVector3(std::string_view key);
    /// Reads the identity when missing or holding fewer than 4 floats.
    static void SetQuaternion(std::string_view key, const engine::Quaternion& value);
    static engine::Quaternion GetQuaternion(std::string_view key);

    /// The byte blocks before Base64.
    static std::vector<std::uint8_t> EncodeFloats(const std::vector<float>& values);
    static std::vector<std::uint8_t> EncodeBools(const std::vector<bool>& values);
};

}  // namespace game
