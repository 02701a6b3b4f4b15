// The spider-bot: idle, chase and attack from the squared distance, the explosion that starts
// once and runs to its end, and its death by gunfire.
#include <gtest/gtest.h>

#include "engine/math/Random.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Prefabs.h"
#include "game/core/Locator.h"
#include "game/enemies/spider/ILevelEndState.h"
#include "game/enemies/spider/SpiderbotController.h"
#include "enemies/EnemyRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using game::SpiderbotController;
using State = SpiderbotController::SpiderState;

class FakeLevelEnd : public engine::MonoBehaviour, public game::ILevelEndState {
    VANTREL_TYPE(FakeLevelEnd, engine::MonoBehaviour)

public:
    bool ended = true;
    bool HasLevelEnded() const override { return ended; }

private:
    void Awake() override { game::Locator::Add(this); }
};

class SpiderbotTest : public testing_support::EnemyFixture {
protected:
    SpiderbotTest() { engine::TypeRegistry::Instance().Register<FakeLevelEnd>(); }

    /// The template's spider-bot `distance` m in front of a target at the origin.
    SpiderbotController* Level(float distance) {
        Services();
        Floor();
        BuildNavigation();
        target = Make("Target")->transform();
        return Spawn(distance);
    }
    /// Another of the template's spider-bots `distance` m in front of the target's start.
    SpiderbotController* Spawn(float distance) {
        engine::Prefab* prefab = engine::Prefabs::Load("Spider");
        EXPECT_NE(prefab, nullptr);
        GameObject* g = GameObject::Instantiate(prefab->root(), {0, 0, distance}, engine::Quaternion::identity());
        spider = g->GetComponent<SpiderbotController>();
        spider->target = target;
        // Decisions are driven by the test, one tick at a time.
        spider->minimalCalls = true;
        spider->timeBetweenCalls = 1000.0f;
        Step();
        return spider;
    }
    /// Moves the target `distance` m in front of the spider-bot, then ticks once.
    void TickAt(float distance) {
        target->SetPosition(spider->transform()->position() + Vector3(0, 0, -distance));
        spider->Tick();
    }
    game::ExplosiveObject* Explosive() { return spider->GetComponent<game::ExplosiveObject>(); }
    GameObject* Body() { return spider->transform()->GetChild(0)->gameObject(); }

    SpiderbotController* spider = nullptr;
    engine::Transform* target = nullptr;
};

TEST_F(SpiderbotTest, TheSquaredDistanceChoosesIdleChaseOrAttack) {
    struct Case {
        float distance;
        State state;
        bool chasing;
    };
    for (Case c : {Case{5.0f, State::Idle, false}, Case{3.0f, State::Chase, true}, Case{1.9f, State::Attack, false}}) {
        SCOPED_TRACE(c.distance);
        Level(10.0f);
        TickAt(c.distance);
        EXPECT_EQ(spider->spiderState, c.state);
        EXPECT_EQ(spider->isAttacking, c.chasing);
        EXPECT_NEAR(spider->distanceToTarget, c.distance * c.distance, 0.05f);
        Restart();
    }
}

TEST_F(SpiderbotTest, AChasedPlayerIsFollowedOnTheMesh) {
    Level(10.0f);
    TickAt(3.0f);
    Vector3 start = spider->transform()->position();
    RunFor(0.5f);
    Vector3 moved = spider->transform()->position() - start;
    EXPECT_LT(moved.z, -0.5f) << "it walks towards the player";
}

TEST_F(SpiderbotTest, TheExplosionComesHalfASecondAfterTheJumpEvenIfThePlayerLeaves) {
    Level(10.0f);
    TickAt(1.9f);
    ASSERT_EQ(spider->spiderState, State::Attack);
    TickAt(10.0f);  // in and out again at once
    EXPECT_EQ(spider->spiderState, State::Idle);
    RunFor(0.4f);
    EXPECT_FALSE(Explosive()->detonated);
    RunFor(0.2f);
    EXPECT_TRUE(Explosive()->detonated);
    EXPECT_TRUE(Body()->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(Body()->activeSelf()) << "the body is hidden half a second after the blast starts";
    TickAt(1.0f);
    EXPECT_EQ(spider->RunningRoutines("Explode"), 0) << "the explosion starts once in its life";
}

TEST_F(SpiderbotTest, AfterTheLevelEndsItKeepsItsBodyAndDoesNotExplode) {
    Level(10.0f);
    Make("ScoreKeeper")->AddComponent<FakeLevelEnd>();
    TickAt(1.0f);
    RunFor(1.5f);
    EXPECT_FALSE(Explosive()->detonated);
    EXPECT_TRUE(Body()->activeSelf());
}

TEST_F(SpiderbotTest, ShotToZeroItExplodesWhereItStandsAndHidesItsBodyOnTheNextTick) {
    Level(10.0f);
    spider->GetComponent<game::Stats>()->Damage(1000.0f, Vector3::zero(), Vector3::zero());
    EXPECT_TRUE(Explosive()->detonated);
    EXPECT_TRUE(Body()->activeSelf());
    TickAt(8.0f);
    EXPECT_FALSE(Body()->activeSelf());
}

TEST_F(SpiderbotTest, ShotDeadItStillJumpsAtThePlayerButLooksForNoExplosiveOnceItsBlastHasTakenIt) {
    // Gunfire sets off its blast, which removes the spider-bot once the blast's sound has played
    // (about a second, at a random pitch). It still closes in and jumps meanwhile, its own
    // detonation due 0.5 s on; for some jump the two fall in the same frame.
    Level(10.0f);
    for (int frame = 20; frame < 70; ++frame) {
        SCOPED_TRACE(frame);
        if (frame > 20) Spawn(10.0f);
        engine::Random::InitState(7);  // the same pitch for every jump
        TickAt(3.0f);
        engine::Ref<GameObject> object(spider->gameObject());
        engine::LogCapture log;
        spider->GetComponent<game::Stats>()->Damage(1000.0f, Vector3::zero(), Vector3::zero());
        Step(frame);
        if (object.Alive()) TickAt(1.9f);
        EXPECT_TRUE(RunUntil([&] { return !object.Alive(); }, 2.0f)) << "its blast has removed it";
        Step();
        EXPECT_FALSE(log.Contains("SpiderbotController"));
    }
}

TEST_F(SpiderbotTest, TheTickRunsEveryHalfSecondOrEveryFrame) {
    for (bool minimal : {true, false}) {
        SCOPED_TRACE(minimal);
        Level(10.0f);
        spider->minimalCalls = minimal;
        spider->timeBetweenCalls = 0.5f;
        spider->time = 0.0f;
        // The target 3 m away: the first tick turns the spider-bot to the chase.
        target->SetPosition(spider->transform()->position() + Vector3(0, 0, -3));
        Step(3);
        EXPECT_EQ(spider->spiderState == State::Chase, !minimal);
        RunFor(0.5f);
        EXPECT_NE(spider->spiderState, State::Idle);
        Restart();
    }
}

}  // namespace
