#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Moves the world back towards the origin when the player strays too far, so that positions keep
/// their precision.
class WorldRecenter : public engine::MonoBehaviour {
    VANTREL_TYPE(WorldRecenter, engine::MonoBehaviour)

    /// Metres from the origin in the horizontal plane.
    float threshold = 700.0f;
    bool refreshTerrain = true;
    /// Dissolve the player's prefab root at start.
    bool removePrefabRoot = true;
    /// Time of the last recentering.
    float worldRecenterTime = 0.0f;
    std::vector<engine::Ref<engine::Transform>> objects;

    static void Describe(engine::TypeBuilder<WorldRecenter>& t);

private:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
