#pragma once
#include <vector>

#include "game/voxel/Voxel.h"

namespace game {

/// Box copies and whole-array rotations of voxel grids (x fastest, z slowest).
class Helper {
public:
    /// Copies the region both grids share, at the same coordinates.
    static void CopyVoxelsInBox(const std::vector<Voxel>& source, std::vector<Voxel>& dest,
                                const TessarakPoint& srcSize, const TessarakPoint& destSize, bool activeOnly);
    /// Copies the source box to the destination starting at destBox's first corner; records whose
    /// source or destination lies outside its grid are skipped. Source and destination may be one array.
    static void CopyVoxelsInBox(const std::vector<Voxel>& source, std::vector<Voxel>& dest,
                                const TessarakBox& sourceBox, const TessarakBox& destBox,
                                const TessarakPoint& srcSize, const TessarakPoint& destSize, bool activeOnly);
    /// Replace the array with a rotated one: X gives sizes (X, Z, Y), Y gives (Z, Y, X), Z gives (Y, X, Z).
    static void RotateVoxelArrayX(std::vector<Voxel>& voxels, const TessarakPoint& srcSize);
    static void RotateVoxelArrayY(std::vector<Voxel>& voxels, const TessarakPoint& srcSize);
    static void RotateVoxelArrayZ(std::vector<Voxel>& voxels, const TessarakPoint& srcSize);
};

}  // namespace game
