// The survival yard from its scene: all ten waves come, each spawns its whole list before it ends
// (the slow vehicle waves too), the player's helper kills them, and after the tenth wave the
// result screen scores the run as the wave level.
#include <gtest/gtest.h>

#include "support/WidgetClicks.h"

#include <cmath>
#include <set>

#include "PlayerRifle.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Selectable.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/enemies/drone/FlyingObjectStatesController.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/helicopter/HelicopterSecondaryAttack.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/flow/ABTest_HordeModeManager.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/PointSystemManager.h"
#include "game/online/OnlineTypes.h"
#include "game/player/SmoothMouseLook.h"
#include "game/screens/ResultScreenController.h"
#include "game/weapons/PlayerWeapons.h"
#include "game/weapons/Weapon.h"
#include "enemies/EnemyRig.h"
#include "support/AnalyticsRecorder.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WaveModeScenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterFlowTypes(registry);
        game::RegisterOnlineTypes(registry);
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("Sniper1");
        Step(2);
        ASSERT_EQ(game::SceneManagement::Name(), "Sniper1");
        mode = engine::FindObjectOfType<game::ABTest_HordeModeManager>();
        ASSERT_NE(mode, nullptr);
        container = mode->enemyManagerObject->GetComponent<game::EnemyManager>();
        ASSERT_NE(container, nullptr);
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        rifle = Rifle();
        ASSERT_NE(rifle, nullptr);
    }
    /// The assault rifle, drawn as a player would, with the template's numbers and no spread.
    game::Weapon* Rifle() {
        game::Weapon* weapon = testing_support::DrawRifleLikeTheM4([this] { Settle(); });
        if (weapon) weapon->shotSpread = 0.0f;
        return weapon;
    }
    void Aim(const Vector3& target) {
        auto* look = GameObject::Find("FPS Camera")->GetComponent<game::SmoothMouseLook>();
        Vector3 d = target - GameObject::Find("Main Camera")->transform()->position();
        look->rotationX = std::atan2(d.x, d.z) * engine::Mathf::Rad2Deg;
        look->rotationY = std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)) * engine::Mathf::Rad2Deg;
        look->recoilX = look->recoilY = 0.0f;
    }
    /// The soldiers chase the player from anywhere in a wave; they are the rifle's targets.
    static bool Ground(const GameObject* g) { return g->GetComponent<game::Enemy>() != nullptr; }
    /// The nearest live soldier in the container.
    GameObject* RifleTarget() {
        GameObject* best = nullptr;
        float bestDistance = 1e9f;
        Vector3 at = player->transform()->position();
        for (engine::Transform* child : container->transform()->Children()) {
            GameObject* g = child->gameObject();
            auto* stats = g->GetComponent<game::Stats>();
            if (!engine::Object::IsAlive(g) || !Ground(g) || !stats || stats->Health() <= 0.0f) continue;
            float distance = (child->position() - at).magnitude();
            if (distance < bestDistance) best = g, bestDistance = distance;
        }
        return best;
    }
    /// The spider-bots (which wait for the player within their own short hearing) and the vehicles
    /// (tank, helicopter, drone) are hit through their damage intake: following flying or far
    /// targets with a scripted view is not what this road is about.
    void HitVehicles() {
        for (auto* stats : engine::FindObjectsOfType<game::Stats>())
            if (stats->transform()->IsChildOf(container->transform()) && !Ground(stats->gameObject()) &&
                stats->Health() > 0.0f)
                stats->Damage(200.0f, Vector3::forward(), stats->transform()->position());
    }
    /// One frame of the fight: the view on the nearest soldier and the trigger tapped.
    void Fight() {
        player->hitPoints = 100.0f;  // this road is about the waves, not about surviving them
        if (rifle->bulletsLeft < 2) rifle->bulletsLeft = rifle->bulletsPerClip;
        HitVehicles();
        GameObject* target = RifleTarget();
        if (target) Aim(target->transform()->position() + Vector3(0, 1.0f, 0));
        engine::Input::InjectMouseButton(0, target && (++frame / 5) % 2 == 0);
        Step();
    }

    game::ABTest_HordeModeManager* mode = nullptr;
    game::EnemyManager* container = nullptr;
    game::FPSPlayer* player = nullptr;
    game::Weapon* rifle = nullptr;
    int frame = 0;
    int rifleKills = 0;
};

