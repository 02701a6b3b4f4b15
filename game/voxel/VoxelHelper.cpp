/*
 * Converts voxel points and boxes to and from JSON, copies boxes between voxel grids and rotates
 * whole grids by quarter turns. Grids are flat vectors whose sizes travel separately, so each
 * operation checks the array length against Count before it uses Index. The three rotations share
 * Remap and differ only in the output sizes and the coordinate mapping they pass to it.
 */
#include "game/voxel/VoxelHelper.h"

#include <algorithm>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace game {

// Sorts the corners per axis, so callers may pass them in either order: X values 5 and 2 become 2
// and 5. The copy loops count upwards from the low corner and rely on this.
TessarakBox::TessarakBox(int x1, int y1, int z1, int x2, int y2, int z2)
    : BottomLeftFront(std::min(x1, x2), std::min(y1, y2), std::min(z1, z2)),
      TopRightBack(std::max(x1, x2), std::max(y1, y2), std::max(z1, z2)) {}

void to_json(nlohmann::json& j, const TessarakPoint& p) { j = {{"X", p.X}, {"Y", p.Y}, {"Z", p.Z}}; }

void from_json(const nlohmann::json& j, TessarakPoint& p) {
    // Fractional JSON numbers throw instead of being cut to an int; even 2.0 is refused, because
    // it is stored as a float.
    auto axis = [](const nlohmann::json& v) {
        if (!v.is_number_integer()) throw std::runtime_error("expected whole numbers for a voxel point");
        return v.get<int>();
    };
    if (j.is_array() && j.size() == 3) {
        p = TessarakPoint(axis(j[0]), axis(j[1]), axis(j[2]));
    } else if (j.is_object() && j.contains("X") && j.contains("Y") && j.contains("Z")) {
        p = TessarakPoint(axis(j["X"]), axis(j["Y"]), axis(j["Z"]));
    } else {
        throw std::runtime_error("expected a voxel point as [X, Y, Z] or {\"X\", \"Y\", \"Z\"}");
    }
}

void to_json(nlohmann::json& j, const TessarakBox& b) {
    j = {{"BottomLeftFront", b.BottomLeftFront}, {"TopRightBack", b.TopRightBack}};
}

// Both corners are parsed before the assignment, so a throw leaves `b` as it was.
void from_json(const nlohmann::json& j, TessarakBox& b) {
    if (!j.is_object() || !j.contains("BottomLeftFront") || !j.contains("TopRightBack"))
        throw std::runtime_error("expected a voxel box as {\"BottomLeftFront\", \"TopRightBack\"}");
    b = TessarakBox(j["BottomLeftFront"].get<TessarakPoint>(), j["TopRightBack"].get<TessarakPoint>());
}

namespace {

bool Inside(int x, int y, int z, const TessarakPoint& size) {
    return x >= 0 && y >= 0 && z >= 0 && x < size.X && y < size.Y && z < size.Z;
}

size_t Index(int x, int y, int z, const TessarakPoint& size) {
    // X is the fastest axis: in a grid with X = 4 and Y = 3, voxel (1, 2, 1) sits at 1 + 4 * (2 +
    // 3 * 1) = 21. The casts keep the products out of int arithmetic. Coordinates must already be
    // inside the grid.
    return static_cast<size_t>(x) + static_cast<size_t>(size.X) * (static_cast<size_t>(y) + static_cast<size_t>(size.Y) * z);
}

size_t Count(const TessarakPoint& size) {
    // Sizes must be positive before the multiplication, since a negative int would turn into a
    // huge size_t.
    if (size.X <= 0 || size.Y <= 0 || size.Z <= 0) return 0;
    return static_cast<size_t>(size.X) * size.Y * size.Z;
}

/// Moves every voxel to `to(x, y, z)` in a grid of `outSize`.
template <typename To>
void Remap(std::vector<Voxel>& voxels, const TessarakPoint& src, const TessarakPoint& outSize, To to) {
    // An array that is too short stays unrotated. With a size of zero or less Count gives 0, so
    // the check passes and the array ends up empty.
    if (voxels.size() < Count(src)) return;
    // The result needs its own buffer, as writing in place would overwrite voxels not yet moved.
    std::vector<Voxel> out(Count(outSize));
    for (int z = 0; z < src.Z; ++z)
        for (int y = 0; y < src.Y; ++y)
            for (int x = 0; x < src.X; ++x) {
                TessarakPoint p = to(x, y, z);
                out[Index(p.X, p.Y, p.Z, outSize)] = voxels[Index(x, y, z, src)];
            }
    voxels.swap(out);
}

}  // namespace

