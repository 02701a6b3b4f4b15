#pragma once
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// A height field over the object's local X/Z plane, from the object's origin to `size`. Heights
/// are normalised (0..1, times size.y), stored row by row: index = z * resolution + x.
class TerrainCollider : public Collider {
    VANTREL_TYPE(TerrainCollider, Collider)

    TerrainCollider();

    /// Samples per side (at least 2). Changing it resets the heights to 0.
    int resolution() const { return resolutionValue; }
    void SetResolution(int value);
    /// Extent in X, maximum height in Y, extent in Z (local units).
    Vector3 size() const { return sizeValue; }
    void SetSize(const Vector3& value);

    /// Normalised height of one sample (0 when out of range).
    float GetHeight(int x, int z) const;
    /// A block of `width` x `length` samples starting at (xBase, zBase), row by row; samples
    /// outside the field read 0.
    std::vector<float> GetHeights(int xBase, int zBase, int width, int length) const;
    /// Writes such a block; values are clamped to 0..1 and samples outside the field are skipped.
    void SetHeights(int xBase, int zBase, int width, int length, const std::vector<float>& values);
    /// Height in world units of the surface under a world position (terrain space, no rotation).
    float SampleHeight(const Vector3& worldPosition) const;
    const std::vector<float>& heights() const { return heightValues; }

    Bounds bounds() const override;

    static void Describe(TypeBuilder<TerrainCollider>& type);

private:
    friend struct PhysicsAccess;
    int resolutionValue = 33;
    Vector3 sizeValue = {32.0f, 8.0f, 32.0f};
    std::vector<float> heightValues;
};

}  // namespace engine
