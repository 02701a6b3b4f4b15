#pragma once

namespace engine {
class GameObject;
}

namespace game {

/// What placing a group of snapshots made.
struct PlacedInSceneResults {
    engine::GameObject* parent = nullptr;
    /// Placed from their template.
    int objectsCreated = 0;
    /// Replaced by a placeholder.
    int objectsNotCreated = 0;
};

}  // namespace game
