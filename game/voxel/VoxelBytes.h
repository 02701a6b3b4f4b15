#pragma once
#include <cstdint>
#include <vector>

#include <nlohmann/json.hpp>

namespace game {

/// A byte array as scene data: a Base64 string (or an array of numbers 0..255).
struct VoxelBytes {
    std::vector<std::uint8_t> bytes;
    bool empty() const { return bytes.empty(); }
};

void to_json(nlohmann::json& j, const VoxelBytes& b);
/// Throws (which the scene loader reports with the field) on text that is not Base64.
void from_json(const nlohmann::json& j, VoxelBytes& b);

}  // namespace game
