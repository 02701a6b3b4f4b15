// The generated mission levels that mix in spider-bots, tanks and drones: each loads without an
// error, carries the families its description names inside its enemy container, and ends when
// every enemy of it has fallen; each carries ammunition and health the player can take; a flying
// enemy leaves no walkable island in the navigation mesh where it starts.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Finds.h"
#include "engine/video/VideoPlayer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/SceneManagement.h"
#include "engine/nav/NavMesh.h"
#include "game/enemies/drone/FlyingMovementController.h"
#include "game/enemies/drone/FlyingObjectDamaged.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/spawning/EnemyManager.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "game/enemies/tank/TankDamaged.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/online/OnlineTypes.h"
#include "engine/physics/Rigidbody.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "game/weapons/Stats.h"
#include "MissionFixture.h"

namespace {

using engine::GameObject;

class MissionLevelsScenario : public testing_support::MissionFixture {
protected:
    /// Loads `level`, lets the player land and kills every enemy; false when the level never ends.
    bool Clear(const std::string& level, game::EnemyCounter*& counter) {
        engine::SceneManager::LoadScene(level);
        if (!RunUntil([&] { return game::SceneManagement::Name() == level; }, 2.0f)) return false;
        Settle();
        auto* container = engine::FindObjectOfType<game::EnemyManager>();
        counter = engine::FindObjectOfType<game::EnemyCounter>();
        if (!container || !counter) return false;
        return RunUntil(
            [&] {
                ShootEveryEnemy(container);
                return counter->completed;
            },
            30.0f);
    }

