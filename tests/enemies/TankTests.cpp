// The tank: its ranges, turning on the spot, the turret's aim, the shells, the damage it takes
// and the lost-sight search; and that it leaves the game's time scale alone.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Prefabs.h"
#include "engine/time/Time.h"
#include "game/enemies/tank/AttackController.h"
#include "game/enemies/tank/TankAIController.h"
#include "game/enemies/tank/TankDamaged.h"
#include "game/enemies/tank/TankIdle.h"
#include "game/enemies/tank/TankMovement.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/enemies/tank/proyectileController.h"
#include "game/player/PlayerLayers.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::AttackController;
using game::TankStateController;
using AIStates = TankStateController::AIStates;

// Plain pointers into one instantiated tank, owned by the scene. They go stale once the tank is
// destroyed, so a test that kills it must take engine::Ref handles first.
struct TankParts {
    GameObject* root = nullptr;
    GameObject* body = nullptr;
    TankStateController* states = nullptr;
    AttackController* attack = nullptr;
    game::TankDamaged* damaged = nullptr;
    game::TankIdle* idle = nullptr;
    game::TankMovement* movement = nullptr;
};

class TankTest : public testing_support::EnemyFixture {
protected:
    /// A floor with navigation, a "Player"-tagged target box, and the template's tank at the
    /// origin facing +z.
    TankParts Level() {
        Services();
        Floor();
        BuildNavigation();
        target = Box("Target", {0, 1, 40}, {1, 2, 1}, game::kPlayerLayer);
        target->tag = "Player";
        engine::Prefab* prefab = engine::Prefabs::Load("Tank");
        EXPECT_NE(prefab, nullptr);
        TankParts t;
        t.root = GameObject::Instantiate(prefab->root(), Vector3::zero(), engine::Quaternion::identity());
        // The body is the root's second child, so the order of children in the template matters.
        // The controllers are looked up on this body, not on the root.
        t.body = t.root->transform()->GetChild(1)->gameObject();
        t.states = t.body->GetComponent<TankStateController>();
        t.attack = t.body->GetComponent<AttackController>();
        t.damaged = t.body->GetComponent<game::TankDamaged>();
        t.idle = t.body->GetComponent<game::TankIdle>();
        t.movement = t.body->GetComponent<game::TankMovement>();
        t.states->player = target;
        // One frame runs with the template's values and the target already assigned. Whatever a
        // test tunes afterwards applies from the second frame on.
        Step();
        return t;
    }
    void PlaceTarget(const Vector3& at) { target->transform()->SetPosition(at); }
    /// A shell from the template at `from`, flying at `speed` towards +z.
    game::proyectileController* Shell(const Vector3& from, float speed) {
        engine::Prefab* prefab = engine::Prefabs::Load("TankShell");
        GameObject* g = GameObject::Instantiate(prefab->root(), from, engine::Quaternion::identity());
        // The shell gets its speed from outside, after it is created; the returned component lets
        // a test set the damage or watch how long the shell lives.
        g->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, speed});
        return g->GetComponent<game::proyectileController>();
    }

    GameObject* target = nullptr;
};

TEST_F(TankTest, TheDistanceToThePlayerChoosesPatrolAttackOrFire) {
    TankParts t = Level();
    t.attack->fireRange = 20.0f;
    t.attack->attackRange = 60.0f;
    struct Case {
        float distance;
        AIStates state;
    };
    // Both ranges exclude their shared border: 10 is under the fire range of 20, 50 lies between
    // 20 and 60, but exactly 20 belongs to neither and gives Idle, as does 61, beyond the attack
    // range.
    for (Case c : {Case{50, AIStates::_Attacking}, Case{10, AIStates::_Firing}, Case{20, AIStates::_Idle},
                   Case{61, AIStates::_Idle}}) {
        SCOPED_TRACE(c.distance);
        PlaceTarget(t.body->transform()->position() + Vector3(0, 0, c.distance));
        // The flag outlives a decision, so it is cleared to keep one case from inheriting it from
        // the one before.
        t.attack->isPlayerLost = false;
        t.states->Decide();
        EXPECT_EQ(t.states->myAIState, c.state);
    }
}