TEST_F(WaveModeScenario, TenWavesSpawnInFullAreKilledAndTheResultScreenScoresTheRunAsTheWaveLevel) {
    testing_support::AnalyticsRecorder analytics;
    std::set<std::string> families;
    for (int wave = 0; wave < game::ABTest_HordeModeManager::kWaves; ++wave) {
        SCOPED_TRACE("wave " + std::to_string(wave + 1));
        ASSERT_TRUE(RunUntil([&] { return mode->currentWave == wave && mode->RunningRoutines("SpawnController") == 1; },
                             15.0f));
        int total = mode->wavesNumberOfTotalEnemies[static_cast<size_t>(wave)];
        // The player holds fire until the wave has spawned: it must not end while it spawns.
        // What is left of earlier waves (a tank's wiring parent outlives its body) is not new.
        std::set<int> before, spawned;
        for (engine::Transform* child : container->transform()->Children()) before.insert(child->gameObject()->GetInstanceID());
        ASSERT_TRUE(RunUntil(
            [&] {
                player->hitPoints = 100.0f;
                for (engine::Transform* child : container->transform()->Children()) {
                    if (before.count(child->gameObject()->GetInstanceID())) continue;
                    spawned.insert(child->gameObject()->GetInstanceID());
                    families.insert(child->gameObject()->name.substr(0, child->gameObject()->name.find("(Clone)")));
                }
                EXPECT_EQ(mode->currentWave, wave) << "the wave ended while it was spawning";
                return mode->WaveSpawned();
            },
            mode->wavesSpawnRate[static_cast<size_t>(wave)] * static_cast<float>(total + 2)));
        EXPECT_EQ(static_cast<int>(spawned.size()), total);
        engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        bool cleared = false;
        for (float t = 0; t < 30.0f && !cleared; t += 0.02f) {
            GameObject* target = RifleTarget();
            engine::Ref<game::Stats> aimed = target ? target->GetComponent<game::Stats>() : nullptr;
            int rounds = rifle->bulletsLeft;
            Fight();
            // A round left the clip in the frame the enemy's health ran out.
            if (target && rifle->bulletsLeft < rounds && (!aimed || aimed->Health() <= 0.0f)) ++rifleKills;
            cleared = mode->ListedEnemies() == 0 && mode->RunningRoutines("WaitForNewWave") == 1;
        }
        engine::Input::InjectMouseButton(0, false);
        ASSERT_TRUE(cleared) << "enemies left " << mode->ListedEnemies();
        if (wave == 0) {
            EXPECT_TRUE(RunUntil([&] { return mode->endWaveTxt && mode->endWaveTxt->text == "End of wave 1"; }, 4.0f));
        }
    }
    EXPECT_GT(rifleKills, 10) << "the rifle's rounds killed the soldiers";
    EXPECT_EQ(families, (std::set<std::string>{"BaseEnemy", "Spider", "Tank", "Drone", "NPC-Helicopter"}))
        << "every family fought";

    // After the tenth wave: the completion event, then 3 real seconds to the scoring as level 13.
    ASSERT_TRUE(RunUntil([&] { return !mode->isLevelTimeRunning; }, 10.0f));
    bool completed = false;
    for (auto& e : analytics.events) completed |= e.name == "LevelSniperCompleted";
    EXPECT_TRUE(completed) << testing::PrintToString(analytics.Names());
    auto* screen = engine::FindObjectOfType<game::ResultScreenController>();
    ASSERT_NE(screen, nullptr) << "the score scene was laid over the yard";
    RunFor(2.5f);
    EXPECT_FALSE(screen->parentCanvas->activeSelf()) << "the result waits 3 s";
    ASSERT_TRUE(RunUntil([&] { return screen->parentCanvas->activeSelf(); }, 3.0f));
    auto* score = game::Locator::Get<game::PointSystemManager>();
    ASSERT_NE(score, nullptr);
    EXPECT_EQ(score->currentLevel, 13);
    EXPECT_EQ(score->LevelFinishBonus, 10000);
    EXPECT_TRUE(score->levelEndTriggered);
    EXPECT_FALSE(log->Contains("ABTest_HordeModeManager")) << "the yard's wave data is complete";
}

