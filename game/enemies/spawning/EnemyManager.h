#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/enemies/spawning/IKillStreakCounter.h"

namespace game {

class CubePickupManager;
class Enemy;
class FPSPlayer;

/// The level's enemy container: every live enemy is a child of its object, so the number of
/// children is the number of enemies left. It hands each navigation-mesh enemy its manager, its
/// target (the player) and the target's bounds.
class EnemyManager : public engine::MonoBehaviour {
    VANTREL_TYPE(EnemyManager, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    /// The level's kill-streak counter (a component implementing IKillStreakCounter); may be empty.
    engine::Ref<engine::Component> killstreakCounter;
    std::vector<engine::Ref<Enemy>> enemies;
    engine::Ref<CubePickupManager> cubeManager;

    /// Child objects of the container; a spawner child counts the enemies it made instead of itself.
    int Children() const;
    /// The i-th enemy child's transform; nullptr out of range.
    engine::Transform* Item(int i) const;
    std::vector<engine::Ref<Enemy>>& Enemies() { return enemies; }
    CubePickupManager* CubeManager() const;
    IKillStreakCounter* KillStreak() const;

    /// Takes the cube pickup manager from the locator and keeps it.
    void FindCubeManager();
    /// Every Enemy in the container's active children (any depth, the container included).
    void FindEnemies();
    /// Wires every enemy not yet set to this manager and the player.
    void SetEnemies();
    /// Wires one enemy (a spawned copy) whether or not it is listed.
    void SetEnemy(Enemy* enemy);

    static void Describe(engine::TypeBuilder<EnemyManager>& t);

private:
    void Awake() override;
    void Start() override;
    std::vector<engine::Transform*> EnemyChildren() const;
};

}  // namespace game