TEST_F(TankTest, ADestinationOffTheHeadingIsFacedOnTheSpotFirst) {
    TankParts t = Level();
    GameObject* point = Make("Waypoint");
    // 0.698 radians is 40 degrees, which puts the point near x 12.9, z 15.3. That is more than the
    // 30 degrees within which the tank drives, so it has to turn first.
    point->transform()->SetPosition(Vector3(std::sin(0.698f), 0, std::cos(0.698f)) * 20.0f);  // 40 degrees right
    t.idle->wayPoints = {point->transform()};
    t.idle->lastIndex = 0;
    PlaceTarget({0, 1, -200});  // far out of range: the tank patrols
    Step();
    EXPECT_TRUE(t.movement->isRotating);
    EXPECT_TRUE(t.body->GetComponent<engine::NavMeshAgent>()->isStopped);
    Vector3 start = t.body->transform()->position();
    RunFor(0.1f);
    float turned = Vector3::Angle(Vector3::forward(), t.body->transform()->forward());
    // A tenth of a second at 1 radian per second is 0.1 radian, about 5.7 degrees. The tolerance
    // leaves room for a frame more or less, each worth about 1.1 degrees.
    EXPECT_NEAR(turned, 0.1f * engine::Mathf::Rad2Deg, 1.5f) << "1 radian per second";
    EXPECT_LT((t.body->transform()->position() - start).magnitude(), 0.05f) << "it turns without moving";
    // From 40 degrees off down to 30 takes a turn of 10, about 0.17 s at this rate, so one second
    // is ample. The heading is then checked at 10 degrees, not 40, because the rest of the turn
    // happens while driving.
    ASSERT_TRUE(RunUntil([&] { return !t.movement->isRotating; }, 1.0f));
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), t.body->transform()->forward()), 10.0f, 2.0f)
        << "it drives once the point is within 30 degrees";
    RunFor(1.0f);
    EXPECT_GT((t.body->transform()->position() - start).magnitude(), 0.5f);
}

TEST_F(TankTest, TheBarrelRisesToThePlayerWithinItsLimitsAndNeverGoesNaN) {
    struct Case {
        float height, distance, elevation;
    };
    // 10 over 20 gives 30 degrees because the sine of 30 is 0.5, so the distance is the straight
    // line to the player, not the ground distance. Ratios of 5 and -5 have no arcsine and would
    // yield NaN; they end at the limits of 60 and -5. A distance of zero gives 0 instead of a
    // division.
    for (Case c : {Case{10, 20, 30}, Case{-100, 20, -5}, Case{100, 20, 60}, Case{3, 0, 0}}) {
        SCOPED_TRACE(c.height);
        EXPECT_NEAR(AttackController::Elevation(c.height, c.distance), c.elevation, 1e-3f);
    }
    TankParts t = Level();
    t.attack->playerHeightOffset = 0.0f;
    engine::Transform* barrel = t.attack->barrel.Alive();
    ASSERT_NE(barrel, nullptr);
    for (int i = 0; i < 20; ++i) {
        PlaceTarget({0, 10, std::sqrt(300.0f)});  // 10 above the offset height, 20 from the tank
        t.attack->FireProjectile(target);
        float x = barrel->localEulerAngles().x;
        // Euler angles may be reported from 0 to 360, and a raised barrel has a negative pitch, so
        // 330 is read as -30. Each of the twenty shots must stay within 2.5 degrees of that.
        float pitch = x > 180.0f ? x - 360.0f : x;
        EXPECT_GE(pitch, -32.5f);
        EXPECT_LE(pitch, -27.5f);
    }
}

TEST_F(TankTest, AtAHundredMetresTheAimPointIsOffByNothingOrAboutNineMetresInXAndY) {
    TankParts t = Level();
    PlaceTarget({0, 1, 100});
    std::set<int> xs, ys;
    // Each axis can take three values, so sixty shots make it very unlikely that one of them fails
    // to turn up.
    for (int i = 0; i < 60; ++i) {
        t.attack->FireProjectile(target);
        Vector3 off = t.attack->GhostObject->position() - target->transform()->position();
        // Offsets are rounded to whole hundredths, because raw floats that differ in the last bits
        // would count as separate members of the set.
        xs.insert(static_cast<int>(std::lround(off.x * 100)));
        ys.insert(static_cast<int>(std::lround(off.y * 100)));
        EXPECT_FLOAT_EQ(off.z, 0.0f);
    }
    float d = (target->transform()->position() - t.body->transform()->position()).magnitude();
    // The offset is the distance times the tangent of 5 degrees: 100 times 0.0875 is 8.75, or 875
    // hundredths. The distance is measured from the tank's body, which need not be exactly 100
    // away, hence the tolerance of 2 below.
    int step = static_cast<int>(std::lround(d * std::tan(5.0f * engine::Mathf::Deg2Rad) * 100));
    EXPECT_NEAR(step, 875, 2);
    EXPECT_EQ(xs, (std::set<int>{-step, 0, step}));
    EXPECT_EQ(ys, (std::set<int>{-step, 0, step}));
}

