#include <algorithm>
#include <cmath>

#include "engine/math/Random.h"
#include "game/voxel/Frame.h"
#include "game/voxel/Volume.h"
#include "game/voxel/VoxelParticleSystem.h"

namespace game {

using engine::Vector3;

Batch::Batch(Volume* volume, int capacity) : VoxelObject(volume) { Voxels.reserve(static_cast<std::size_t>(std::max(capacity, 0))); }

namespace {

std::uint8_t TintChannel(std::uint8_t c, float t) {
    float v = std::clamp(c / 255.0f * t, 0.0f, 1.0f);
    return static_cast<std::uint8_t>(v * 255.0f);
}

}  // namespace

engine::Color32 Volume::TintedColor(const engine::Color32& c, const engine::Color& tint) {
    return engine::Color32(TintChannel(c.r, tint.r), TintChannel(c.g, tint.g), TintChannel(c.b, tint.b), TintChannel(c.a, tint.a));
}

bool Volume::FilterExplosion(std::uint8_t value, int filter, ExplodeValueFilterOperation op) {
    switch (op) {
        case ExplodeValueFilterOperation::LessThan: return value < filter;
        case ExplodeValueFilterOperation::LessThanOrEqualTo: return value <= filter;
        case ExplodeValueFilterOperation::EqualTo: return value == filter;
        case ExplodeValueFilterOperation::GreaterThanOrEqualTo: return value >= filter;
        case ExplodeValueFilterOperation::GreaterThan: return value > filter;
    }
    return false;
}

Batch Volume::Explode(const Vector3& position, float radius, int valueFilter, ExplodeValueFilterOperation op) {
    Batch batch(this);
    Frame* frame = GetCurrentFrame();
    const float s = VoxelSize;
    if (!frame || !(s > 0) || !(radius >= 0) || !std::isfinite(radius)) return batch;
    const engine::Color tint = Tint();
    engine::Transform* t = transform();
    // The pivot goes through the volume's scale as well as its rotation, so scaled models are hit
    // where they are drawn.
    const Vector3 centre = t->worldToLocalMatrix().MultiplyPoint3x4(position + t->TransformVector(Pivot));
    const engine::Matrix4x4 toWorld = t->localToWorldMatrix();
    const float step = s * 0.5f;
    // Whole steps counted once: float accumulation would drift at the far end.
    const float wholeSteps = std::floor(2 * radius / step + 1e-4f);
    const int steps = wholeSteps < 1e9f ? static_cast<int>(wholeSteps) : 1000000000;
    // Only steps that can land in the model are sampled: a position truncates to a voxel when it
    // lies in (-1, size) voxels. The range is widened by two steps and every sample is still
    // tested, so the clipped loop hides exactly what the whole cube would.
    const int sizes[3] = {frame->XSize, frame->YSize, frame->ZSize};
    int lo[3], hi[3];
    for (int axis = 0; axis < 3; ++axis) {
        const double start = static_cast<double>(centre[axis]) - radius;
        const double first = std::floor((-s - start) / step) - 2;
        const double last = std::ceil((static_cast<double>(sizes[axis]) * s - start) / step) + 2;
        lo[axis] = static_cast<int>(std::clamp(first, 0.0, static_cast<double>(steps) + 1));
        hi[axis] = static_cast<int>(std::clamp(last, -1.0, static_cast<double>(steps)));
    }
    for (int a = lo[0]; a <= hi[0]; ++a)
        for (int b = lo[1]; b <= hi[1]; ++b)
            for (int c = lo[2]; c <= hi[2]; ++c) {
                Vector3 p = centre - Vector3(radius, radius, radius) + Vector3(float(a), float(b), float(c)) * step;
                if (Vector3::Distance(p, centre) > radius) continue;
                TessarakPoint ap(p / s);
                std::optional<Voxel> v = frame->GetVoxelAtArrayPosition(ap.X, ap.Y, ap.Z);
                if (!v || !v->Active() || !FilterExplosion(v->Value, valueFilter, op)) continue;
                Voxel removed = *v;
                removed.Color = TintedColor(removed.Color, tint);
                batch.Add(removed, ap, toWorld.MultiplyPoint3x4(p - Pivot));
                frame->SetVoxelStateAtArrayPosition(ap, VoxelState::Hidden);
            }
    return batch;
}

void Volume::Destruct(float particleVelocity, bool actuallyDestroyVoxels) {
    Frame* frame = GetCurrentFrame();
    if (!frame) return;
    const engine::Color tint = Tint();
    const float s = VoxelSize;
    engine::Transform* t = transform();
    destructBatch.VoxelObject = this;
    for (int x = 0; x < frame->XSize; ++x)
        for (int y = 0; y < frame->YSize; ++y)
            for (int z = 0; z < frame->ZSize; ++z) {
                std::optional<Voxel> v = frame->GetVoxelAtArrayPosition(x, y, z);
                if (!v || !v->Active()) continue;
                Voxel removed = *v;
                removed.Color = TintedColor(removed.Color, tint);
                Vector3 centre = t->TransformPoint(-Pivot + Vector3(x * s + s / 2, y * s + s / 2, z * s + s / 2));
                destructBatch.Add(removed, x, y, z, centre);
                // Only the state changes: writing the tinted colour back would darken the model
                // again with every destruct and rebuild.
                if (actuallyDestroyVoxels) frame->SetVoxelStateAtArrayPosition(x, y, z, VoxelState::Hidden);
            }
    VoxelParticleSystem* particles = VoxelParticleSystem::Instance();
    if (!destructBatch.Voxels.empty() && particles) {
        const Vector3 origin = t->position();
        particles->SpawnBatch(destructBatch, [origin, particleVelocity](const Vector3& p) {
            return (p - origin).normalized() * engine::Random::Range(0.0f, 2 * particleVelocity);
        });
    }
    destructBatch.Clear();
}

}  // namespace game
