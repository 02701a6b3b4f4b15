/*
 * Packs values into byte blocks, stores them as Base64 text in the preference store and checks
 * them on the way back. Writers build a block and hand it to WriteBlock; readers start from
 * ReadBlock, then test the length, the type code and, for bool arrays, the count before they touch
 * the payload. Vectors and quaternions travel as float arrays, so they add only a test on the
 * number of floats. Single bools skip the block form.
 */
#include "game/core/PrefsEncoding.h"

#include <bit>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/Base64.h"

namespace game {

namespace {
// Shifting out the lowest byte first fixes the order whatever the host uses: 0x01020304 is stored
// as 04 03 02 01.
void PutUInt32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// Starts at the highest byte to undo PutUInt32. The caller must make sure that at + 3 lies inside
// the block.
std::uint32_t GetUInt32(const std::vector<std::uint8_t>& in, size_t at) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | in[at + static_cast<size_t>(k)];
    return v;
}

void LogCorrupt(std::string_view key) {
    engine::Log::Error("Corrupt preference file for " + std::string(key));
}

/// The stored block of a key: nothing when missing; logged and nothing when not Base64.
std::optional<std::vector<std::uint8_t>> ReadBlock(std::string_view key) {
    // Tested before decoding so that a key never saved returns quietly instead of being logged as
    // corrupt.
    if (!engine::Prefs::HasKey(key)) return std::nullopt;
    auto bytes = Base64::Decode(engine::Prefs::GetString(key));
    if (!bytes) LogCorrupt(key);
    return bytes;
}

void WriteBlock(std::string_view key, const std::vector<std::uint8_t>& block) {
    engine::Prefs::SetString(key, Base64::Encode(block));
}

constexpr auto kFloat = static_cast<std::uint8_t>(PrefsEncoding::ArrayType::Float);
constexpr auto kBool = static_cast<std::uint8_t>(PrefsEncoding::ArrayType::Bool);
}  // namespace

void PrefsEncoding::SetBool(std::string_view key, bool value) { engine::Prefs::SetInt(key, value ? 1 : 0); }

bool PrefsEncoding::GetBool(std::string_view key) { return engine::Prefs::GetInt(key, 0) == 1; }

std::vector<std::uint8_t> PrefsEncoding::EncodeFloats(const std::vector<float>& values) {
    std::vector<std::uint8_t> block;
    block.reserve(values.size() * 4 + 1);
    block.push_back(kFloat);
    for (float v : values) PutUInt32(block, std::bit_cast<std::uint32_t>(v));
    return block;
}

std::vector<std::uint8_t> PrefsEncoding::EncodeBools(const std::vector<bool>& values) {
    std::vector<std::uint8_t> block;
    block.push_back(kBool);
    PutUInt32(block, static_cast<std::uint32_t>(values.size()));
    // The header takes 5 bytes, one for the type and four for the count, and (n + 7) / 8 rounds
    // the bits up to whole bytes: 10 elements need 2, so 7 in all. The zero fill lets the loop set
    // only the true bits.
    block.resize(5 + (values.size() + 7) / 8, 0);
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i]) block[5 + i / 8] |= static_cast<std::uint8_t>(1u << (i % 8));
    return block;
}

void PrefsEncoding::SetFloatArray(std::string_view key, const std::vector<float>& values) {
    WriteBlock(key, EncodeFloats(values));
}

std::vector<float> PrefsEncoding::GetFloatArray(std::string_view key) {
    auto block = ReadBlock(key);
    if (!block) return {};
    // A valid block is one type byte plus whole 4-byte floats: a Vector3 gives 13 bytes, and 12 %
    // 4 is 0. The empty test must come first, since size() - 1 wraps around at 0.
    if (block->empty() || (block->size() - 1) % 4 != 0) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != kFloat) {
        engine::Log::Error(std::string(key) + " is not a Float array");
        return {};
    }
    std::vector<float> values((block->size() - 1) / 4);
    for (size_t i = 0; i < values.size(); ++i) values[i] = std::bit_cast<float>(GetUInt32(*block, 1 + 4 * i));
    return values;
}

void PrefsEncoding::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    WriteBlock(key, EncodeBools(values));
}

std::vector<bool> PrefsEncoding::GetBoolArray(std::string_view key) {
    auto block = ReadBlock(key);
    if (!block) return {};
    // The type code and the count fill bytes 0 to 4, and both are read below without further
    // length tests.
    if (block->size() < 5) {
        LogCorrupt(key);
        return {};
    }
    if ((*block)[0] != kBool) {
        engine::Log::Error(std::string(key) + " is not a boolean array");
        return {};
    }
    // Read as signed, so a stored FF FF FF FF becomes -1 and fails the range test.
    auto count = static_cast<std::int32_t>(GetUInt32(*block, 1));
    // A count past the bound is damage, not a request for a huge array.
    if (count < 0 || count > kMaxBoolArrayCount) {
        LogCorrupt(key);
        return {};
    }
    // Elements past the stored bits read false.
    size_t bits = (block->size() - 5) * 8;
    std::vector<bool> values(static_cast<size_t>(count));
    // Both limits are needed: with a count of 10 and one payload byte, bits is 8, so elements 8
    // and 9 keep their initial false.
    for (size_t i = 0; i < values.size() && i < bits; ++i) values[i] = ((*block)[5 + i / 8] >> (i % 8)) & 1u;
    return values;
}

void PrefsEncoding::SetVector3(std::string_view key, const engine::Vector3& value) {
    SetFloatArray(key, {value.x, value.y, value.z});
}

engine::Vector3 PrefsEncoding::GetVector3(std::string_view key) {
    std::vector<float> f = GetFloatArray(key);
    if (f.size() < 3) {
        // An empty array stays quiet here: a missing key is no error, and GetFloatArray has
        // already logged a failed decode.
        if (!f.empty()) engine::Log::Error(std::string(key) + " holds fewer floats than a Vector3");
        return engine::Vector3::zero();
    }
    // Surplus floats are ignored, so a stored quaternion would read as its x, y and z.
    return {f[0], f[1], f[2]};
}

void PrefsEncoding::SetQuaternion(std::string_view key, const engine::Quaternion& value) {
    SetFloatArray(key, {value.x, value.y, value.z, value.w});
}

engine::Quaternion PrefsEncoding::GetQuaternion(std::string_view key) {
    std::vector<float> f = GetFloatArray(key);
    if (f.size() < 4) {
        if (!f.empty()) engine::Log::Error(std::string(key) + " holds fewer floats than a Quaternion");
        return engine::Quaternion::identity();
    }
    return {f[0], f[1], f[2], f[3]};
}

}  // namespace game
