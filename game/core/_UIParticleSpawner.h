#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Spawns copies of interface particles at set times after its first frame, at most one per frame
/// and in list order, each destroyed after its own lifetime. The lists run in parallel by index.
class _UIParticleSpawner : public engine::MonoBehaviour {
    VANTREL_TYPE(_UIParticleSpawner, engine::MonoBehaviour)

    /// Objects to copy.
    std::vector<engine::Ref<engine::GameObject>> particleList;
    /// The copies made.
    std::vector<engine::Ref<engine::GameObject>> particleInternalList;
    /// Seconds from the first frame.
    std::vector<float> particleSpawnTime;
    /// Seconds each copy lives.
    std::vector<float> particleDestroyTime;
    std::vector<engine::Ref<engine::Transform>> customPositions;
    /// Next entry to spawn.
    int currentObj = 0;
    /// Seconds since the first frame.
    float timer = 0.0f;

    static void Describe(engine::TypeBuilder<_UIParticleSpawner>& t);

private:
    void Start() override;
    engine::Routine SpawnParticles();
    /// False once the spawning must stop.
    bool Step();
};

}  // namespace game
