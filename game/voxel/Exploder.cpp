/*
 * Removes voxels around the component's position from the volumes in reach and throws them
 * outwards as particles. Explode picks volumes by root and distance, leaves the removal and value
 * filter to Volume::Explode, and passes the returned Batch to the particle system. Without a
 * particle system the voxels are removed all the same.
 */
#include "game/voxel/Exploder.h"

#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Finds.h"
#include "game/voxel/VoxelParticleSystem.h"

namespace game {

using engine::Vector3;

void Exploder::Describe(engine::TypeBuilder<Exploder>& t) {
    t.Field("Tag", &Exploder::Tag)
        .Field("ExplosionRadius", &Exploder::ExplosionRadius)
        .Field("ParticleVelocity", &Exploder::ParticleVelocity)
        .Field("ExplodeTarget", &Exploder::ExplodeTarget)
        .Field("ValueFilterOperation", &Exploder::ValueFilterOperation)
        .Field("ValueFilter", &Exploder::ValueFilter)
        .Method("Explode", static_cast<void (Exploder::*)()>(&Exploder::Explode));
}

void Exploder::Explode(const Vector3& additionalVelocity) {
    const Vector3 origin = transform()->position();
    engine::Transform* ownRoot = transform()->root();
    for (Volume* volume : engine::FindObjectsOfType<Volume>()) {
        // Volumes count as self when they share the topmost transform, so a volume elsewhere in
        // the same hierarchy is included.
        const bool sameRoot = volume->transform()->root() == ownRoot;
        if (ExplodeTarget == ExplodeTargets::AllButSelf && sameRoot) continue;
        if (ExplodeTarget == ExplodeTargets::SelfOnly && !sameRoot) continue;
        bool inReach = false;
        if (engine::BoxCollider* hitbox = volume->Hitbox.Alive())
            inReach = Vector3::Distance(origin, hitbox->bounds().ClosestPoint(origin)) <= ExplosionRadius;
        // Second chance for a volume without a hitbox or with one out of range: it is enough that
        // the position falls on a cell of its grid, active or not.
        if (!inReach) inReach = volume->GetVoxelAtWorldPosition(origin).has_value();
        if (!inReach) continue;
        Batch batch = volume->Explode(origin, ExplosionRadius, ValueFilter, ValueFilterOperation);
        VoxelParticleSystem* particles = VoxelParticleSystem::Instance();
        if (!batch.Voxels.empty() && particles) {
            const float speed = ParticleVelocity;
            particles->SpawnBatch(batch, [origin, speed, additionalVelocity](const Vector3& p) {
                // Distance sets the speed. With ParticleVelocity 2 the factor lies between 1 and
                // 3, so a particle 3 units away leaves at about 3 to 9 units per second, before
                // jitter and additionalVelocity.
                return (p + engine::Random::insideUnitSphere() - origin) * engine::Random::Range(speed - 1, speed + 1) +
                       additionalVelocity;
            });
        }
        batch.Dispose();
    }
}

}  // namespace game
