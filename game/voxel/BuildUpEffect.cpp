/*
 * Shared helpers for effects that work through a volume voxel by voxel: one derives the grid's
 * origin and its step vectors, the other drives a timed, growing radius.
 */
#include "game/voxel/BuildUpEffect.h"

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/voxel/Volume.h"

namespace game {

using engine::Vector3;

BuildUpEffect::Geometry BuildUpEffect::GeometryFor(const Volume& target, const engine::Transform& effect) {
    const float s = target.VoxelSize;
    const engine::Quaternion rotation = target.transform()->rotation();
    Geometry g;
    // The half-voxel offset moves the origin from a voxel's corner to its centre.
    g.origin = target.transform()->position() + effect.rotation() * (-target.Pivot + Vector3(s / 2, s / 2, s / 2));
    g.stepX = rotation * Vector3(s, 0, 0);
    g.stepY = rotation * Vector3(0, s, 0);
    g.stepZ = rotation * Vector3(0, 0, s);
    return g;
}

// The caller owns `currentTime` and `radius` and must keep them between frames. At most one step
// runs per call, however long the frame was.
void BuildUpEffect::Advance(engine::MonoBehaviour& effect, const Volume& target, float stepDelay, float stopRadius,
                            float& currentTime, float& radius, const std::function<void()>& step) {
    currentTime += engine::Time::deltaTime();
    if (currentTime < stepDelay) return;
    currentTime = 0.0f;
    // Grows before `step` runs, so the callback already sees the new radius. The last step still
    // runs before the object is switched off.
    radius += target.VoxelSize;
    step();
    if (radius >= stopRadius) effect.gameObject()->SetActive(false);
}

}  // namespace game
