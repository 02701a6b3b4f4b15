#pragma once

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class FPSPlayer;
class FPSRigidBodyWalker;

/// Who a collider belongs to, seen from the level's volumes.
struct PlayerParts {
    /// The player whose hierarchy holds `collider`: the player's own objects and body, his lean
    /// collider and the camera rig that carries the weapons. nullptr for anything else.
    static FPSPlayer* Owner(const engine::Collider* collider);
    /// The player object as the volumes find it: through the main camera's kick, else the
    /// player of the service locator.
    static engine::GameObject* PlayerObject();
    /// The walker on a player object, or nullptr.
    static FPSRigidBodyWalker* WalkerOf(const engine::GameObject* player);
};

}  // namespace game
