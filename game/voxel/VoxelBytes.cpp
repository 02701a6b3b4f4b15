/*
 * Converts a byte array to Base64 text in scene data and reads it back from either that text or a
 * JSON array of numbers.
 */
#include "game/voxel/VoxelBytes.h"

#include <stdexcept>

#include "game/core/Base64.h"

namespace game {

void to_json(nlohmann::json& j, const VoxelBytes& b) { j = Base64::Encode(b.bytes); }

void from_json(const nlohmann::json& j, VoxelBytes& b) {
    if (j.is_string()) {
        auto decoded = Base64::Decode(j.get<std::string>());
        if (!decoded) throw std::runtime_error("expected Base64 text");
        // The result is moved in only after decoding succeeds, so bad text leaves the old bytes,
        // whereas a bad array element throws after they were cleared.
        b.bytes = std::move(*decoded);
        return;
    }
    if (j.is_array()) {
        b.bytes.clear();
        for (const auto& e : j) {
            if (!e.is_number_integer() || e.get<long long>() < 0 || e.get<long long>() > 255)
                throw std::runtime_error("expected bytes 0..255");
            b.bytes.push_back(static_cast<std::uint8_t>(e.get<int>()));
        }
        return;
    }
    throw std::runtime_error("expected Base64 text or an array of bytes");
}

}  // namespace game
