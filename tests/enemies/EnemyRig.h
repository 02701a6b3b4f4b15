#pragma once
// Test rig of the enemies: the player's rig with navigation, a floor with a navigation mesh, and
// navigation-mesh enemies built from code the way the level's templates build them.
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshRenderer.h"
#include "game/enemies/base/Enemy.h"
#include "game/enemies/base/EnemyStateMachine.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/Stats.h"
#include "weapons/CombatRig.h"

namespace testing_support {

struct EnemyParts {
    engine::GameObject* object = nullptr;
    game::Enemy* enemy = nullptr;
    game::EnemyStateMachine* machine = nullptr;
    game::EnemyWeapon* weapon = nullptr;
    game::Stats* stats = nullptr;
    engine::NavMeshAgent* agent = nullptr;
    engine::MeshRenderer* body = nullptr;
};

class EnemyFixture : public CombatFixture {
protected:
    EnemyFixture() {
        game::RegisterEnemyTypes(engine::TypeRegistry::Instance());
        engine::InstallNavigation(*engine);
    }

    /// A fresh engine with navigation, for tests that run several levels.
    void Restart() {
        RestartEngine();
        engine::InstallNavigation(*engine);
    }
    /// A walkable floor (100 × 100 around the origin) with its navigation source.
    void Floor(float half = 50.0f) {
        GameObject* floor = Box("Floor", {0, -0.5f, 0}, {2 * half, 1, 2 * half});
        auto* surface = floor->AddComponent<engine::NavMeshSurface>();
        surface->size = {2 * half, 1, 2 * half};
    }
    /// A wall that blocks sight and is carved out of the navigation mesh.
    GameObject* Wall(const std::string& name, const Vector3& center, const Vector3& size) {
        GameObject* wall = Box(name, center, size);
        auto* carve = wall->AddComponent<engine::NavMeshSurface>();
        carve->size = size;
        carve->walkable = false;
        return wall;
    }
    void BuildNavigation() { ASSERT_TRUE(engine::NavMeshSystem::Find()->Build(Scene())); }

    /// The container (with the locator's player) and its enemy children are wired by its Start.
    game::EnemyManager* Container() {
        if (!container.Alive()) container = Make("Enemies")->AddComponent<game::EnemyManager>();
        return container.Alive();
    }

    EnemyParts MakeEnemy(const Vector3& feet, bool underContainer = true) {
        EnemyParts p;
        p.object = Make("Enemy");
        // Woken once wired, as a loaded template is: the enemy subscribes to its health when enabled.
        p.object->SetActive(false);
        p.object->tag = "Enemy";
        p.object->layer = game::kEnemyLayer;
        if (underContainer) p.object->transform()->SetParent(Container()->transform(), false);
        p.object->transform()->SetPosition(feet);
        auto* capsule = p.object->AddComponent<engine::CapsuleCollider>();
        capsule->SetCenter({0, 1, 0});
        p.agent = p.object->AddComponent<engine::NavMeshAgent>();
        p.agent->speed = 6.0f;
        p.agent->acceleration = 20.0f;
        p.stats = p.object->AddComponent<game::Stats>();
        p.stats->maxHealth = 50.0f;
        GameObject* eye = rig_detail::ChildObject(p.object, "Eye");
        eye->transform()->SetLocalPosition({0, 1.7f, 0});
        p.body = rig_detail::Child<engine::MeshRenderer>(p.object, "Body");
        p.enemy = p.object->AddComponent<game::Enemy>();
        p.machine = p.object->AddComponent<game::EnemyStateMachine>();
        p.weapon = p.object->AddComponent<game::EnemyWeapon>();
        p.machine->enemy = p.enemy;
        p.weapon->dependencies.enemy = p.enemy;
        game::BaseEnemy::Dependencies& d = p.enemy->dependencies();
        d.eyePoint = eye->transform();
        d.navigation = p.agent;
        d.stats = p.stats;
        d.weapon = p.weapon;
        d.stateMachine = p.machine;
        d.renderer = p.body;
        p.object->SetActive(true);
        p.agent->speed = p.enemy->walk();
        return p;
    }

    engine::Ref<game::EnemyManager> container;
};

}  // namespace testing_support
