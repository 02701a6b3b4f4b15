#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

/// Spawns copies of one enemy template at random child points, at most once per interval, for
/// as long as it lives. Copies become its children and are wired to the player like the level's
/// own enemies.
class AgentSpawner : public engine::MonoBehaviour {
    VANTREL_TYPE(AgentSpawner, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> agentPrefab;
    /// Seconds between spawns.
    float spawnInterval = 5.0f;
    /// Not read.
    float destroyDelay = 10.0f;
    /// Game time of the last spawn.
    float timeAtLastSpawn = 0.0f;
    std::vector<engine::Ref<engine::Transform>> spawnPoints;

    engine::Routine SpawnNewAgents();

    static void Describe(engine::TypeBuilder<AgentSpawner>& t);

private:
    void Start() override;
    void Spawn(engine::Transform* point);

    LogOnce missing;
};

}  // namespace game