TEST_F(TankTest, TheFirstShellLeavesAtOnceAndTheNextAfterTheFireRate) {
    TankParts t = Level();
    // With no scatter, and with the muzzle, the height offset and the target all on one level, the
    // barrel points straight at the target and its ray can't miss by chance.
    t.attack->inaccuracyXYDegree = 0.0f;
    t.attack->inaccuracyZDegree = 0.0f;
    t.attack->fireRate = 1.0f;
    t.attack->playerHeightOffset = t.attack->spawnPoint->position().y;
    PlaceTarget({0, t.attack->spawnPoint->position().y, 15});
    // Shots are counted by their log entries, so the count doesn't depend on whether a shell still
    // exists.
    auto fired = [&] {
        int n = 0;
        for (const auto& e : log->Entries()) n += e.text == "FiredBullet";
        return n;
    };
    ASSERT_TRUE(RunUntil([&] { return fired() > 0; }, 1.0f)) << "the barrel ray finds the player";
    EXPECT_EQ(t.states->myAIState, AIStates::_Firing);
    // Counting from the first shell, the next ones leave after 1 s and 2 s. At 2.5 s that makes
    // three, half a second away from either neighbouring count.
    RunFor(2.5f);
    EXPECT_EQ(fired(), 3) << "one shell a second";
}

TEST_F(TankTest, AShellHurtsThePlayerKillsAnEnemyAndIsGoneAfterAMiss) {
    Services();
    Floor();
    BuildPlayer({0, 0, 10});
    Settle();
    game::Stats* drone = Enemy("EnemyBody", {3, 1, 10}, 80.0f);
    drone->gameObject()->tag = "Enemy";
    game::CharacterDamage* soldier = Soldier("Legacy", {-3, 0.5f, 10}, 70.0f);
    Step();
    // The shells fly in separate lanes at x 0, 3 and -3, each 5 units short of its target, and
    // arrive after about 0.25 s at speed 20. The fourth, at x 10, has nothing in its way.
    game::proyectileController* atPlayer = Shell({0, 1, 5}, 20.0f);
    atPlayer->damage = 15;
    Shell({3, 1, 5}, 20.0f);
    Shell({-3, 0.5f, 5}, 20.0f);
    engine::Ref<game::proyectileController> miss = Shell({10, 3, 5}, 20.0f);
    // Read after the shells are created but before any frame runs, so it is still the health
    // before the hit.
    float health = rig.fps->hitPoints;
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(health - rig.fps->hitPoints, 15.0f);
    EXPECT_FALSE(drone->Alive()) << "an enemy takes its whole health";
    EXPECT_LE(soldier->hitPoints, 0.0f);
    EXPECT_TRUE(miss.Alive());
    RunFor(10.0f);
    EXPECT_FALSE(miss.Alive()) << "a shell that met nothing has a lifetime";
    // Covers the three shells that hit as well: none may be left behind after its impact.
    EXPECT_TRUE(engine::FindObjectsOfType<game::proyectileController>().empty());
}

