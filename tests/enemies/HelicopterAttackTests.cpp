// The helicopter's gun run, bomb drops, projectiles, pools and health.
#include <gtest/gtest.h>

#include <cmath>

#include "enemies/HelicopterRig.h"
#include "engine/time/Time.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using States = game::HelicopterStatesController::States;

// SetUp lays the floor and builds the mesh, but each test calls Build() itself, so that it can
// first place a player or choose pool sizes. Timed waits assume the default step of 0.02 s.
class HelicopterAttackTest : public testing_support::HelicopterFixture {
protected:
    void SetUp() override {
        Floor(120.0f);
        BuildNavigation();
    }
    void Build(const testing_support::HelicopterLayout& layout = {}) {
        h = MakeHelicopter({0, 0, 0}, layout);
    }
    /// A "Player"-tagged post that stands in for the player where only sight matters.
    GameObject* Post(const Vector3& at) {
        // A box has a collider, which the sight ray needs to strike; the tag is what makes it
        // count as the player.
        GameObject* post = Box("Target", at, {1, 2, 1});
        post->tag = "Player";
        return post;
    }
    /// Fires a pooled bullet from `from` toward `to`.
    GameObject* Fire(const Vector3& from, const Vector3& to) {
        GameObject* bullet = h.pool->GetBullet();
        // The pool hands out null when all its bullets are in use, and the caller has to check for
        // it.
        if (!bullet) return nullptr;
        // Position and direction are set before the bullet is activated, because activation
        // launches it along its forward axis.
        bullet->transform()->SetPosition(from);
        bullet->transform()->SetForward((to - from).normalized());
        bullet->SetActive(true);
        return bullet;
    }

    testing_support::HelicopterParts h;
};

TEST_F(HelicopterAttackTest, TheGunPitchStaysWithinItsLimits) {
    Build();
    struct Case {
        const char* name;
        Vector3 helicopter;
        float expected;
    };
    // The middle case shows the formula: 3 m of height over the straight distance √109 = 10.44 is
    // 0.287, whose arctangent is 16.03 degrees; the horizontal distance of 10 would give 16.70.
    // Results are held between 5 and 30.
    for (const Case& c :
         {Case{"level with the player", {10, 1, 0}, 5.0f}, Case{"far above", {10, 101, 0}, 30.0f},
          Case{"between the limits", {10, 4, 0}, 16.03f}, Case{"on the player", {0, 1, 0}, 5.0f},
          Case{"below the player", {10, -20, 0}, 5.0f}}) {
        SCOPED_TRACE(c.name);
        float pitch = h.gun->TurretPitch(c.helicopter, {0, 1, 0});
        // With the helicopter exactly on the player both height and distance are zero, and 0 / 0
        // would give not-a-number, which passes through ordinary comparisons unnoticed.
        EXPECT_FALSE(std::isnan(pitch));
        EXPECT_NEAR(pitch, c.expected, 0.01f);
    }
}

TEST_F(HelicopterAttackTest, BurstsAreTenShotsApartAndFireOnlyOnAClearLine) {
    Build();
    h.brain->secondsToChangeAttackType = 100.0f;  // a long gun run, no bomb run
    RunFor(2.6f);                                 // take-off
    Vector3 at = h.object->transform()->position();
    GameObject* post = Post({at.x, 1, at.z + 25.0f});
    h.chase->playerTransform = post->transform();
    // Ten metres in front of the post and reaching from 10 m below the ground to 30 m above it, so
    // it covers the line from the hovering gun.
    GameObject* wall = Box("Wall", {at.x, 10, at.z + 15.0f}, {30, 40, 1});
    Step();
    ASSERT_EQ(h.brain->currentState, States::ATTACKING);

    std::vector<bool> was(h.pool->bulletList.size(), false);
    std::vector<float> shots;
    // A shot is seen as a pooled bullet turning from inactive to active between two frames. It
    // must run after every step, or a bullet that returns and is fired again in between is missed.
    auto record = [&] {
        for (size_t i = 0; i < h.pool->bulletList.size(); ++i) {
            bool now = h.pool->bulletList[i]->activeSelf();
            if (now && !was[i]) shots.push_back(engine::Time::time());
            was[i] = now;
        }
    };
    // 100 frames are 2 s, enough for a whole burst, whose ten shots span 9 × 0.2 = 1.8 s.
    for (int i = 0; i < 100; ++i) {
        Step();
        record();
    }
    EXPECT_TRUE(shots.empty()) << "the wall blocks every shot ray";
    EXPECT_EQ(h.brain->currentState, States::ATTACKING) << "a gun run that never saw him starts no search";

    // The next burst starts 5 s after the first one; with the wall gone every shot fires.
    wall->SetActive(false);
    ASSERT_TRUE(RunUntil(
        [&] {
            record();
            return !shots.empty();
        },
        5.0f));
    // 240 frames of 0.02 s are 4.8 s, just short of the next burst, so an eleventh shot in this
    // time would be an error.
    for (int i = 0; i < 240; ++i) {
        Step();
        record();
    }
    ASSERT_EQ(shots.size(), 10u) << "one burst of ten within the next 4.8 seconds";
    // The tolerance is one frame of 0.02 s and a little more, since a shot can be noticed no finer
    // than that.
    for (size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], 0.2f, 0.021f) << i;
    float first = shots.front();
    ASSERT_TRUE(RunUntil(
        [&] {
            record();
            return shots.size() > 10;
        },
        2.0f));
    EXPECT_NEAR(shots[10] - first, 5.0f, 0.021f) << "one burst every five seconds from the start of the last";
}

