// The level balance: the downloaded percentages of the open level change its pickups, enemies and
// the player's speed once, before the enemies copy their values into their own start.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/flow/BalanceCentral.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/LevelBalanceManager.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/PlayerTypes.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/Stats.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace {

using engine::GameObject;
using game::LevelBalanceManager;

/// A level as the generators build it: the parents by name, a live enemy health, and values held
/// by objects that have not woken.
class LevelBalanceTest : public testing_support::EngineFixture {
protected:
    LevelBalanceTest() {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        game::RegisterEnemyTypes(engine::TypeRegistry::Instance());
        game::RegisterPlayerTypes(engine::TypeRegistry::Instance());
    }
    GameObject* Child(const char* parentName, const char* name, bool active) {
        // A parent is made on first use and found again after that, so "Enemy" and "Gun" end up
        // under the same "Enemies" object.
        GameObject* parent = GameObject::Find(parentName);
        if (!parent) parent = Make(parentName);
        GameObject* child = Make(name);
        child->transform()->SetParent(parent->transform(), false);
        child->SetActive(active);
        return child;
    }
    // Builds the level in an order that matters: the load first, since it clears the objects of
    // the case before, and the balance manager last, so that everything it changes already exists
    // with its scene values.
    void Level(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        ammo = Child("Ammo Pickups", "Ammo", false)->AddComponent<game::AmmoPickupC17>();
        ammo->ammoToAdd = 7;
        health = Child("Health Pickups", "Medkit", false)->AddComponent<game::HealthPickup>();
        health->healthToAdd = 25.0f;
        GameObject* enemy = Child("Enemies", "Enemy", true);
        // Switched off while the health is set, so the component does not wake with its default
        // maximum. Its start comes only with the Step() at the end, after the manager has been
        // added.
        enemy->SetActive(false);
        stats = enemy->AddComponent<game::Stats>();
        stats->maxHealth = 50.0f;
        enemy->SetActive(true);
        gun = Child("Enemies", "Gun", false)->AddComponent<game::EnemyWeapon>();
        gun->SetDamage(10.0f);
        walker = Child("FPS Player", "Body", false)->AddComponent<game::FPSRigidBodyWalker>();
        walker->walkSpeed = 4.0f;
        walker->sprintSpeed = 9.0f;
        Make("LevelBalance")->AddComponent<LevelBalanceManager>();
        Step();
    }
    void Settings() {
        GameObject* holder = Make("BalanceSettings");
        engine::Object::DontDestroyOnLoad(holder);  // as the first scene keeps it
        auto* central = holder->AddComponent<game::BalanceCentral>();
        // Worked through for the other fields: 50 health plus 10 % is 55, walking 4 plus 10 % is
        // 4.4, sprinting 9 plus 10 % is 9.9.
        central->level1_ammoDrops = 50.0f;
        central->level1_aiDamage = 15.0f;
        central->level1_aiHealthPoints = 10.0f;
        central->level1_healthPacks = -5.0f;
        central->level1_playerSpeed = 10.0f;
    }

    testing_support::TempScenes scenes{{"Level1", "LevelExt-1"}};
    game::AmmoPickupC17* ammo = nullptr;
    game::HealthPickup* health = nullptr;
    game::Stats* stats = nullptr;
    game::EnemyWeapon* gun = nullptr;
    game::FPSRigidBodyWalker* walker = nullptr;
};

TEST_F(LevelBalanceTest, TheOpenLevelsPercentagesApplyOnceBeforeTheEnemiesStart) {
    struct Case {
        const char* name;
        const char* scene;
        bool settings;
        int ammo;
        float health, maxHealth, damage, walk, sprint;
    } cases[] = {
        {"no settings: the scene's values", "Level1", false, 7, 25.0f, 50.0f, 10.0f, 4.0f, 9.0f},
        // 7 × 0.5 = 3.5 adds 3; 10 × 0.15 = 1.5 adds 1; 25 × -0.05 = -1.25 takes 1; speed unrounded.
        {"a balanced level", "Level1", true, 10, 24.0f, 55.0f, 11.0f, 4.4f, 9.9f},
        {"levels past six have no balance", "LevelExt-1", true, 7, 25.0f, 50.0f, 10.0f, 4.0f, 9.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made once and then reused, since the holder is carried over into the next scene.
        if (c.settings && !game::BalanceCentral::instance) Settings();
        Level(c.scene);
        // The extra frames would expose a repeated change: ammo raised a second time would go from
        // 10 to 15.
        Step(5);
        EXPECT_EQ(ammo->ammoToAdd, c.ammo);
        EXPECT_FLOAT_EQ(health->healthToAdd, c.health);
        EXPECT_FLOAT_EQ(stats->maxHealth, c.maxHealth);
        // Current health is copied from the maximum at the enemy's start, so 55 here proves that
        // the balance came first; the other way round it would have stayed at 50.
        EXPECT_FLOAT_EQ(stats->health, c.maxHealth) << "the enemy's health started from the balanced value";
        EXPECT_FLOAT_EQ(gun->damage(), c.damage);
        EXPECT_FLOAT_EQ(walker->walkSpeed, c.walk);
        EXPECT_FLOAT_EQ(walker->sprintSpeed, c.sprint);
    }
}

// Calls the static rule directly, so it needs neither a scene nor the fixture.
TEST(LevelBalanceRules, OnlyTheWholePartOfAShareCountsAndNonNumbersChangeNothing) {
    struct Case {
        float value, percent, expected;
    } cases[] = {
        {10.0f, 5.0f, 10.0f},    // 0.5 has no whole part
        {10.0f, -15.0f, 9.0f},   // toward zero
        {50.0f, 10.0f, 55.0f},
        {10.0f, std::numeric_limits<float>::quiet_NaN(), 10.0f},
        {10.0f, std::numeric_limits<float>::infinity(), 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        // A NaN that got through would fail here too, because NaN compares equal to nothing.
        EXPECT_FLOAT_EQ(LevelBalanceManager::WithWholeShare(c.value, c.percent), c.expected);
    }
}

}  // namespace
