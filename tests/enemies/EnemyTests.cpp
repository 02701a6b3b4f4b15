// The navigation-mesh enemy on a real floor: aggro, the attack routine, the hit flash, the death
// drops, and its gun's bursts and shots.
#include <gtest/gtest.h>

#include <limits>

#include "engine/math/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "game/enemies/base/ArrowProjectile.h"
#include "game/enemies/spawning/IKillStreakCounter.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/CubePickupManager.h"
#include "game/weapons/IBalanceSettings.h"
#include "game/weapons/RemoveBody.h"
#include "enemies/EnemyRig.h"

namespace testing_support {

/// Stand-in for the level's kill-streak counter.
class FakeKillStreak : public engine::MonoBehaviour, public game::IKillStreakCounter {
    VANTREL_TYPE(FakeKillStreak, engine::MonoBehaviour)
    int kills = 0;
    void CountKill() override { ++kills; }
};

/// Stand-in for the downloaded balance settings.
class FakeBalance : public engine::MonoBehaviour, public game::IBalanceSettings {
    VANTREL_TYPE(FakeBalance, engine::MonoBehaviour)
    float ammoDrops = 0.0f;
    float GetAmmoDrops() const override { return ammoDrops; }
    float GetNumberOfClips() const override { return 0.0f; }
};

}  // namespace testing_support