TEST_F(HelicopterAttackTest, LostSightStartsASearchUnlessRegainedWithinFiveSeconds) {
    Build();
    RunFor(2.6f);
    Vector3 at = h.object->transform()->position();
    GameObject* post = Post({at.x, 1, at.z + 25.0f});
    h.chase->playerTransform = post->transform();
    GameObject* wall = Box("Wall", {at.x, 10, at.z + 15.0f}, {30, 40, 1});
    // The wall starts out of the way because a search follows from sight that was lost, so the
    // player has to be seen first.
    wall->SetActive(false);
    RunFor(0.5f);
    ASSERT_TRUE(h.gun->PlayerInSight());

    wall->SetActive(true);
    RunFor(3.0f);
    wall->SetActive(false);
    // Six seconds have now passed since sight was lost. A five-second countdown that was not
    // cancelled when he reappeared would have run out by now.
    RunFor(3.0f);
    EXPECT_EQ(h.brain->currentState, States::ATTACKING) << "seen again within five seconds: no search";

    wall->SetActive(true);
    RunFor(5.2f);
    EXPECT_EQ(h.brain->currentState, States::SEARCHING);
    EXPECT_TRUE(h.search->startFlying);
}

TEST_F(HelicopterAttackTest, AProjectileHurtsByWhatItStrikes) {
    BuildPlayer({0, 0, 100});  // out of the gun run's range
    Build();
    Settle();
    struct Case {
        const char* name;
        bool direct;
        float wallGap;  // from the player's centre to the wall in front of him
        float expectedHealth;
        bool explodes;
    };
    Vector3 player = rig.player->transform()->position();
    GameObject* bulletTemplate = h.pool->helicopterBullet.Alive();
    bulletTemplate->GetComponent<game::HelicopterBullet>()->areaDamage = 7.9f;
    // The pool's copies already exist and hold their own values, so changing the template does not
    // reach them and each copy is set too.
    for (auto& copy : h.pool->bulletList) {
        auto* shot = copy->GetComponent<game::HelicopterBullet>();
        shot->areaDamage = 7.9f;
        shot->radiusForAreaDamage = 3.0f;
        shot->damage = 12;
    }
    // A direct hit takes 12 and makes no explosion. A wall 1 m away is inside the 3 m radius and
    // costs 7.9 truncated to 7, leaving 93; one 6 m away explodes without hurting him.
    for (const Case& c :
         {Case{"direct hit", true, 0, 88.0f, false}, Case{"wall beside him", false, 1.0f, 93.0f, true},
          Case{"wall far off", false, 6.0f, 100.0f, true}}) {
        SCOPED_TRACE(c.name);
        rig.fps->hitPoints = 100.0f;
        // Explosions of the previous case may still be active and would be counted with this
        // one's.
        for (auto& e : h.pool->explosionList) e->SetActive(false);
        GameObject* wall = nullptr;
        Vector3 from, to;
        if (c.direct) {
            from = player + Vector3(0, 0, -10);
            to = player;
        } else {
            // Half the wall's thickness is added to the offset, so the face toward the player lies
            // exactly `wallGap` from his centre.
            wall = Box("Wall", player + Vector3(0, 0, -c.wallGap - 0.1f), {2, 3, 0.2f});
            from = player + Vector3(0, 0, -c.wallGap - 10.0f);
            to = player;
        }
        GameObject* bullet = Fire(from, to);
        ASSERT_NE(bullet, nullptr);
        ASSERT_TRUE(RunUntil([&] { return !bullet->activeSelf(); }, 1.0f))
            << "the bullet went back to its pool";
        EXPECT_FLOAT_EQ(rig.fps->hitPoints, c.expectedHealth);
        EXPECT_EQ(InUse(h.pool->explosionList), c.explodes ? 1 : 0);
        if (wall) engine::Object::Destroy(wall);
        // Destruction takes effect with the frame, so the old wall is gone before the next case
        // puts up its own.
        Step();
    }
}

