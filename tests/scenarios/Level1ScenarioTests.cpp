// The first mission level with the real physics and navigation: an enemy notices the player,
// comes round the dividing wall, shoots him and is killed by his rifle; the container sees every
// enemy go; the runner makes for the goal instead and hurts the player there; the patrolling guard
// hears a shot and searches.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Finds.h"
#include "PlayerRifle.h"
#include "engine/scene/Prefab.h"
#include "engine/input/Screen.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/enemies/soldier/AI.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "game/player/SmoothMouseLook.h"
#include "game/weapons/BlockCurrency.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::EnemyState;

class Level1Scenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        // The level carries its HUD, launch object, end and score pieces.
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        // The levels carry the online services.
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("Level1");
        Step(2);
        container = engine::FindObjectOfType<game::EnemyManager>();
        ASSERT_NE(container, nullptr);
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        body = player->GetComponent<engine::Rigidbody>();
        Settle();  // the player's start-of-level reset
    }
    /// The level's rifle with the assault rifle template's numbers.
    game::Weapon* RifleLikeTheM4() { return testing_support::DrawRifleLikeTheM4([this] { Settle(); }); }
    /// Turns the view straight onto `target` (the look's smoothing follows within a frame or two).
    void Aim(const Vector3& target) {
        auto* look = GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        Vector3 d = target - GameObject::Find("Main Camera")->transform()->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        look->recoilX = look->recoilY = 0.0f;
    }
    game::Enemy* Soldier(const std::string& name) { return GameObject::Find(name)->GetComponent<game::Enemy>(); }
    void PlacePlayer(const Vector3& feet) {
        body->SetPosition(feet + Vector3(0, 1.1f, 0));
        body->SetVelocity(Vector3::zero());
    }

    game::EnemyManager* container = nullptr;
    game::FPSPlayer* player = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(Level1Scenario, AnEnemyComesRoundTheWallShootsThePlayerAndDiesIntoCubes) {
    ASSERT_EQ(container->Children(), 4)
        << "the soldiers and the runner; the spawner waits past the wall, the guard is not counted";
    game::Enemy* enemy = Soldier("Soldier1");
    EXPECT_FALSE(enemy->isFollowing) << "the level starts quiet: the player is out of hearing";
    PlacePlayer({-4, 0, -6});
    Step();
    ASSERT_TRUE(RunUntil([&] { return enemy->isFollowing; }, 2.0f)) << "the player walked into hearing; target " << (enemy->target.Alive() != nullptr) << " state "
        << static_cast<int>(enemy->state()) << " aggro " << enemy->RunningRoutines("SetFollowByDistance") << " player at "
        << player->transform()->position().z << " errors " << log->Count(engine::LogLevel::Error)
        << " first " << (log->Entries().empty() ? std::string() : log->Entries().front().text);

    // It walks on the mesh: it crosses the dividing wall's line only through a gap at its ends.
    Vector3 last = enemy->position();
    bool throughWall = false;
    bool hurt = RunUntil(
        [&] {
            Vector3 now = enemy->position();
            if ((last.z > 0.5f) != (now.z > 0.5f) && std::abs(now.x) < 11.0f) throughWall = true;
            last = now;
            return player->hitPoints < 100.0f;
        },
        30.0f);
    EXPECT_FALSE(throughWall);
    ASSERT_TRUE(hurt) << "the enemy reached the player and shot him; it is at " << enemy->position().x << ", "
                      << enemy->position().z;
    EXPECT_LT(enemy->position().z, 0.0f) << "it came round to the player's side";

    // The player fires back with his rifle, the view turned onto the enemy.
    int before = game::BlockCurrency::Balance();
    game::Weapon* rifle = RifleLikeTheM4();
    ASSERT_NE(rifle, nullptr);
    int rounds = rifle->bulletsLeft;
    // Mid-screen, clear of the HUD's buttons.
    engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    engine::Input::InjectMouseButton(0, true);
    int frame = 0;
    bool killed = RunUntil(
        [&] {
            Aim(enemy->position() + Vector3(0, 1.0f, 0));
            // Pressed and released in turn, as a player taps a rifle in single-shot mode.
            engine::Input::InjectMouseButton(0, (++frame / 5) % 2 == 0);
            return !enemy->stats()->Alive();
        },
        10.0f);
    engine::Input::InjectMouseButton(0, false);
    ASSERT_TRUE(killed) << rifle->gameObject()->name << " type " << static_cast<int>(rifle->type) << " ready " << rifle->gameObject()->activeInHierarchy() << "; the rifle's rounds killed it; " << rounds - rifle->bulletsLeft << " fired, health left "
                        << enemy->stats()->Health();
    EXPECT_LT(rifle->bulletsLeft, rounds);
    Step(2);
    // The runner goes its own way meanwhile and leaves the count at the goal.
    EXPECT_EQ(container->Children(), GameObject::Find("Runner1") ? 3 : 2);
    // The cubes fly out and fall; walking over them collects them.
    Vector3 burst = last;
    PlacePlayer({burst.x, 0, burst.z});
    RunFor(3.0f);
    EXPECT_GT(game::BlockCurrency::Balance(), before) << "the cube burst reached the balance";

    // Every other enemy dies too, and the container reports none left.
    for (const char* name : {"Soldier2", "Soldier3", "Runner1"})
        if (GameObject::Find(name)) Soldier(name)->stats()->Damage(1000.0f, Vector3::zero(), Vector3::zero());
    Step(3);
    EXPECT_EQ(container->Children(), 0);
}