namespace {

using engine::GameObject;
using engine::Vector3;
using game::EnemyState;
using testing_support::EnemyParts;

// Each test calls Level() for its own floor, player and enemy. Distances are chosen against
// hearing: 12 m is heard, 35 m and 38 m are not, so at 38 m the enemy stands until the test itself
// does something to it.
class EnemyTest : public testing_support::EnemyFixture {
protected:
    EnemyTest() {
        engine::TypeRegistry::Instance().Register<testing_support::FakeKillStreak>();
        engine::TypeRegistry::Instance().Register<testing_support::FakeBalance>();
    }
    /// A floor with the player at the origin and one enemy `distance` m in front of him.
    EnemyParts Level(float distance, bool wall = false) {
        // The order matters: the floor and the wall carry the navigation sources, so the mesh is
        // built after both exist, and a test takes its first steps after Level() returns, with the
        // mesh in place.
        Floor();
        // The wall stands halfway, its centre at half its height so that it rests on the floor.
        // With distance 12 it is at z = 6 and reaches 3 m up, above the enemy's eye at 1.7 m.
        if (wall) Wall("Wall", {0, 1.5f, distance / 2}, {6, 3, 0.4f});
        BuildPlayer({0, 0, 0});
        Settle();
        EnemyParts e = MakeEnemy({0, 0, distance});
        // The enemy stands on +z of the player, so half a turn makes its forward axis point back
        // at the origin.
        e.object->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
        BuildNavigation();
        return e;
    }
    float Health() const { return rig.fps->hitPoints; }
};

TEST_F(EnemyTest, ThePlayerWithinHearingIsFollowedSeenOrNot) {
    {
        SCOPED_TRACE("in sight: it follows at the first test");
        EnemyParts e = Level(12.0f);
        Step(3);
        EXPECT_TRUE(e.enemy->isFollowing);
        EXPECT_EQ(e.enemy->state(), EnemyState::Follow);
    }
    // Each part needs a fresh engine, because Level() would otherwise add a second floor, player
    // and enemy to the same scene. Pointers from the previous part are dead from here on.
    Restart();
    {
        SCOPED_TRACE("behind a wall: the forced routine writes Follow, Patrol, Follow half a second apart");
        EnemyParts e = Level(12.0f, true);
        e.enemy->behaviour().attack = true;
        Step(3);  // Init, Idle_Enter: the test fails its ray and forces the follow
        EXPECT_TRUE(e.enemy->isFollowing);
        float start = engine::Time::time();
        std::vector<EnemyState> seen;
        // Three writes half a second apart span 1.0 s, so 1.6 s of game time covers them with room
        // for the frames in which they are noticed.
        while (engine::Time::time() < start + 1.6f) {
            Step();
            // A state is stored when it differs from the last one stored, so a state held for many
            // frames gives one entry.
            if (seen.empty() || seen.back() != e.enemy->state()) seen.push_back(e.enemy->state());
        }
        std::vector<EnemyState> expected{EnemyState::Idle, EnemyState::Follow, EnemyState::Patrol, EnemyState::Follow};
        // Stops the test before `seen.end() - 3` could point in front of a shorter list.
        ASSERT_GE(seen.size(), 3u);
        // The comparison takes the last three states, because the follow is forced before
        // recording starts and a leading Idle may or may not be caught.
        EXPECT_EQ(std::vector<EnemyState>(seen.end() - 3, seen.end()),
                  std::vector<EnemyState>(expected.end() - 3, expected.end()));
    }
    Restart();
    {
        SCOPED_TRACE("beyond hearing: it stands");
        EnemyParts e = Level(35.0f);
        RunFor(2.0f);
        EXPECT_FALSE(e.enemy->isFollowing);
        EXPECT_EQ(e.enemy->state(), EnemyState::Idle);
    }
}

TEST_F(EnemyTest, AHitMakesItFollowFromAnyDistanceUnlessItMayNotAttack) {
    for (bool mayAttack : {true, false}) {
        SCOPED_TRACE(mayAttack ? "attack allowed" : "attack off");
        EnemyParts e = Level(38.0f);
        e.enemy->behaviour().attack = mayAttack;
        Step(3);
        // One point out of 50 leaves the enemy alive, and at 38 m hearing cannot start the follow,
        // so the hit is the cause. The flag is checked without a step: the damage call itself must
        // set it.
        e.stats->Damage(1.0f, Vector3::zero(), Vector3::zero());
        EXPECT_EQ(e.enemy->isFollowing, mayAttack);
        Restart();
    }
}

TEST_F(EnemyTest, AnAttackWithoutAShotStillReportsItsEnd) {
    EnemyParts e = Level(38.0f);
    Step(2);
    e.enemy->behaviour().explode = true;
    int first = 0, second = 0;
    e.enemy->Attack([&] { ++first; });
    // Both outcomes are accepted: the attack may still be running, or it may have ended inside the
    // call and reported already.
    EXPECT_TRUE(e.enemy->isAttacking || first == 1);
    // Set by hand so that the second call meets a running attack whichever way the first one went.
    // It is cleared again below, before the steps in which a pending end can be reported.
    e.enemy->isAttacking = true;
    e.enemy->Attack([&] { ++second; });  // ignored while one runs; the callback stays
    e.enemy->isAttacking = false;
    Step(2);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(e.weapon->shotsFired, 0);
}

// The hits fall at 0 s and 0.3 s. At 0.7 s the first flash's half second is over but the second's
// runs to 0.8 s, so the body must still be red; at 0.9 s it must be white.
TEST_F(EnemyTest, TwoHitsGiveOneRedPeriodEndingHalfASecondAfterTheSecond) {
    EnemyParts e = Level(38.0f);
    Step(2);
    auto colour = [&] { return e.body->material()->color(); };
    e.stats->Damage(1.0f, Vector3::zero(), Vector3::zero());
    RunFor(0.3f);
    e.stats->Damage(1.0f, Vector3::zero(), Vector3::zero());
    RunFor(0.4f);
    EXPECT_EQ(colour(), engine::Color::red()) << "the first flash's end does not cut the second";
    RunFor(0.2f);
    EXPECT_EQ(colour(), engine::Color::white());
}

TEST_F(EnemyTest, DeathBurstsIntoCubesDropsTheGunCountsTheKillAndLeavesTheContainer) {
    EnemyParts e = Level(38.0f);
    GameObject* pool = Make("Pool");
    GameObject* cubesObject = Make("CubePickupManager");
    // The manager stays inactive until its pool parent and cube prefab are set, so that it wakes
    // with both references in place.
    cubesObject->SetActive(false);
    auto* cubes = cubesObject->AddComponent<game::CubePickupManager>();
    cubes->poolTransform = pool->transform();
    cubes->CubePrefab = engine::Prefabs::Load("EnemyCube")->root();
    cubesObject->SetActive(true);
    Container()->FindCubeManager();  // the cube manager came after the container's start
    auto* streak = Make("KillStreak")->AddComponent<testing_support::FakeKillStreak>();
    Container()->killstreakCounter = streak;
    GameObject* gun = Make("GunPickupTemplate");
    gun->SetActive(false);
    GameObject* body = Make("DeadBodyTemplate");
    // Both templates are inactive objects in the scene. The dead body names the gun it drops, and
    // the enemy is given the dead body, so the drop is reached through two links.
    body->SetActive(false);
    body->AddComponent<game::RemoveBody>()->GunPickup = gun;
    e.enemy->SetRagdollPrefab(body);
    Step(2);
    ASSERT_EQ(Container()->Children(), 1);
    // Far above the 50 health of the rig's enemy, so one hit kills. The steps that follow let the
    // Dead state run and the removal take effect.
    e.stats->Damage(1000.0f, Vector3::zero(), Vector3::zero());
    Step(2);
    EXPECT_FALSE(engine::Ref<GameObject>(e.object).Alive()) << "the Dead state removes the enemy";
    EXPECT_EQ(Container()->Children(), 0);
    EXPECT_EQ(streak->kills, 1);
    int active = 0;
    // Pool entries may be dead or idle, so a cube counts when it is alive and active together with
    // its parents.
    for (auto& cube : cubes->pool)
        if (cube.Alive() && cube.Alive()->gameObject()->activeInHierarchy()) ++active;
    EXPECT_EQ(active, game::CubePickupManager::CubesPerEnemy);
    int guns = 0;
    // The clone suffix keeps the template itself out of the count, and objects already marked as
    // destroyed are skipped.
    for (GameObject* g : Scene().GetRootGameObjects())
        if (g->name == "GunPickupTemplate(Clone)" && !g->IsDestroyed()) ++guns;
    EXPECT_EQ(guns, 1);
}

TEST_F(EnemyTest, TheDroppedGunCarriesTheBalanceShareOfItsAmmunitionAndTheTemplateKeepsItsOwn) {
    EnemyParts e = Level(38.0f);
    auto* balance = Make("Balance")->AddComponent<testing_support::FakeBalance>();
    balance->ammoDrops = 25.0f;
    // The balance is offered before the enemy dies, since the share is worked out for the gun
    // dropped at death.
    game::IBalanceSettings::Offer(balance);
    GameObject* gun = Make("GunPickupTemplate");
    gun->SetActive(false);
    // An odd result is wanted: 25 % of 10 is 2.5, so rounding up would give 13 where truncation
    // gives 12.
    gun->AddComponent<game::AmmoPickupC17>()->ammoToAdd = 10;
    GameObject* body = Make("DeadBodyTemplate");
    body->SetActive(false);
    body->AddComponent<game::RemoveBody>()->GunPickup = gun;
    e.enemy->SetRagdollPrefab(body);
    Step(2);
    e.stats->Damage(1000.0f, Vector3::zero(), Vector3::zero());
    Step(2);
    GameObject* drop = nullptr;
    for (GameObject* g : Scene().GetRootGameObjects())
        if (g->name == "GunPickupTemplate(Clone)" && !g->IsDestroyed()) drop = g;
    ASSERT_NE(drop, nullptr);
    ASSERT_NE(drop->GetComponent<game::AmmoPickupC17>(), nullptr);
    EXPECT_EQ(drop->GetComponent<game::AmmoPickupC17>()->ammoToAdd, 12) << "10 + truncate(25 % of 10)";
    EXPECT_EQ(gun->GetComponent<game::AmmoPickupC17>()->ammoToAdd, 10) << "the next drop starts from the template";
}

// A negative share shows the direction of truncation: -25 % of 10 is -2.5, which becomes -2 and
// gives 8, where rounding down would give 7. The huge and not-a-number shares guard the conversion
// from float to int, which C++ leaves undefined for values outside the int range.
TEST(AmmoShareTest, TheShareIsTruncatedAndOutsideValuesSaturate) {
    struct Case {
        const char* name;
        int amount;
        float percent;
        int expected;
    } cases[] = {
        {"no share", 10, 0.0f, 10},
        {"a quarter, truncated", 10, 25.0f, 12},
        {"a negative share lowers", 10, -50.0f, 5},
        {"truncated toward zero when negative", 10, -25.0f, 8},
        {"a share past the int range saturates", 10, 1e30f, std::numeric_limits<int>::max()},
        {"the sum saturates too", std::numeric_limits<int>::max() - 1, 100.0f, std::numeric_limits<int>::max()},
        {"not a number adds nothing", 10, std::numeric_limits<float>::quiet_NaN(), 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(game::IBalanceSettings::WithShare(c.amount, c.percent), c.expected);
    }
}

TEST_F(EnemyTest, RandomPointFailsOffTheMesh) {
    EnemyParts e = Level(10.0f);
    Step(2);
    // The floor reaches 50 m from the origin, so a spawn point at 500 has no mesh near it.
    e.enemy->spawnPoint = {500, 0, 500};
    // Starts away from zero so that the check below proves the failed call wrote the zero vector
    // itself.
    Vector3 found{1, 1, 1};
    EXPECT_FALSE(e.enemy->RandomPoint(found));
    EXPECT_EQ(found, Vector3::zero());
    e.enemy->spawnPoint = {0, 0, 10};
    EXPECT_TRUE(e.enemy->RandomPoint(found));
    EXPECT_EQ(found, e.enemy->randomPoint);
}

TEST_F(EnemyTest, RecordsCompareTheFieldsTheExportToolCompares) {
    // Both records start with equal defaults, and one field is changed at a time, so each result
    // can be traced to the field just changed. A null record must compare as unequal.
    game::BaseEnemy::Behaviour a, b;
    b.currentWaypoint = 7;
    EXPECT_TRUE(a.Equals(&b)) << "the waypoint is not compared";
    b.explode = true;
    EXPECT_FALSE(a.Equals(&b));
    EXPECT_FALSE(a.Equals(nullptr));
    game::BaseEnemy::Distance d1, d2;
    d2.listen = 1000.0f;
    EXPECT_FALSE(d1.Equals(&d2));
    game::BaseEnemyWeapon::Properties p1, p2;
    EXPECT_TRUE(p1.Equals(&p2));
    p2.inaccuracy.max = 0.6f;
    EXPECT_FALSE(p1.Equals(&p2));
}

// The gun on its own: bursts, limits and damage to the player.
class EnemyWeaponTest : public EnemyTest {
protected:
    /// An enemy 4 m from the player, wired, not running its state machine.
    EnemyParts Gun(int burst, int random, float damage = 10.0f, int maxBullets = 50) {
        EnemyParts e = Level(4.0f);
        // With the state machine off, shots come from the test's own calls to Fire() and not from
        // the enemy's attack routine.
        e.machine->SetEnabled(false);
        e.weapon->properties.burstShots = burst;
        e.weapon->properties.randomShots = random;
        e.weapon->properties.damage = damage;
        e.weapon->properties.maxBullets = maxBullets;
        // No spread, so each shot flies straight at the target and a miss cannot upset the counts.
        e.weapon->properties.inaccuracy = {0.0f, 0.0f};
        // The first frames run after the properties are set, so the weapon starts with the test's
        // values and not its defaults.
        Step(2);
        return e;
    }
    /// Counted shots of one burst started now, with the game times at which they counted.
    std::vector<float> Burst(EnemyParts& e) {
        std::vector<float> times;
        // Counting from 0 relies on Fire() starting `shotsFired` afresh: a total carried over from
        // an earlier burst would be logged as a shot at once.
        int last = 0;
        e.weapon->Fire();
        // The first shot may count inside Fire() itself, before any frame has passed, so it is
        // looked for here as well as in the loop.
        if (e.weapon->shotsFired > last) times.push_back(engine::Time::time()), last = e.weapon->shotsFired;
        // The limit of 100 frames ends the wait when a burst does not finish, as one whose shots
        // meet nothing would not.
        for (int i = 0; i < 100 && !e.weapon->finishShooting; ++i) {
            Step();
            if (e.weapon->shotsFired > last) times.push_back(engine::Time::time()), last = e.weapon->shotsFired;
        }
        return times;
    }
};

TEST_F(EnemyWeaponTest, BurstsCountTheirShotsAtTheFireRate) {
    struct Case {
        int burst, random, maxBullets;
        int minShots, maxShots;
    };
    // With 3 fixed and 2 random shots a burst has 3 or 4, so the random part adds 0 or 1 and its
    // upper bound is excluded. A burst of 0 still fires once, and a limit of 0 bullets fires none.
    for (Case c : {Case{3, 2, 50, 3, 4}, Case{0, 0, 50, 1, 1}, Case{3, 0, 0, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "burst " << c.burst << " random " << c.random << " bullets " << c.maxBullets);
        EnemyParts e = Gun(c.burst, c.random, 1.0f, c.maxBullets);
        for (int burst = 0; burst < 4; ++burst) {
            std::vector<float> times = Burst(e);
            EXPECT_GE(static_cast<int>(times.size()), c.minShots);
            EXPECT_LE(static_cast<int>(times.size()), c.maxShots);
            // Starting at 1 also covers an empty list and a single shot, which have no gap to
            // measure.
            for (size_t i = 1; i < times.size(); ++i) EXPECT_GE(times[i] - times[i - 1], 0.097f - 1e-4f);
            RunFor(0.3f);
        }
        Restart();
    }
}

TEST_F(EnemyWeaponTest, EachShotHurtsThePlayerByTheScaledRollTruncated) {
    // Created before the gun, so that the weapon finds the difficulty when it works out its
    // damage: 10 × 1.2 = 12.
    auto* difficulty = Make("Difficulty")->AddComponent<testing_support::FakeDifficulty>();
    difficulty->current = 1.2f;
    EnemyParts e = Gun(0, 0, 10.0f);
    ASSERT_FLOAT_EQ(e.weapon->currentDamage, 12.0f);
    for (int shot = 0; shot < 5; ++shot) {
        float before = Health();
        Burst(e);
        float dealt = before - Health();
        // The roll lies between one and two times the scaled damage, 12 to 24, and the player
        // loses its whole part: a roll of 17.8 would cost 17.
        EXPECT_EQ(dealt, std::trunc(e.weapon->damageResult));
        EXPECT_GE(dealt, 12.0f);
        EXPECT_LE(dealt, 24.0f);
        RunFor(0.2f);
    }
}

TEST_F(EnemyWeaponTest, ALineThatMeetsNothingDoesNotCount) {
    EnemyParts e = Gun(0, 0);
    GameObject* air = Make("Air");
    // The target is 30 m straight above the enemy and has no collider, so the line of fire has
    // nothing to strike.
    air->transform()->SetPosition({0, 30, 4});
    e.enemy->target = air->transform();
    e.weapon->Fire();
    EXPECT_EQ(e.weapon->shotsFired, 0);
    EXPECT_FALSE(e.weapon->finishShooting) << "the burst goes on until a shot counts";
}

}  // namespace