void Helper::CopyVoxelsInBox(const std::vector<Voxel>& source, std::vector<Voxel>& dest, const TessarakPoint& srcSize,
                             const TessarakPoint& destSize, bool activeOnly) {
    // Box corners are inclusive, hence the - 1. A size of 0 yields corners 0 and -1, sorted to
    // -1..0, and Inside then rejects each position.
    CopyVoxelsInBox(source, dest, TessarakBox(0, 0, 0, srcSize.X - 1, srcSize.Y - 1, srcSize.Z - 1),
                    TessarakBox(0, 0, 0, destSize.X - 1, destSize.Y - 1, destSize.Z - 1), srcSize, destSize,
                    activeOnly);
}

void Helper::CopyVoxelsInBox(const std::vector<Voxel>& source, std::vector<Voxel>& dest,
                             const TessarakBox& sourceBox, const TessarakBox& destBox, const TessarakPoint& srcSize,
                             const TessarakPoint& destSize, bool activeOnly) {
    // Arrays shorter than their sizes claim are not read or written past their end.
    if (source.size() < Count(srcSize) || dest.size() < Count(destSize)) return;
    const TessarakPoint& from = sourceBox.BottomLeftFront;
    const TessarakPoint& to = destBox.BottomLeftFront;
    for (int x = from.X; x <= sourceBox.TopRightBack.X; ++x)
        for (int y = from.Y; y <= sourceBox.TopRightBack.Y; ++y)
            for (int z = from.Z; z <= sourceBox.TopRightBack.Z; ++z) {
                // Only the low corner of `destBox` matters; the extent comes from the source box.
                // With low corners at X 2 and 5, source X 3 lands on 6.
                int dx = to.X + (x - from.X), dy = to.Y + (y - from.Y), dz = to.Z + (z - from.Z);
                if (!Inside(x, y, z, srcSize) || !Inside(dx, dy, dz, destSize)) continue;
                const Voxel& v = source[Index(x, y, z, srcSize)];
                // Inactive source voxels leave the destination voxel standing instead of erasing
                // it.
                if (activeOnly && !v.Active()) continue;
                dest[Index(dx, dy, dz, destSize)] = v;
            }
}

void Helper::RotateVoxelArrayX(std::vector<Voxel>& voxels, const TessarakPoint& s) {
    // In a grid of sizes (2, 3, 4), voxel (1, 2, 0) moves to (1, 3, 2) in one of sizes (2, 4, 3).
    // The - 1 keeps the mirrored axis within 0..size - 1.
    Remap(voxels, s, {s.X, s.Z, s.Y}, [&](int x, int y, int z) { return TessarakPoint(x, s.Z - 1 - z, y); });
}

void Helper::RotateVoxelArrayY(std::vector<Voxel>& voxels, const TessarakPoint& s) {
    Remap(voxels, s, {s.Z, s.Y, s.X}, [&](int x, int y, int z) { return TessarakPoint(z, y, s.X - 1 - x); });
}

void Helper::RotateVoxelArrayZ(std::vector<Voxel>& voxels, const TessarakPoint& s) {
    Remap(voxels, s, {s.Y, s.X, s.Z}, [&](int x, int y, int z) { return TessarakPoint(y, s.X - 1 - x, z); });
}

}  // namespace game
