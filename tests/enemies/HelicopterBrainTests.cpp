// The helicopter's brain and flight: the range rule and its detours, the flying height, the tilts
// and what a helicopter without waypoints does.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "enemies/HelicopterRig.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using States = game::HelicopterStatesController::States;

class HelicopterBrain : public testing_support::HelicopterFixture {
protected:
    void SetUp() override {
        Floor(120.0f);
        BuildNavigation();
    }
    /// A "Player"-tagged post the helicopter sees as the player.
    void Build(const testing_support::HelicopterLayout& layout = {}) {
        target = Box("Target", {0, 1, -100}, {1, 2, 1});
        target->tag = "Player";
        h = MakeHelicopter({0, 0, 0}, layout);
        h.chase->playerTransform = target->transform();
    }
    /// Puts the target `distance` metres from the helicopter along x.
    void PlaceTarget(float distance) {
        Vector3 at = h.object->transform()->position();
        target->transform()->SetPosition({at.x + distance, at.y, at.z});
    }
    float Height() const { return h.agent->baseOffset; }
    void TakeOff() {
        ASSERT_TRUE(RunUntil([&] { return h.movement->startMoving; }, 5.0f));
    }

    GameObject* target = nullptr;
    testing_support::HelicopterParts h;
};

TEST_F(HelicopterBrain, TheRangeRuleFollowsTheDistanceWithItsBoundsIncluded) {
    Build();
    TakeOff();
    struct Case {
        float distance;
        States expected;
    };
    for (const Case& c :
         {Case{40.0f, States::ATTACKING}, Case{39.0f, States::ATTACKING}, Case{60.0f, States::CHASING},
          Case{41.0f, States::CHASING}, Case{60.01f, States::FLYING}, Case{200.0f, States::FLYING}}) {
        SCOPED_TRACE(c.distance);
        PlaceTarget(c.distance);
        Step();
        EXPECT_EQ(h.brain->currentState, c.expected);
    }
}

TEST_F(HelicopterBrain, ASearchAndABombRunIgnoreTheDistance) {
    Build();
    TakeOff();
    // Near, but behind a wall: the search's sight ray does not find him.
    Vector3 at = h.object->transform()->position();
    GameObject* wall = Box("Wall", {at.x + 5.0f, at.y, at.z}, {1, 60, 60});
    h.brain->currentState = States::SEARCHING;
    PlaceTarget(10.0f);
    Step(5);
    EXPECT_EQ(h.brain->currentState, States::SEARCHING);
    EXPECT_TRUE(h.search->startFlying);

    // A bomb run lasts its time whatever the distance, then a gun run is entered.
    engine::Object::Destroy(wall);
    h.search->StopSearching();
    h.brain->currentState = States::FLYING;
    Step();
    PlaceTarget(20.0f);
    Step();
    ASSERT_EQ(h.brain->currentState, States::ATTACKING);
    EXPECT_TRUE(h.gun->checkForPlayerInSight);
    RunFor(10.05f);
    EXPECT_TRUE(h.brain->secondaryAttackActivated) << "ten seconds of gun run give way to a bomb run";
    EXPECT_TRUE(h.bombs->startSecondaryAttack);
    PlaceTarget(500.0f);
    RunFor(5.0f);
    EXPECT_EQ(h.brain->currentState, States::ATTACKING) << "distance does not end a bomb run";
    RunFor(5.1f);
    EXPECT_FALSE(h.brain->secondaryAttackActivated);
    EXPECT_EQ(h.brain->currentState, States::FLYING) << "after the bomb run the range rule decides again";
}

// The yard flies several helicopters at once from the one path of the level: a bomb run or the
// death of one leaves every other, and every later one, the whole path.
TEST_F(HelicopterBrain, EachHelicopterFliesTheLevelsBombRunPathWhateverTheOthersDo) {
    const testing_support::HelicopterLayout layout;
    Build(layout);
    engine::Transform* path = GameObject::Find("BombRunPath")->transform();
    auto levelPath = [&] {
        std::vector<Vector3> at;
        for (int i = 0; i < path->childCount(); ++i) at.push_back(path->GetChild(i)->position());
        return at;
    };
    const std::vector<Vector3> laidOut = levelPath();
    ASSERT_EQ(laidOut.size(), layout.eight.size());
    TakeOff();
    PlaceTarget(20.0f);
    h.bombs->StartAttack();
    Step();
    auto another = [&](const Vector3& at) -> testing_support::HelicopterParts {
        testing_support::HelicopterParts o = MakeHelicopter(at);
        o.chase->playerTransform = target->transform();
        Step();
        EXPECT_EQ(o.bombs->eightMovementPoints.size(), layout.eight.size());
        for (const auto& p : o.bombs->eightMovementPoints) EXPECT_TRUE(p.Alive());
        return o;
    };
    testing_support::HelicopterParts second = another({30, 0, 0});
    second.bombs->StartAttack();
    Step();
    // The first is shot down mid-run: its path goes with it, the second's stays.
    engine::Ref<GameObject> first = h.object;
    h.damage->ApplyDamage(1000000);
    Step();
    ASSERT_FALSE(first.Alive());
    for (const auto& p : second.bombs->eightMovementPoints) EXPECT_TRUE(p.Alive());
    engine::Transform* holder = GameObject::Find("AuxiliarParentObject")->transform();
    EXPECT_EQ(holder->childCount(), static_cast<int>(layout.eight.size())) << "only the second's run";
    another({-30, 0, 0});
    EXPECT_EQ(levelPath(), laidOut) << "the level's path stays where it was laid out";
    EXPECT_FALSE(log->Contains("EightAttackPoint"));
}