TEST_F(WaveModeScenario, TheShotAtAWavesLastEnemyFliesInBulletTimeBehindTheBulletCamera) {
    ASSERT_TRUE(RunUntil([&] { return mode->currentWave == 0 && mode->WaveSpawned(); }, 30.0f));
    engine::Input::InjectMousePosition({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
    bool started = false;
    float slowest = 1.0f;
    for (int i = 0; i < 3000 && !started; ++i) {
        Fight();
        started = rifle->bulletTimeActive;
    }
    engine::Input::InjectMouseButton(0, false);
    ASSERT_TRUE(started) << "the rifle's hit on the last enemy became the special shot; enemies left "
                         << mode->ListedEnemies();
    GameObject* rig = rifle->bulletCamera.Alive();
    ASSERT_NE(rig, nullptr) << "the bullet camera rig was made from its template";
    EXPECT_TRUE(rig->activeInHierarchy()) << "and follows the round";
    ASSERT_GT(rig->transform()->childCount(), 0);
    EXPECT_NE(rig->transform()->GetChild(0)->gameObject()->GetComponent<engine::Camera>(), nullptr);
    EXPECT_NE(GameObject::Find("SpecialShotBullet(Clone)"), nullptr) << "the round it follows is seen";
    bool arrived = false, impact = false;
    for (int i = 0; i < 600 && !arrived; ++i) {
        slowest = std::min(slowest, engine::Time::timeScale());
        Step();
        impact = impact || GameObject::Find("ProjectileImpact(Clone)") != nullptr;
        arrived = !rig->activeInHierarchy();
    }
    ASSERT_TRUE(arrived) << "the round reached the enemy";
    EXPECT_LE(slowest, 10.0f * rifle->bulletTimeSpeed) << "time all but stopped while it flew, not the kill's 0.15";
    EXPECT_TRUE(impact || GameObject::Find("ProjectileImpact(Clone)")) << "it bursts where it lands";
    EXPECT_FALSE(rifle->bulletTimeActive);
    engine::Camera* view = engine::Camera::main();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->transform(), player->cameraTransform.Alive()) << "the player's own view is back";
    EXPECT_TRUE(RunUntil([&] { return engine::Time::timeScale() == 1.0f; }, 10.0f)) << "and time runs again";
    // The same last enemy (or the next wave's first) does not restart the flight on every shot.
    int flights = 0;
    for (int i = 0; i < 300; ++i) {
        bool before = rifle->bulletTimeActive;
        Fight();
        if (rifle->bulletTimeActive && !before) ++flights;
    }
    engine::Input::InjectMouseButton(0, false);
    EXPECT_LE(flights, 1) << "one special shot per last enemy";
}

// The shared templates cannot point at the yard's waypoints: a spawned drone and tank must still
// find a patrol route, and a helicopter killed after take-off must leave the bomb-run and search
// points it carried for the next one. Each family is spawned twice, the first shot down on the way.
TEST_F(WaveModeScenario, SpawnedVehiclesFindTheYardsRoutesWaveAfterWave) {
    struct Case {
        int wave;
        const char* family;
        const char* fault;
    };
    const Case cases[] = {
        {3, "Tank", "no waypoint to patrol"},
        {5, "Drone", "no patrol waypoint"},
        {7, "NPC-Helicopter", "\"EightAttackPoint\""},
    };
    mode->StopAllRoutines();  // the waves are driven by hand here
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        mode->currentWave = c.wave;
        for (int round = 0; round < 2; ++round) {
            mode->SpawnEnemy();
            engine::Transform* spawned = container->transform()->GetChild(container->transform()->childCount() - 1);
            ASSERT_EQ(spawned->gameObject()->name.rfind(c.family, 0), 0u) << spawned->gameObject()->name;
            engine::Ref<GameObject> vehicle = spawned->gameObject();
            // A tank's wiring parent outlives its body.
            auto flying = [&] {
                GameObject* g = vehicle.Alive();
                return g && (g->GetComponentInChildren<game::TankStateController>() ||
                             g->GetComponentInChildren<game::HelicopterStatesController>() ||
                             g->GetComponentInChildren<game::FlyingObjectStatesController>());
            };
            auto* flight = spawned->gameObject()->GetComponent<game::HelicopterMovement>();
            // Flying and patrolling long enough to ask for the route; a helicopter up and away.
            ASSERT_TRUE(RunUntil([&] { player->hitPoints = 100.0f; return !flight || flight->startMoving; }, 10.0f));
            RunFor(4.0f);
            if (auto* bombs = spawned->gameObject()->GetComponent<game::HelicopterSecondaryAttack>()) {
                EXPECT_EQ(bombs->eightMovementPoints.size(), 4u);
                bombs->StartAttack();
                Step();
            }
            EXPECT_FALSE(log->Contains(c.fault)) << "round " << round;
            if (round == 0) {
                for (int frame = 0; frame < 600 && flying(); ++frame) {
                    HitVehicles();
                    Step();
                }
                ASSERT_FALSE(flying()) << "the first one was shot down";
            }
        }
    }
}

class SurvivalEntryScenario : public testing_support::EnemyFixture {
protected:
    SurvivalEntryScenario() {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterFlowTypes(registry);
        game::RegisterOnlineTypes(registry);
    }
    void SetUp() override { engine::InstallSceneManagement(*engine); }
};

TEST_F(SurvivalEntryScenario, TheMapsSurvivalButtonLoadsTheYardBehindTheOverlayAndItsFirstWaveComes) {
    engine::SceneManager::LoadScene("LevelSelect");
    ASSERT_TRUE(RunUntil([] { return game::SceneManagement::Name() == "LevelSelect"; }, 2.0f));
    Step(3);
    GameObject* button = GameObject::Find("SurvivalButton");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(testing_support::ClickWidget(*engine, button));
    ASSERT_TRUE(RunUntil([] { return game::SceneManagement::Name() == "Sniper1"; }, 6.0f));
    Step(2);
    auto* mode = engine::FindObjectOfType<game::ABTest_HordeModeManager>();
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(RunUntil([&] { return mode->ListedEnemies() == 1; }, 12.0f)) << "the first wave's first enemy";
}

}  // namespace