TEST_F(Level1Scenario, TheRunnerMakesForTheGoalHurtsThePlayerThereAndLeavesTheCountWithoutCubes) {
    game::Enemy* runner = Soldier("Runner1");
    engine::GameObject* goal = GameObject::Find("Goal");
    ASSERT_TRUE(runner && goal);
    engine::Ref<GameObject> runnerObject(runner->gameObject());
    const float runnerDamage = static_cast<float>(static_cast<int>(runner->weapon()->damage()));
    const int enemies = container->Children();
    const int cubes = game::BlockCurrency::Balance();
    // The player waits at his start, out of the hunters' hearing; the runner needs no call.
    float nearest = 1000.0f, healthBefore = 0.0f;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (runnerObject.Alive()) {
                EXPECT_EQ(runner->target.Alive(), goal->transform()) << "it keeps the goal as its target";
                nearest = std::min(nearest, Vector3::Distance(runner->position(), goal->transform()->position()));
                healthBefore = player->hitPoints;
            }
            return !runnerObject.Alive();
        },
        60.0f))
        << "it reached the goal; closest " << nearest;
    EXPECT_LT(nearest, 3.0f) << "gone at the goal, not on the way";
    EXPECT_FLOAT_EQ(player->hitPoints, healthBefore - runnerDamage) << "its arrival hurt the player by its gun's damage";
    Step(2);
    EXPECT_EQ(container->Children(), enemies - 1) << "one enemy fewer to defeat";
    EXPECT_EQ(game::BlockCurrency::Balance(), cubes) << "no kill: no cube burst to collect";
}

TEST_F(Level1Scenario, TheGuardPatrolsItsWaypointsAndAShotSendsItSearching) {
    auto* guard = GameObject::Find("Guard")->GetComponent<game::AI>();
    Vector3 start = guard->transform()->position();
    RunFor(8.0f);
    EXPECT_GT((guard->transform()->position() - start).magnitude(), 5.0f) << "it walks its route";
    EXPECT_FALSE(guard->heardPlayer);
    // The player comes into the middle of its route and fires an audible shot.
    PlacePlayer({0, 0, 20});
    Step();
    auto* weapons = engine::FindObjectOfType<game::Weapon>();
    ASSERT_NE(weapons, nullptr);
    ASSERT_TRUE(RunUntil(
        [&] {
            weapons->shooting = true;  // the weapon clears it when it is not firing
            return guard->heardPlayer;
        },
        10.0f));
    EXPECT_GT(guard->attackRange, 100.0f) << "having heard the shot it looks much farther";
}

}  // namespace