TEST_F(TankTest, DamageIsMultipliedFlashesAndTheLastHitLeavesOneCubeBurstAndAWreck) {
    game::CubePickupManager* cubes = Cubes(40);
    TankParts t = Level();
    PlaceTarget({0, 1, -200});
    // Works as a factor on incoming damage. A hit of 10 takes 20 and leaves 80, so the tank starts
    // at 100; the 15 through Stats takes 30 and leaves 50, and the final 25 takes exactly the
    // rest.
    t.damaged->damageDealt = 2;
    t.damaged->ApplyDamage(10);
    EXPECT_FLOAT_EQ(t.damaged->GetHealth(), 80.0f);
    auto hull = t.body->transform()->Find("Hull")->gameObject()->GetComponent<engine::MeshRenderer>();
    EXPECT_EQ(hull->material()->color(), engine::Color::red());
    RunFor(0.6f);
    EXPECT_NE(hull->material()->color(), engine::Color::red());
    // The player's weapons reach it through the health on its body, as any enemy body.
    t.body->GetComponent<game::Stats>()->Damage(15.0f, Vector3::zero(), Vector3::zero());
    EXPECT_FLOAT_EQ(t.damaged->GetHealth(), 50.0f);
    EXPECT_TRUE(t.body->GetComponent<game::Stats>()->Alive()) << "the intake itself never dies";
    // Taken before the last hit, because the pointers in t can't tell whether their objects still
    // exist.
    engine::Ref<GameObject> body = t.body;
    engine::Ref<GameObject> root = t.root;
    t.damaged->ApplyDamage(25);
    Step();
    EXPECT_EQ(t.states->myAIState, AIStates::_Death);
    EXPECT_EQ(hull->material()->color(), engine::Color::black());
    int burst = ActiveCubes(cubes);
    EXPECT_GT(burst, 0);
    // A hit on a tank that is already dead must not start a second burst. The call relies on the
    // wreck outlasting its first frames; it is gone only after the further 0.3 s below.
    t.damaged->ApplyDamage(25);
    Step(5);
    EXPECT_EQ(ActiveCubes(cubes), burst) << "one burst";
    RunFor(0.3f);
    EXPECT_FALSE(body.Alive());
    EXPECT_FALSE(root.Alive()) << "the wiring parent goes with it, so an enemy container counts it gone";
}

TEST_F(TankTest, ABlockedBarrelStartsTheSearchTenSecondsLaterUnlessThePlayerShows) {
    TankParts t = Level();
    t.attack->playerHeightOffset = t.attack->spawnPoint->position().y;
    PlaceTarget({0, 1, 15});
    // Stands at z 8, between the tank at the origin and the target at z 15, so the distance still
    // says fire while the barrel's ray is blocked.
    Wall("Wall", {0, 1.5f, 8}, {8, 3, 0.5f});
    Step();
    EXPECT_EQ(t.states->myAIState, AIStates::_Firing);
    EXPECT_TRUE(t.attack->isPlayerLost);
    // 9.5 s and then 0.6 s more bracket the ten-second wait: still firing at about 9.5, searching
    // at about 10.1.
    RunFor(9.5f);
    EXPECT_EQ(t.states->myAIState, AIStates::_Firing);
    RunFor(0.6f);
    EXPECT_EQ(t.states->myAIState, AIStates::_Searching);
    // The search is aimed at the target's own position, which hasn't changed since it was placed.
    EXPECT_LT((t.attack->GhostObject2->position() - Vector3(0, 1, 15)).magnitude(), 0.01f);
    // The search ends after its own ten seconds at the latest.
    ASSERT_TRUE(RunUntil([&] { return t.states->myAIState != AIStates::_Searching; }, 10.5f));
    EXPECT_FALSE(t.states->isSearching);
}

TEST_F(TankTest, ALiveTurretLeavesPauseAndBulletTimeAlone) {
    TankParts t = Level();
    PlaceTarget({0, 1, 15});
    Step(5);
    // Required, because the time scale checks would prove nothing if the turret were not active.
    ASSERT_EQ(t.states->myAIState, AIStates::_Firing);
    for (float scale : {0.0f, 0.15f}) {
        SCOPED_TRACE(scale);
        engine::Time::SetTimeScale(scale);
        float before = engine::Time::time();
        Step(10);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), scale);
        // Ten frames of 0.02 s are 0.2 s of real time. Scaled time must gain nothing at scale 0
        // and 0.03 s at 0.15.
        EXPECT_NEAR(engine::Time::time() - before, 10 * 0.02f * scale, 1e-4f);
    }
    // The scale is shared by the whole engine, so it is put back before the test ends.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(TankTest, AnEmptyPatrolIsReportedOnceAndTheTankWaits) {
    TankParts t = Level();
    t.idle->wayPoints.clear();
    PlaceTarget({0, 1, -200});
    // Emptied so that the count below covers only what the empty patrol reports. The second that
    // follows is about fifty frames, and they may add one error between them.
    log->Clear();
    Step();
    Vector3 stopped = t.body->transform()->position();
    RunFor(1.0f);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 1);
    EXPECT_LT((t.body->transform()->position() - stopped).magnitude(), 0.01f) << "it does not drive on to its last goal";
}

}  // namespace
