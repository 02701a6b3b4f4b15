// The legacy soldier: its sight and hearing, its waypoint routes and its gun.
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/time/Time.h"
#include "game/enemies/soldier/AI.h"
#include "game/enemies/soldier/AutoWayPoint.h"
#include "game/enemies/soldier/NPCAttack.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class SoldierTest : public testing_support::EnemyFixture {
protected:
    /// A soldier woken once its settings are in (its brain starts its routines when enabled).
    game::AI* Soldier(const Vector3& feet, bool patrol, game::AutoWayPoint* first = nullptr, float walk = 1.0f) {
        GameObject* g = Make("Guard");
        g->SetActive(false);
        g->tag = "Enemy";
        g->layer = game::kEnemyLayer;
        g->transform()->SetPosition(feet);
        auto* controller = g->AddComponent<engine::CharacterController>();
        // The object's origin is at the feet, so the capsule's centre is raised 1 m above it.
        controller->SetCenter({0, 1, 0});
        gun = g->AddComponent<game::NPCAttack>();
        auto* brain = g->AddComponent<game::AI>();
        brain->doPatrol = patrol;
        brain->firstWayPoint = first;
        brain->walkSpeed = walk;
        g->SetActive(true);
        return brain;
    }
    game::AutoWayPoint* Waypoint(int number, const Vector3& at, int group = 1) {
        GameObject* g = Make("Waypoint" + std::to_string(number));
        g->transform()->SetPosition(at);
        auto* w = g->AddComponent<game::AutoWayPoint>();
        w->waypointNumber = number;
        w->waypointGroup = group;
        return w;
    }
    // The gun of the soldier made last; null until Soldier has been called.
    game::NPCAttack* gun = nullptr;
};

TEST_F(SoldierTest, ASneakingPlayerIsSeenFromCloser) {
    struct Case {
        const char* stance;
        float distance;
        bool seen;
    };
    // Each stance has one distance on either side of its limit, so the limit must lie between 29
    // and 31 m standing, 11.5 and 13 m crouched, and 8.5 and 9.5 m prone.
    for (Case c : {Case{"standing", 29.0f, true}, Case{"standing", 31.0f, false}, Case{"crouched", 11.5f, true},
                   Case{"crouched", 13.0f, false}, Case{"prone", 8.5f, true}, Case{"prone", 9.5f, false}}) {
        SCOPED_TRACE(testing::Message() << c.stance << " at " << c.distance);
        Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
        BuildPlayer({0, 0, 0});
        game::AI* brain = Soldier({0, 0, c.distance}, false);
        Step(2);
        // Set after the steps and read by the direct call below, so no frame in between can change
        // the stance.
        rig.walker->crouched = std::string(c.stance) == "crouched";
        rig.walker->prone = std::string(c.stance) == "prone";
        brain->target = rig.player->transform();
        EXPECT_EQ(brain->CanSeeTarget(), c.seen);
        // Clears the scene, so the next case does not meet this one's soldier and player.
        Restart();
    }
}

TEST_F(SoldierTest, HearingAShotWidensTheSightRangeOnce) {
    Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
    BuildPlayer({0, 0, 0});
    game::AI* brain = Soldier({0, 0, 25}, false);
    Step(2);
    rig.weapon->shooting = true;
    brain->CanSeeTarget();
    EXPECT_TRUE(brain->heardPlayer);
    EXPECT_FLOAT_EQ(brain->attackRange, 180.0f);
    // No step has run, so the shot is still flagged. The range must stay at 180 and not widen
    // again on each call.
    brain->CanSeeTarget();
    EXPECT_FLOAT_EQ(brain->attackRange, 180.0f);
}

TEST_F(SoldierTest, ARouteRunsUpAndDownItsNumbers) {
    std::vector<game::AutoWayPoint*> route;
    for (int i = 1; i <= 4; ++i) route.push_back(Waypoint(i, {static_cast<float>(i) * 3, 0, 0}));
    Waypoint(1, {0, 0, 50}, 2);  // another group is never joined
    game::AI* brain = Soldier({-20, 0, 0}, false);
    Step();
    // The group has four waypoints, so a size of 4 means that each one's list includes itself.
    ASSERT_EQ(route[3]->connected.size(), 4u) << "each waypoint of an open route sees its whole group";
    std::vector<int> walked;
    game::AutoWayPoint* at = route[0];
    // The next number depends on the direction of travel as well as on the waypoint: 3 leads to 4
    // on the way up and to 2 on the way down. Eight picks are enough to turn at both ends.
    for (int i = 0; i < 8; ++i) {
        walked.push_back(at->waypointNumber);
        at = brain->PickNextWaypoint(at);
    }
    EXPECT_EQ(walked, (std::vector<int>{1, 2, 3, 4, 3, 2, 1, 2}));
}

TEST_F(SoldierTest, APatrolWalksItsWaypointsAndAShotSendsItSearching) {
    Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
    // Covers x from -15 to 15. Sight lines from the patrol at z = 20 to the player at the origin
    // cross z = 10 between x = -3 and 3, well inside it.
    Box("Wall", {0, 1.5f, 10}, {30, 3, 0.4f}, 0);
    BuildPlayer({0, 0, 0});
    game::AutoWayPoint* first = Waypoint(1, {-6, 0, 20});
    Waypoint(2, {6, 0, 20});
    game::AI* brain = Soldier({-6, 0, 20}, true, first, 3.0f);
    Step(2);
    // Both start beyond any place on the route, so the first step replaces them.
    float minX = 100, maxX = -100;
    for (int i = 0; i < 400; ++i) {
        Step();
        minX = std::min(minX, brain->transform()->position().x);
        maxX = std::max(maxX, brain->transform()->position().x);
    }
    // The bounds lie 2 m inside the waypoints at x = -6 and 6, as the soldier may turn before
    // standing exactly on one.
    EXPECT_LT(minX, -4.0f);
    EXPECT_GT(maxX, 4.0f) << "it walked between its two waypoints";
    EXPECT_FALSE(brain->sawPlayer) << "the wall hides the player";
    for (int i = 0; i < 60 && !brain->heardPlayer; ++i) {
        rig.weapon->shooting = true;  // the weapon clears it when it is not firing
        Step();
    }
    EXPECT_TRUE(brain->heardPlayer);
}

TEST_F(SoldierTest, ABurstOfThreeFiresThreeShotsAtTheFireRate) {
    Box("Floor", {0, -0.5f, 0}, {80, 1, 80});
    BuildPlayer({0, 0, 0});
    game::AI* brain = Soldier({0, 0, 8}, false);
    brain->targetPlayer = false;
    gun->burstShots = 3;
    // No random extra, so the burst is exactly burstShots long.
    gun->randomShots = 0;
    Step(2);
    brain->lastVisiblePlayerPosition = {0, 1, 0};
    gun->Fire();
    // Lets a first burst run out, so the second one is counted from a counter back at 0.
    for (int i = 0; i < 30; ++i) Step();
    EXPECT_EQ(gun->shotsFired, 0) << "the burst is over and reset";
    int shots = 0;
    gun->Fire();
    // Read before any step, so a shot fired within Fire itself is counted.
    shots = gun->shotsFired;
    for (int i = 0; i < 30 && !gun->doneShooting; ++i) {
        Step();
        // The counter returns to 0 when the burst ends, so the highest value seen is kept; reading
        // it only after the loop could give 0.
        shots = std::max(shots, gun->shotsFired);
    }
    EXPECT_EQ(shots, 3);
}

}  // namespace
