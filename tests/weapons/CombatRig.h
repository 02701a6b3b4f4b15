#pragma once
// Test rig of the damage intake, the blasts and the cube currency: enemies, props and the
// stand-ins for the services above the player.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/Locator.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/CubePickup.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/IDifficultyService.h"
#include "game/weapons/IEnemyBlockScore.h"
#include "game/weapons/ISightRange.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/Stats.h"
#include "player/PlayerRig.h"

namespace testing_support {

/// Stand-in for the difficulty service.
class FakeDifficulty : public engine::MonoBehaviour, public game::IDifficultyService {
    VANTREL_TYPE(FakeDifficulty, engine::MonoBehaviour)

    float current = 1.0f, previous = 1.0f;
    float GetDifficulty() override { return current; }
    float GetPreviousDifficulty() override { return previous; }

private:
    void Awake() override { game::IDifficultyService::Offer(this); }
};

/// Stand-in for the level's score keeper.
class FakeScore : public engine::MonoBehaviour, public game::IEnemyBlockScore {
    VANTREL_TYPE(FakeScore, engine::MonoBehaviour)

    int blocks = 0;
    void SetEnemyBlockPoints() override { ++blocks; }

private:
    void Awake() override { game::Locator::Add(this); }
};

/// Stand-in for the legacy soldier's brain.
class FakeSight : public engine::MonoBehaviour, public game::ISightRange {
    VANTREL_TYPE(FakeSight, engine::MonoBehaviour)

    float range = 10.0f;
    float AttackRange() const override { return range; }
    void SetAttackRange(float r) override { range = r; }
};

/// A headless level with physics, the locator and helpers that build enemies and props.
class CombatFixture : public PlayerFixture {
protected:
    CombatFixture() {
        auto& registry = engine::TypeRegistry::Instance();
        registry.Register<FakeDifficulty>();
        registry.Register<FakeScore>();
        registry.Register<FakeSight>();
    }

    /// The locator, unless a player built one already.
    void Services() {
        if (!GameObject::Find("Locator")) Make("Locator")->AddComponent<game::Locator>();
    }
    /// An enemy body on layer 13: a 1 m box with its health.
    game::Stats* Enemy(const std::string& name, const Vector3& at, float health = 1000.0f) {
        GameObject* g = Box(name, at, {1, 1, 1}, game::kEnemyLayer);
        auto* stats = g->AddComponent<game::Stats>();
        stats->maxHealth = health;
        return stats;
    }
    /// A legacy soldier on layer 13 with a skinned body.
    game::CharacterDamage* Soldier(const std::string& name, const Vector3& at, float hitPoints = 100.0f) {
        GameObject* g = Box(name, at, {1, 1, 1}, game::kEnemyLayer);
        g->tag = "Enemy";
        GameObject* skin = rig_detail::ChildObject(g, "Skin");
        skin->AddComponent<engine::SkinnedMeshRenderer>();
        auto* soldier = g->AddComponent<game::CharacterDamage>();
        soldier->hitPoints = hitPoints;
        return soldier;
    }
    /// A barrel with its own health on layer 19.
    game::ExplosiveObject* Barrel(const std::string& name, const Vector3& at, float health = 10.0f) {
        GameObject* g = Box(name, at, {0.6f, 1, 0.6f}, game::kPropBlastLayer);
        g->AddComponent<engine::MeshRenderer>();
        auto* audio = g->AddComponent<engine::AudioSource>();
        audio->playOnAwake = false;
        audio->clip = engine::AudioClip::CreateSeconds(name + " boom", 0.5f);
        auto* stats = g->AddComponent<game::Stats>();
        stats->maxHealth = health;
        auto* barrel = g->AddComponent<game::ExplosiveObject>();
        barrel->stats = stats;
        return barrel;
    }
    /// A mine body on layer 19 with its trigger sphere of `triggerRadius` on a child.
    game::MineExplosion* Mine(const std::string& name, const Vector3& at, float triggerRadius = 2.0f) {
        GameObject* g = Box(name, at, {0.5f, 0.2f, 0.5f}, game::kPropBlastLayer);
        g->AddComponent<engine::MeshRenderer>();
        g->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* mine = g->AddComponent<game::MineExplosion>();
        mine->explosionFX = engine::AudioClip::CreateSeconds(name + " boom", 0.5f);
        mine->beepFx = engine::AudioClip::CreateSeconds(name + " beep", 0.1f);
        mine->initPosMask = 0;
        GameObject* sphereObj = rig_detail::ChildObject(g, "Radius");
        sphereObj->layer = 2;
        auto* sphere = sphereObj->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(triggerRadius);
        sphere->SetIsTrigger(true);
        sphereObj->AddComponent<game::MineExplosion>()->isRadiusCollider = true;
        return mine;
    }
    /// A cube manager with `pooled` inactive cubes under its pool parent and a cube template.
    game::CubePickupManager* Cubes(int pooled) {
        Services();
        GameObject* poolObj = Make("CubePool");
        for (int i = 0; i < pooled; ++i) CubeObject("PooledCube", poolObj, false);
        GameObject* g = GameObject::Create("CubePickupManager");
        g->SetActiveSilently(false);
        g->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* manager = g->AddComponent<game::CubePickupManager>();
        manager->poolTransform = poolObj->transform();
        manager->CubePrefab = cubeTemplate = CubeObject("CubeTemplate", nullptr, false);
        g->SetActive(true);
        return manager;
    }
    static GameObject* CubeObject(const std::string& name, GameObject* parent, bool active) {
        GameObject* g = parent ? rig_detail::ChildObject(parent, name, active) : GameObject::Create(name);
        g->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});
        g->AddComponent<engine::MeshRenderer>();
        g->AddComponent<engine::BoxCollider>();
        g->AddComponent<engine::Rigidbody>();
        g->AddComponent<game::CubePickup>();
        g->SetActive(active);
        return g;
    }
    /// Active cubes under the manager's pool.
    static int ActiveCubes(game::CubePickupManager* m) {
        int n = 0;
        for (auto& c : m->pool)
            if (c && c->gameObject()->activeSelf()) ++n;
        return n;
    }

    GameObject* cubeTemplate = nullptr;
};

}  // namespace testing_support
