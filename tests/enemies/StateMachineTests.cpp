// The enemy's states on a real floor with a navigation mesh.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::EnemyState;
using testing_support::EnemyParts;

class StateMachineTest : public testing_support::EnemyFixture {
protected:
    // The player settles before the enemy exists, so a test's first Step is also the enemy's first
    // frame. Each call builds another floor and player, which is why the distance test restarts
    // between calls.
    EnemyParts Level(const Vector3& enemyFeet) {
        Floor();
        BuildPlayer({0, 0, 0});
        Settle();
        EnemyParts e = MakeEnemy(enemyFeet);
        e.weapon->properties.maxBullets = 0;  // no shots: the states alone
        BuildNavigation();
        return e;
    }
};

// A change of state and its entry work take separate frames: the first Step only switches to Idle
// and leaves the enter flag raised, the second does the entry, lowers the flag and starts the
// distance routine.
TEST_F(StateMachineTest, TheFirstFrameGoesFromInitToIdleAndTheSecondEntersIdle) {
    EnemyParts e = Level({0, 0, 38});
    Step();
    EXPECT_EQ(e.enemy->state(), EnemyState::Idle);
    EXPECT_TRUE(e.machine->enter());
    Step();
    EXPECT_FALSE(e.machine->enter());
    EXPECT_EQ(e.enemy->RunningRoutines("SetFollowByDistance"), 1);
}

TEST_F(StateMachineTest, RepeatedIdleEntriesKeepOneAggroRoutine) {
    EnemyParts e = Level({0, 0, 38});
    Step(2);
    // Roam is set with the enter flag down and Idle with it up, so each round runs Idle's entry
    // again. If every entry added a routine, the count would reach six: the first entry and these
    // five.
    for (int i = 0; i < 5; ++i) {
        e.enemy->SetState(EnemyState::Roam);
        e.machine->SetEnter(false);
        Step();
        e.enemy->SetState(EnemyState::Idle);
        e.machine->SetEnter(true);
        Step();
    }
    EXPECT_EQ(e.enemy->RunningRoutines("SetFollowByDistance"), 1);
}

TEST_F(StateMachineTest, AttackStartsWithinAttackDistanceAndEndsBeyondTheFollowAgainDistance) {
    struct Case {
        float distance;
        EnemyState expected;
    };
    // The attack is already running at 4 units before the player is moved, so the cases test when
    // it ends, not when it starts: 7.0 still holds it and 7.1 turns it into Follow.
    for (Case c : {Case{4.9f, EnemyState::Attack}, Case{7.0f, EnemyState::Attack}, Case{7.1f, EnemyState::Follow}}) {
        SCOPED_TRACE(testing::Message() << "target at " << c.distance);
        EnemyParts e = Level({0, 0, 4.0f});
        e.object->transform()->SetRotation(engine::Quaternion::Euler(0, 180, 0));
        e.agent->speed = 0.0f;  // stands where it is put
        e.agent->updateRotation = false;
        ASSERT_TRUE(RunUntil([&] { return e.enemy->state() == EnemyState::Attack; }, 3.0f));
        // The player moves away to the distance under test, straight behind the line of sight.
        rig.body->SetPosition(e.enemy->position() + Vector3(0, 1.1f, -c.distance));
        // Speed left over from before would carry the body off the tested distance during the 0.3
        // s that follow.
        rig.body->SetVelocity(Vector3::zero());
        RunFor(0.3f);
        // Height is dropped because the body was placed 1.1 above the enemy's position, which
        // would lengthen the reported distance.
        Vector3 flat = rig.player->transform()->position() - e.enemy->position();
        flat.y = 0;
        EXPECT_EQ(e.enemy->state(), c.expected) << "flat distance " << flat.magnitude() << " attacking " << e.enemy->isAttacking;
        Restart();
    }
}

TEST_F(StateMachineTest, FollowingTooLongWithoutReachingThePlayerGoesBackToIdle) {
    EnemyParts e = Level({0, 0, 20});
    // With no speed the enemy can't close the 20 units, so only the interest timer, cut to 1 s,
    // can end Follow within the 3 s allowed.
    e.agent->speed = 0.0f;
    e.machine->interestTimer = 1.0f;
    ASSERT_TRUE(RunUntil([&] { return e.enemy->state() == EnemyState::Follow; }, 3.0f));
    bool idleAgain = RunUntil([&] { return e.enemy->state() == EnemyState::Idle; }, 3.0f);
    EXPECT_TRUE(idleAgain) << "interest lost after the interest time";
}

TEST_F(StateMachineTest, ADeadEnemyIsRemovedWithoutAnIndicator) {
    EnemyParts e = Level({0, 0, 38});
    Step(3);
    e.stats->Damage(1000.0f, Vector3::zero(), Vector3::zero());
    Step(2);
    EXPECT_FALSE(engine::Ref<GameObject>(e.object).Alive());
}

TEST_F(StateMachineTest, ARoamerWalksToAPointOnTheMeshAndStaysInRoam) {
    EnemyParts e = Level({0, 0, 38});
    // Set before the first frame, so the enemy is already a roamer when it first enters Idle.
    e.enemy->behaviour().type = game::EnemyBehaviourType::Roam;
    ASSERT_TRUE(RunUntil([&] { return e.enemy->state() == EnemyState::Roam; }, 4.0f));
    RunFor(4.0f);
    EXPECT_EQ(e.enemy->state(), EnemyState::Roam);
    EXPECT_LT((e.enemy->position() - e.enemy->SpawnPoint()).magnitude(), 6.0f);
}

}  // namespace