TEST_F(HelicopterBrain, ABlockedChaseSightIsOverruledBeforeAnyEntryRuns) {
    Build();
    TakeOff();
    PlaceTarget(50.0f);
    Step();
    ASSERT_EQ(h.brain->currentState, States::CHASING);
    // A wall between the turret and the target: the chase's ray writes FLYING every frame.
    Vector3 at = h.object->transform()->position();
    Box("Wall", {at.x + 25.0f, at.y, at.z}, {1, 60, 60});
    for (int i = 0; i < 20; ++i) {
        PlaceTarget(50.0f);
        Step();
        ASSERT_TRUE(h.chase->startChasing) << "frame " << i;
        ASSERT_FALSE(h.movement->startMoving) << "the patrol never restarted";
    }
}

TEST_F(HelicopterBrain, TheHeightStaysInItsBandWhateverTheStatesDo) {
    Build();
    TakeOff();
    EXPECT_FLOAT_EQ(Height(), 24.0f) << "take-off ends on the patrol height";
    // A player on the chase boundary flips FLYING and CHASING; each entry orders a climb.
    for (int i = 0; i < 30; ++i) {
        PlaceTarget(i % 2 ? 59.0f : 61.0f);
        Step(3);
        ASSERT_LE(Height(), 24.0f + 1e-4f) << "flip " << i;
    }
    PlaceTarget(20.0f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Height(), 18.0f) << "the gun run hovers on its own height";
    // Flips across the attack boundary: the newest order wins, nothing freezes in between.
    for (int i = 0; i < 10; ++i) {
        PlaceTarget(i % 2 ? 39.0f : 41.0f);
        Step();
    }
    PlaceTarget(39.0f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Height(), 18.0f);
    PlaceTarget(50.0f);
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(Height(), 24.0f);
}

TEST_F(HelicopterBrain, TheTiltsReturnToLevelFromEitherSide) {
    Build();
    RunFor(0.5f);
    EXPECT_NEAR(h.model->eulerAngles().x, 348.0f, 0.01f) << "the take-off tilts it back 12 degrees";
    TakeOff();
    RunFor(0.5f);
    engine::Transform* model = h.model;
    struct Case {
        const char* name;
        bool front, back;
        float startPitch;
    };
    for (const Case& c :
         {Case{"after the back tilt", false, true, 348.0f}, Case{"after the front tilt", true, false, 20.0f},
          Case{"both flags, tilted back", true, true, 348.0f},
          Case{"both flags, tilted forward", true, true, 15.0f}}) {
        SCOPED_TRACE(c.name);
        model->SetEulerAngles({c.startPitch, 30.0f, 0.0f});
        h.animations->frontTilt = c.front;
        h.animations->backTilt = c.back;
        h.animations->StopTilts();
        float lowest = 360.0f;
        bool level = false;
        for (int frame = 0; frame < 40 && !level; ++frame) {
            Step();
            float pitch = model->eulerAngles().x;
            if (pitch > 180.0f) lowest = std::min(lowest, pitch);
            level = !h.animations->frontTilt && !h.animations->backTilt;
        }
        EXPECT_TRUE(level);
        float pitch = model->eulerAngles().x;
        EXPECT_TRUE(pitch < 0.01f || pitch > 359.99f) << pitch;
        if (c.startPitch > 180.0f) {
            EXPECT_GE(lowest, c.startPitch - 0.01f) << "it steps up toward 360, never down";
        }
        EXPECT_NEAR(model->eulerAngles().y, 30.0f, 0.01f);
    }
}

TEST_F(HelicopterBrain, MissingWaypointsAreReportedOnceAndTheHelicopterHovers) {
    testing_support::HelicopterLayout layout;
    layout.patrol.clear();
    layout.search.clear();
    Build(layout);
    RunFor(3.0f);
    EXPECT_FLOAT_EQ(Height(), 24.0f);
    EXPECT_FALSE(h.movement->startMoving);
    h.brain->currentState = States::SEARCHING;
    RunFor(2.0f);
    auto count = [&](const char* fragment) {
        int n = 0;
        for (const auto& e : log->Entries())
            if (e.text.find(fragment) != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(count("no patrol waypoints"), 1);
    EXPECT_EQ(count("no search waypoints"), 1);
    Vector3 at = h.object->transform()->position();
    EXPECT_NEAR(at.x, 0.0f, 0.01f);
    EXPECT_NEAR(at.z, 0.0f, 0.01f);
}

}  // namespace
