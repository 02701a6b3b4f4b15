#pragma once
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Volume;

/// What the constructor and destructor effects share: where a target's voxels sit in the world, and
/// the stepping of the sphere that grows by one voxel per step.
class BuildUpEffect {
public:
    /// The world centre of a voxel of the target volume.
    struct Geometry {
        engine::Vector3 origin;
        engine::Vector3 stepX, stepY, stepZ;
        engine::Vector3 Centre(int x, int y, int z) const {
            return origin + stepX * float(x) + stepY * float(y) + stepZ * float(z);
        }
    };
    /// The origin turns with the effect's rotation, the steps with the target's.
    static Geometry GeometryFor(const Volume& target, const engine::Transform& effect);

    /// One frame: every `stepDelay` seconds the radius grows by a voxel and `step` runs; once the
    /// radius reaches `stopRadius` the effect switches its own object off.
    static void Advance(engine::MonoBehaviour& effect, const Volume& target, float stepDelay, float stopRadius,
                        float& currentTime, float& radius, const std::function<void()>& step);
};

}  // namespace game