    template <typename T>
    int Inside(game::EnemyManager* container) {
        int n = 0;
        for (T* c : engine::FindObjectsOfType<T>())
            if (c->transform()->IsChildOf(container->transform())) ++n;
        return n;
    }
    /// A squad a trap hides wakes when the player reaches the trap: he is put onto it.
    void WalkThroughTheTrap() {
        GameObject* trap = GameObject::Find("SquadTrap");
        GameObject* player = GameObject::FindWithTag("Player");
        if (!trap || !player) return;
        auto* body = player->GetComponent<engine::Rigidbody>();
        body->SetVelocity(engine::Vector3::zero());
        body->SetPosition(trap->transform()->position() + engine::Vector3(0, -0.4f, 0));
        RunUntil([&] { return GameObject::Find("SquadTrap") == nullptr; }, 2.0f);
    }
    /// Every enemy left takes a heavy hit through its damage intake.
    void ShootEveryEnemy(game::EnemyManager* container) {
        for (auto* stats : engine::FindObjectsOfType<game::Stats>())
            if (stats->transform()->IsChildOf(container->transform()))
                stats->Damage(1000.0f, engine::Vector3::forward(), stats->transform()->position());
        for (auto* soldier : engine::FindObjectsOfType<game::CharacterDamage>())
            if (soldier->transform()->IsChildOf(container->transform()))
                soldier->ApplyDamage(1000.0f, engine::Vector3::forward(), soldier->transform()->position());
    }
    std::string Errors() {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
};

TEST_F(MissionLevelsScenario, LevelsWithTheNewFamiliesLoadCleanlyAndEndWhenTheirEnemiesFall) {
    struct Case {
        const char* level;
        int spiders, tanks, drones;
    } cases[] = {
        {"Level2", 3, 1, 0},
        {"Level4", 2, 0, 0},
        {"Level6", 0, 1, 0},
        {"LevelExt-2", 0, 0, 1},
        {"LevelExt-6", 3, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        log->Clear();
        engine::SceneManager::LoadScene(c.level);
        ASSERT_TRUE(RunUntil([&] { return game::SceneManagement::Name() == c.level; }, 2.0f));
        Settle();
        EXPECT_EQ(Errors(), "");
        auto* container = engine::FindObjectOfType<game::EnemyManager>();
        auto* counter = engine::FindObjectOfType<game::EnemyCounter>();
        ASSERT_NE(container, nullptr);
        ASSERT_NE(counter, nullptr);
        WalkThroughTheTrap();
        EXPECT_EQ(Inside<game::SpiderbotController>(container), c.spiders);
        EXPECT_EQ(Inside<game::TankDamaged>(container), c.tanks);
        EXPECT_EQ(Inside<game::FlyingObjectDamaged>(container), c.drones);
        ASSERT_TRUE(RunUntil(
            [&] {
                ShootEveryEnemy(container);
                return counter->completed;
            },
            30.0f))
            << "enemies left " << container->Children();
    }
}

TEST_F(MissionLevelsScenario, WhereAHelicopterOrADroneStartsTheMeshKeepsNoWalkableTopAboveTheFloor) {
    // A flying hull baked into the mesh leaves a walkable island on its top: an agent that steps
    // onto it (the test bot chasing from below) can never leave it.
    const char* levels[] = {"Level5", "LevelExt-2", "LevelExt-3", "LevelExt-4", "LevelExt-5", "LevelExt-6"};
    for (const char* level : levels) {
        SCOPED_TRACE(level);
        engine::SceneManager::LoadScene(level);
        ASSERT_TRUE(RunUntil([&] { return game::SceneManagement::Name() == level; }, 2.0f));
        std::vector<engine::Transform*> flyers;
        for (auto* heli : engine::FindObjectsOfType<game::HelicopterMovement>()) flyers.push_back(heli->transform());
        for (auto* drone : engine::FindObjectsOfType<game::FlyingMovementController>())
            flyers.push_back(drone->transform());
        ASSERT_FALSE(flyers.empty());
        for (engine::Transform* flyer : flyers) {
            SCOPED_TRACE(flyer->gameObject()->name);
            // They take off straight up: the column over the start is where the hull stood.
            for (float y = 0.6f; y < 10.0f; y += 0.5f) {
                engine::NavMeshHit hit;
                engine::Vector3 probe{flyer->position().x, y, flyer->position().z};
                bool found = engine::NavMesh::SamplePosition(probe, hit, 0.4f, engine::NavMesh::AllAreas);
                EXPECT_FALSE(found) << "a walkable top at " << hit.position.y;
            }
        }
    }
}

TEST_F(MissionLevelsScenario, LevelSixEndsThroughItsCinematicAndTheResultFollowsTheVideo) {
    game::EnemyCounter* counter = nullptr;
    ASSERT_TRUE(Clear("Level6", counter));
    log->Clear();  // the helper's hits are logged by enemies without a damage text
    GameObject* cinematic = GameObject::Find("Cinematic");
    ASSERT_NE(cinematic, nullptr) << "the video's object is shown at the level end";
    auto* score = engine::FindObjectOfType<game::PointSystemManager>();
    ASSERT_NE(score, nullptr);
    EXPECT_FALSE(counter->IsInvoking("StartResultScreen")) << "the video, not a timer, leads on";
    RunFor(3.0f);
    EXPECT_FALSE(score->levelEndTriggered);
    RunFor(4.0f);
    EXPECT_TRUE(score->levelEndTriggered) << "the 6 s clip ended and the result started";
    EXPECT_FALSE(cinematic->activeSelf());
    EXPECT_EQ(Errors(), "");
}

TEST_F(MissionLevelsScenario, EveryLevelCarriesAmmunitionForCarriedGunsBesideTheStartAndHealth) {
    const char* levels[] = {"Level1",     "Level2",     "Level3",     "Level4",     "Level5",     "Level6",
                            "LevelExt-1", "LevelExt-2", "LevelExt-3", "LevelExt-4", "LevelExt-5", "LevelExt-6"};
    for (const char* level : levels) {
        SCOPED_TRACE(level);
        log->Clear();
        engine::SceneManager::LoadScene(level);
        ASSERT_TRUE(RunUntil([&] { return game::SceneManagement::Name() == level; }, 2.0f));
        Settle();
        EXPECT_EQ(Errors(), "");
        GameObject* player = GameObject::FindWithTag("Player");
        auto* weapons = engine::FindObjectOfType<game::PlayerWeapons>();
        ASSERT_NE(player, nullptr);
        ASSERT_NE(weapons, nullptr);
        EXPECT_FALSE(engine::FindObjectsOfType<game::HealthPickup>().empty());
        auto ammo = engine::FindObjectsOfType<game::AmmoPickupC17>();
        ASSERT_GE(ammo.size(), 4u) << "spread over the arena, not one box";
        game::AmmoPickupC17* nearest = nullptr;
        float best = 1e9f;
        for (auto* pickup : ammo) {
            // Rounds for a gun the player does not carry would only be banked.
            EXPECT_NE((*weapons)[pickup->weaponID], nullptr) << pickup->gameObject()->name;
            float d = engine::Vector3::Distance(pickup->transform()->position(), player->transform()->position());
            if (d < best) best = d, nearest = pickup;
        }
        EXPECT_LT(best, 10.0f) << "within the test bot's pickup reach of the start";
        game::Weapon* gun = (*weapons)[nearest->weaponID];
        ASSERT_NE(gun, nullptr);
        gun->ammo = 0;
        const int rounds = nearest->ammoToAdd;
        auto* body = player->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        body->SetVelocity(engine::Vector3::zero());
        body->SetPosition(nearest->transform()->position() + engine::Vector3(0, 1.0f, 0));
        RunFor(0.5f);
        EXPECT_FALSE(engine::Object::IsAlive(nearest)) << "walking onto it takes it";
        EXPECT_EQ(gun->ammo, rounds);
        EXPECT_EQ(Errors(), "");
    }
}

}  // namespace
