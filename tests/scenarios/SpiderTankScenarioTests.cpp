// The second arena with the real physics and navigation: a spider-bot chases the player and its
// blast hurts him by distance; the tank's shells fly a ballistic arc and hurt him; pausing still
// stops time with a live tank.
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/ui/Graphic.h"

#include <cmath>

#include <vector>

#include "engine/math/Mathf.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Finds.h"
#include "engine/scene/SceneManager.h"
#include "game/flow/FlowTypes.h"
#include "game/online/OnlineTypes.h"
#include "engine/time/Time.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/enemies/tank/proyectileController.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using AIStates = game::TankStateController::AIStates;

class Level2Scenario : public testing_support::EnemyFixture {
protected:
    void SetUp() override {
        // The arena's player carries the game's HUD and the level end.
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        // The levels carry the online services.
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        engine::InstallSceneManagement(*engine);
        engine::SceneManager::LoadScene("Level2");
        Step(2);
        player = engine::FindObjectOfType<game::FPSPlayer>();
        ASSERT_NE(player, nullptr);
        body = player->GetComponent<engine::Rigidbody>();
        tank = engine::FindObjectOfType<game::TankStateController>();
        ASSERT_NE(tank, nullptr);
        Settle();  // the player's start-of-level reset
    }
    void PlacePlayer(const Vector3& feet) {
        body->SetPosition(feet + Vector3(0, 1.1f, 0));
        body->SetVelocity(Vector3::zero());
    }
    /// The player on open ground 12 m beside the tank, inside its fire range.
    void BesideTheTank() {
        Vector3 at = tank->transform()->position();
        PlacePlayer({at.x > 0 ? at.x - 12 : at.x + 12, 0, at.z});
    }

    game::FPSPlayer* player = nullptr;
    engine::Rigidbody* body = nullptr;
    game::TankStateController* tank = nullptr;
};

TEST_F(Level2Scenario, ASpiderBotChasesThePlayerAndItsBlastHurtsHimByDistance) {
    auto* spider = GameObject::Find("Spider3")->GetComponent<game::SpiderbotController>();
    auto* explosive = spider->GetComponent<game::ExplosiveObject>();
    Vector3 start = spider->transform()->position();
    PlacePlayer(start + Vector3(0, 0, -3.5f));
    float health = player->hitPoints;
    ASSERT_TRUE(RunUntil([&] { return spider->spiderState == game::SpiderbotController::SpiderState::Chase; }, 1.0f));
    ASSERT_TRUE(RunUntil([&] { return explosive->audioPlayed; }, 5.0f)) << "it reached the player and blew up";
    EXPECT_GT((spider->transform()->position() - start).magnitude(), 1.0f) << "it walked to the player";
    // The template's blast: 60 at its heart, nothing at 5 m, truncated. It goes off within its
    // 2 m attack range (a little more once the jump carried it), so the player loses 30 (at
    // 2.5 m) to 60.
    const float d = (player->transform()->position() - spider->transform()->position()).magnitude();
    ASSERT_EQ(explosive->explosionDamage, 60.0f);
    ASSERT_EQ(explosive->radius, 5.0f);
    ASSERT_LT(d, 2.5f);
    const float lost = health - player->hitPoints;
    EXPECT_GE(lost, 30.0f) << "blast at " << d << " m";
    EXPECT_LE(lost, 60.0f) << "blast at " << d << " m";
    EXPECT_EQ(lost, std::floor(lost)) << "the damage is truncated to whole points";

    // The hit runs the screen's edge red.
    engine::Image* blood = player->painFadeObj.Alive();
    ASSERT_NE(blood, nullptr) << "the level's player has a blood overlay";
    EXPECT_TRUE(blood->gameObject()->activeInHierarchy());
    EXPECT_GT(blood->color.a, 0.5f);
    ASSERT_NE(blood->sprite.Alive(), nullptr) << "drawn with its picture, not as a white sheet";

    // The blast is seen where the spider-bot went off, and clears itself away once it has burnt out.
    engine::Ref<engine::Transform> blast = explosive->explosionEffect;
    ASSERT_TRUE(blast.Alive()) << "the spider-bot carries its blast";
    auto* fire = blast->gameObject()->GetComponent<engine::ParticleSystem>();
    ASSERT_NE(fire, nullptr);
    EXPECT_TRUE(blast->gameObject()->activeInHierarchy());
    EXPECT_GT(fire->particleCount(), 0);
    EXPECT_LT((blast->position() - spider->transform()->position()).magnitude(), 1.0f);
    RunFor(2.0f);
    EXPECT_FALSE(blast.Alive());
    EXPECT_FALSE(blood->gameObject()->activeSelf()) << "the red has faded away";
}

TEST_F(Level2Scenario, TheTanksShellFliesABallisticArcAndHurtsThePlayer) {
    BesideTheTank();
    ASSERT_TRUE(RunUntil([&] { return tank->myAIState == AIStates::_Firing; }, 2.0f));
    game::proyectileController* shell = nullptr;
    ASSERT_TRUE(RunUntil(
        [&] {
            auto shells = engine::FindObjectsOfType<game::proyectileController>();
            shell = shells.empty() ? nullptr : shells.front();
            return shell != nullptr;
        },
        5.0f));
    engine::Ref<game::proyectileController> flying = shell;
    auto* shellBody = shell->GetComponent<engine::Rigidbody>();
    auto flat = [](Vector3 v) { return Vector3(v.x, 0, v.z).magnitude(); };
    std::vector<Vector3> speeds{shellBody->velocity()};
    EXPECT_NEAR(speeds.front().magnitude(), tank->GetComponent<game::AttackController>()->bulletSpeed, 0.5f);
    // In flight (until it meets something) only gravity changes its velocity.
    for (int i = 0; i < 50; ++i) {
        Step();
        if (!flying.Alive() || std::abs(flat(shellBody->velocity()) - flat(speeds.front())) > 0.01f) break;
        speeds.push_back(shellBody->velocity());
    }
    ASSERT_GE(speeds.size(), 4u);
    for (size_t i = 1; i < speeds.size(); ++i)
        EXPECT_NEAR((speeds[i].y - speeds[i - 1].y) / 0.02f, engine::Physics::gravity().y, 0.3f) << "step " << i;
    ASSERT_TRUE(RunUntil([&] {
        if (tank->myAIState != AIStates::_Firing) BesideTheTank();
        return player->hitPoints < 100.0f;
    }, 40.0f)) << "a shell hit the player";
}

TEST_F(Level2Scenario, WithALiveTankPausingStillStopsTime) {
    BesideTheTank();
    ASSERT_TRUE(RunUntil([&] { return tank->myAIState == AIStates::_Firing; }, 2.0f));
    RunFor(1.0f);
    engine::Time::SetTimeScale(0.0f);
    float before = engine::Time::time();
    Vector3 tankAt = tank->transform()->position();
    Step(50);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_EQ(engine::Time::time(), before);
    EXPECT_EQ(tank->transform()->position(), tankAt);
    engine::Time::SetTimeScale(1.0f);
    Step();
    EXPECT_GT(engine::Time::time(), before);
}

}  // namespace