TEST_F(HelicopterAttackTest, LaunchSpeedIsMetresPerSecondAtAnyFrameRateAndTimeScale) {
    Build();
    Step();
    struct Case {
        float dt, timeScale;
    };
    for (const Case& c : {Case{1.0f / 30.0f, 1.0f}, Case{1.0f / 60.0f, 1.0f}, Case{1.0f / 60.0f, 0.15f}}) {
        SCOPED_TRACE(c.dt);
        SCOPED_TRACE(c.timeScale);
        engine::Time::SetTimeScale(c.timeScale);
        Step(1, c.dt);
        GameObject* bullet = Fire({0, 30, 0}, {0, 30, 100});
        ASSERT_NE(bullet, nullptr);
        EXPECT_NEAR(bullet->GetComponent<engine::Rigidbody>()->velocity().magnitude(), 40.0f, 0.01f);
        Vector3 before = bullet->transform()->position();
        // Frames needed for 0.2 s of scaled time: 6 at 1/30 s, 12 at 1/60 s, and 80 at 1/60 s
        // slowed to 0.15. Each must cover 40 × 0.2 = 8 m.
        int frames = static_cast<int>(std::lround(0.2f / (c.dt * c.timeScale)));
        Step(frames, c.dt);
        // Within one fixed step of flight.
        EXPECT_NEAR((bullet->transform()->position() - before).magnitude(), 40.0f * 0.2f, 40.0f * 0.021f)
            << "it flies the launch speed in scaled time";
        bullet->SetActive(false);
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HelicopterAttackTest, EnemiesTouchedAreKilledAndTheReusedProjectileGetsItsColliderBack) {
    testing_support::HelicopterLayout layout;
    // With a single bullet in the pool, the second launch has to reuse the one that struck the
    // enemies.
    layout.bullets = 1;
    Build(layout);
    Step();
    // Enemies whose bodies are triggers: one with the current health, one legacy soldier.
    game::Stats* current = Enemy("Current", {0, 30, 20});
    current->gameObject()->tag = "Enemy";
    // Triggers report the touch without stopping the bullet, so it can reach both enemies at the
    // same spot and fly on.
    current->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    current->maxHealth = 300.0f;
    game::CharacterDamage* soldier = Soldier("Legacy", {0, 30, 20});
    soldier->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    soldier->hitPoints = 75.0f;
    Step();
    GameObject* bullet = Fire({0, 30, 10}, {0, 30, 100});
    ASSERT_NE(bullet, nullptr);
    // At 40 m/s this is 12 m of flight, enough to pass the enemies 10 m ahead.
    RunFor(0.3f);
    EXPECT_EQ(current->Health(), 0.0f) << "dealt its whole health";
    EXPECT_LE(soldier->hitPoints, 0.0f);
    EXPECT_EQ(InUse(h.pool->explosionList), 2) << "one explosion per enemy touched";
    EXPECT_FALSE(bullet->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(bullet->activeSelf()) << "it flies on until its lifetime ends";
    ASSERT_TRUE(RunUntil([&] { return !bullet->activeSelf(); }, 6.0f));

    // Taking a bullet does not mark it as used; activating it does. That is why Fire() below
    // receives the same one again.
    ASSERT_EQ(h.pool->GetBullet(), bullet);
    Fire({0, 30, 10}, {0, 30, 100});
    EXPECT_TRUE(bullet->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_EQ(h.pool->GetBullet(), nullptr) << "the only copy is in use; the pool does not grow";
}

TEST_F(HelicopterAttackTest, APoolWorksForAnOwnerThatIsNoHelicopter) {
    // A drone-like owner: its own pool, no object named "NPC-Helicopter" anywhere.
    Services();
    GameObject* drone = Make("Drone");
    // Kept inactive while the pool is filled in, so that it builds its copies from the templates
    // and sizes set here.
    drone->SetActive(false);
    auto* pool = drone->AddComponent<game::BulletPooling>();
    pool->helicopterBullet = ProjectileTemplate("DroneBullet", false);
    pool->bulletPoolNumber = 2;
    GameObject* boom = Make("DroneExplosion");
    boom->SetActive(false);
    pool->explosionPrefab = boom;
    pool->explosionPoolNumber = 1;
    drone->SetActive(true);
    Box("Wall", {0, 5, 20}, {4, 4, 1});
    Step();
    GameObject* bullet = pool->GetBullet();
    ASSERT_NE(bullet, nullptr);
    bullet->transform()->SetPosition({0, 5, 10});
    bullet->transform()->SetForward(Vector3::forward());
    bullet->SetActive(true);
    ASSERT_TRUE(RunUntil([&] { return !bullet->activeSelf(); }, 1.0f));
    EXPECT_EQ(InUse(pool->explosionList), 1) << "the explosion came from the owner's pool";
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0) << log->Entries().back().text;

    // The owner dies with a shot in flight: the shot ends on its own and is removed.
    GameObject* inFlight = pool->GetBullet();
    inFlight->transform()->SetPosition({0, 5, 10});
    inFlight->transform()->SetForward(Vector3::forward());
    inFlight->SetActive(true);
    // The weak reference can still be asked after the object is gone, which the plain pointer
    // cannot.
    engine::Ref<GameObject> flying = inFlight;
    // The bullet has 10 m to the wall, a quarter of a second, so its owner and pool are gone
    // before it strikes.
    engine::Object::Destroy(drone);
    RunFor(1.0f);
    EXPECT_FALSE(flying);
}

TEST_F(HelicopterAttackTest, ADropWithOneFreeBombUsesTheFirstSpawnPoint) {
    testing_support::HelicopterLayout layout;
    layout.bombs = 1;
    Build(layout);
    Step();
    h.bombs->DropBombs();
    ASSERT_EQ(InUse(h.pool->bombList), 1);
    // Compared without a step after the drop, so the bomb has had no time to fall from its spawn
    // point.
    Vector3 first = h.bombs->bombInstantiators[0]->position();
    EXPECT_LT((h.pool->bombList[0]->transform()->position() - first).magnitude(), 1e-4f);
}

class HelicopterHealth : public HelicopterAttackTest {
protected:
    void SetUp() override {
        HelicopterAttackTest::SetUp();
        // The cube manager is made before the helicopter, so that it is there to be found when the
        // helicopter starts.
        cubes = Cubes(0);
        Build();
        Step();
    }
    bool Red() const { return h.body->sharedMaterials[0]->color() == engine::Color::red(); }

    game::CubePickupManager* cubes = nullptr;
};

// The hits fall at 0 s and 0.4 s. At 0.8 s the first flash would have ended, but the second holds
// the colour until 0.9 s; at 0.95 s it is gone.
TEST_F(HelicopterHealth, HitsKeepItRedUntilHalfASecondAfterTheLast) {
    h.damage->ApplyDamage(10);
    EXPECT_TRUE(Red());
    RunFor(0.4f);
    h.damage->ApplyDamage(10);
    RunFor(0.4f);
    EXPECT_TRUE(Red()) << "the second hit restarted the flash";
    RunFor(0.15f);
    EXPECT_FALSE(Red());
    EXPECT_FLOAT_EQ(h.damage->health, 980.0f);
}

TEST_F(HelicopterHealth, ThePlayersHitsKillItOnceWithOneBurstPerMaterial) {
    engine::Ref<GameObject> heli = h.object;
    // The weapons reach the helicopter through the health intake on its enemy layer.
    for (int i = 0; i < 9; ++i) h.intake->Damage(100.0f, Vector3::zero(), Vector3::zero());
    EXPECT_FALSE(h.damage->Dead());
    h.intake->Damage(100.0f, Vector3::zero(), Vector3::zero());
    EXPECT_TRUE(h.damage->Dead()) << "ten hits of 100 bring 1000 to 0";
    // More hits in the same frame, before the helicopter is removed.
    h.damage->ApplyDamage(100);
    h.intake->Damage(100.0f, Vector3::zero(), Vector3::zero());
    Step();
    EXPECT_FALSE(heli);
    int launched = 0;
    for (GameObject* g : engine::FindObjectsOfType<GameObject>())
        if (g->GetComponent<game::CubePickup>()) ++launched;
    EXPECT_EQ(launched, 2 * game::CubePickupManager::CubesPerEnemy)
        << "one burst for each of the two materials";
}

}  // namespace
