#pragma once
#include <array>
#include <cstdint>
#include <span>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"

namespace game {

enum class VoxelState : std::uint8_t { Inactive = 0, Active = 1, Hidden = 2 };
enum class FillMode { AllVoxels = 0, BaseOnly = 1, None = 2 };
/// Declared with the model types; no operation takes it.
enum class RotateAxis { X = 0, Y = 1, Z = 2 };

}  // namespace game

VANTREL_ENUM_NAMES(game::VoxelState, {0, "Inactive"}, {1, "Active"}, {2, "Hidden"})
VANTREL_ENUM_NAMES(game::FillMode, {0, "AllVoxels"}, {1, "BaseOnly"}, {2, "None"})

namespace game {

/// One cell of a voxel model, copied by value everywhere.
struct Voxel {
    static constexpr int BYTE_SIZE = 6;

    VoxelState State = VoxelState::Inactive;
    /// A free per-voxel number (explosions can filter on it); new voxels get 128.
    std::uint8_t Value = 0;
    engine::Color32 Color{0, 0, 0, 0};

    constexpr Voxel() = default;
    constexpr Voxel(VoxelState state, std::uint8_t value, engine::Color32 color)
        : State(state), Value(value), Color(color) {}
    /// The first six bytes, in record order; the caller passes at least six.
    static Voxel FromBytes(std::span<const std::uint8_t> bytes) {
        return Voxel(static_cast<VoxelState>(bytes[0]), bytes[1], engine::Color32(bytes[2], bytes[3], bytes[4], bytes[5]));
    }

    /// Only `Active` meshes and collides; `Hidden` does not.
    bool Active() const { return State == VoxelState::Active; }
    std::array<std::uint8_t, BYTE_SIZE> ToBytes() const {
        return {static_cast<std::uint8_t>(State), Value, Color.r, Color.g, Color.b, Color.a};
    }
};

/// An integer point (voxel or chunk coordinates).
struct TessarakPoint {
    int X = 0, Y = 0, Z = 0;

    constexpr TessarakPoint() = default;
    constexpr TessarakPoint(int x, int y, int z) : X(x), Y(y), Z(z) {}
    /// Each component truncated toward zero.
    explicit TessarakPoint(const engine::Vector3& v)
        : X(static_cast<int>(v.x)), Y(static_cast<int>(v.y)), Z(static_cast<int>(v.z)) {}

    engine::Vector3 ToVector3() const {
        return {static_cast<float>(X), static_cast<float>(Y), static_cast<float>(Z)};
    }
    friend bool operator==(const TessarakPoint&, const TessarakPoint&) = default;
};

/// An inclusive box; construction puts the smaller value of each axis in the first corner.
struct TessarakBox {
    TessarakPoint BottomLeftFront;
    TessarakPoint TopRightBack;

    TessarakBox() = default;
    TessarakBox(int x1, int y1, int z1, int x2, int y2, int z2);
    TessarakBox(const TessarakPoint& a, const TessarakPoint& b) : TessarakBox(a.X, a.Y, a.Z, b.X, b.Y, b.Z) {}
    // Boxes are compared by their corners' values: corners are values here, not shared objects.
    friend bool operator==(const TessarakBox&, const TessarakBox&) = default;
};

/// Scene data: a point is [X, Y, Z] or {"X":…, "Y":…, "Z":…}; a box is {"BottomLeftFront": point,
/// "TopRightBack": point}, its corners sorted as the constructor sorts them.
void to_json(nlohmann::json& j, const TessarakPoint& p);
void from_json(const nlohmann::json& j, TessarakPoint& p);
void to_json(nlohmann::json& j, const TessarakBox& b);
void from_json(const nlohmann::json& j, TessarakBox& b);

}  // namespace game
