/*
 * Checks how stick and key input becomes motion, how obstacles are probed and how objects are
 * carried and thrown. MovementTest drives one Movement on a bare body and writes the answers of
 * the probe and the walker itself, while ProbeTest and DragTest use the complete player from
 * BuildPlayer and let it settle first. A test sets the input and any starting velocity, lets a
 * Step run components and physics, and then reads the body, the direction flags or the probes.
 * State carries over between Steps, so the loops set or undo what the previous round changed.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/Locator.h"
#include "game/player/BounceEffect.h"
#include "game/player/DragRigidbody.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Joystick.h"
#include "game/player/Movement.h"
#include "game/player/UIInputManager.h"
#include "platform/touch/CrossPlatformInput.h"
#include "player/PlayerRig.h"

namespace {

using engine::Vector3;
using game::Movement;
using platform::CrossPlatformInput;

/// The joystick mover alone on a weightless body, with a probe and a walker whose answers the
/// test sets.
class MovementTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        Make("Locator")->AddComponent<game::Locator>();
        flags = Make("Buttons")->AddComponent<game::UIInputManager>();
        probe = Make("Probe")->AddComponent<game::BounceEffect>();
        walkerObj = Make("Walker");
        walker = walkerObj->AddComponent<game::FPSRigidBodyWalker>();
        // Disabled, so that its own update does not overwrite the `grounded` value a test writes.
        walker->SetEnabled(false);
        engine::GameObject* g = Make("Player");
        body = g->AddComponent<engine::Rigidbody>();
        // Without gravity the rows that start with a fall keep exactly the fall speed they set.
        body->SetUseGravity(false);
        mover = g->AddComponent<Movement>();
        mover->_rigidbody = body;
        mover->speed = 4.0f;
        // Switched off before the first Step, so that isBouncing and normal stay as a test leaves
        // them.
        probe->SetEnabled(false);
        Step();
    }
    void Stick(float h, float v) {
        CrossPlatformInput::SetAxis("Horizontal", h);
        CrossPlatformInput::SetAxis("Vertical", v);
    }

    game::UIInputManager* flags = nullptr;
    game::BounceEffect* probe = nullptr;
    engine::GameObject* walkerObj = nullptr;
    game::FPSRigidBodyWalker* walker = nullptr;
    engine::Rigidbody* body = nullptr;
    Movement* mover = nullptr;
};

TEST_F(MovementTest, StickSetsTheDirectionFlagsPastFivePercent) {
    // Each row also checks that the flags of the row before are cleared: 0.06 sets forward, then
    // -0.06 must set back and drop forward.
    struct Case {
        float h, v;
        bool forward, back, left, right;
    } cases[] = {{0, 0.04f, false, false, false, false},
                 {0, 0.06f, true, false, false, false},
                 {0, -0.06f, false, true, false, false},
                 {-0.3f, 0, false, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << ", " << c.v);
        Stick(c.h, c.v);
        Step();
        EXPECT_EQ(flags->getForward, c.forward);
        EXPECT_EQ(flags->getBack, c.back);
        EXPECT_EQ(flags->getLeft, c.left);
        EXPECT_EQ(flags->getRight, c.right);
    }
}

TEST_F(MovementTest, KeyboardAxesSetTheFlagsToo) {
    engine::Input::InjectKey(engine::KeyCode::W, true);
    Step(5);
    EXPECT_TRUE(flags->getForward);  // so that a keyboard player can sprint
    engine::Input::InjectKey(engine::KeyCode::W, false);
    // The flag gets thirty frames to drop after the release; only the state at the end is checked.
    Step(30);
    EXPECT_FALSE(flags->getForward);
}

TEST_F(MovementTest, TheStickOnlyAddsSpeedToASlowerBody) {
    // With speed 4 a full push asks for 4 m/s, and a body already that fast in any direction is
    // left alone. A slower one gets the push added and is then limited: (1, 0, 0) plus (0, 0, 4)
    // has length 4.12 and is scaled to 4, about (0.97, 0, 3.88). A fall of 2 is kept, which leaves
    // sqrt(16 - 4) = sqrt(12) for the horizontal part.
    struct Case {
        const char* what;
        Vector3 before;
        float h, v;
        Vector3 after;
    } cases[] = {
        {"at rest", {0, 0, 0}, 0, 1, {0, 0, 4}},
        {"already at 4", {0, 0, 4}, 0, 1, {0, 0, 4}},
        {"a rounding error slower", {0, 0, 3.9999995f}, 0, 1, {0, 0, 3.9999995f}},
        {"east at 4, stick north", {4, 0, 0}, 0, 1, {4, 0, 0}},
        {"falling at 10", {0, -10, 0}, 0, 1, {0, -10, 0}},
        {"slow sideways: turned, no faster than asked", {1, 0, 0}, 0, 1, Vector3(1, 0, 4).normalized() * 4},
        {"nearly there", {0, 0, 3.9f}, 0, 1, {0, 0, 4}},
        {"half pushed", {0, 0, 1.5f}, 0, 0.5f, {0, 0, 2}},
        {"falling slowly keeps its fall", {0, -2, 0}, 0, 1, {0, -2, std::sqrt(12.0f)}},
        {"stick released", {2, 0, 1}, 0, 0, {2, 0, 1}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stick(c.h, c.v);
        // The previous row left its own speed on the body, so the start is written anew before
        // each frame.
        body->SetVelocity(c.before);
        Step();
        EXPECT_LT(Vector3::Distance(body->velocity(), c.after), 1e-3f);
    }
}

TEST_F(MovementTest, AWallBendsTheStickOnlyOnTheGround) {
    probe->isBouncing = true;
    probe->normal = Vector3(0, 0, -1);  // a wall ahead facing the player
    Stick(1, 1);
    walker->grounded = true;
    Step();
    // The request (4, 0, 4) comes out mirrored at the wall's normal: the part along the wall stays
    // and the part into it changes sign.
    EXPECT_LT(Vector3::Distance(body->velocity(), Vector3(4, 0, -4)), 1e-3f);
    // The grounded half left the body moving. In the air the same stick and wall must add nothing,
    // which shows only from rest.
    body->SetVelocity(Vector3::zero());
    walker->grounded = false;
    Step();
    EXPECT_LT(body->velocity().magnitude(), 1e-4f);
}

TEST_F(MovementTest, DashingDrivesAlongTheFacing) {
    mover->dashing = true;
    // A yaw of 90 degrees turns forward from +z to +x, so with a centred stick the speed of 4
    // appears on x alone.
    mover->transform()->SetEulerAngles({0, 90, 0});
    Stick(0, 0);
    Step();
    EXPECT_LT(Vector3::Distance(body->velocity(), Vector3(4, 0, 0)), 1e-3f);
}

/// The whole player with a wall ahead and a kerb to its right, each 0.3 m from the capsule.
class ProbeTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        // The wall's near face is at z = 1.0 - 0.2 = 0.8 and the kerb's at x = 0.8. The wall rises
        // to 3 m but the kerb only to 0.5 m, which keeps it below the upper box.
        Box("Wall", {0, 1.5f, 1.0f}, {6, 3, 0.4f});
        Box("Kerb", {1.0f, 0.25f, 0}, {0.4f, 0.5f, 4});
        BuildPlayer({0, 0, 0});
        rig.walker->forwardCollision.stepDistance = 1.0f;
        Settle();
    }
    // Feeds the rig's own stick through its virtual axes, without touch events.
    void Stick(float h, float v) {
        rig.stick->hVirtualAxis()->Update(h);
        rig.stick->vVirtualAxis()->Update(v);
    }
};

TEST_F(ProbeTest, OnlyAnObstacleBothBoxesMeetIsAWall) {
    Stick(0, 1);
    Step();
    EXPECT_TRUE(rig.bounce->isBouncing);
    EXPECT_LT(Vector3::Distance(rig.bounce->normal, Vector3(0, 0, -1)), 1e-3f);
    EXPECT_TRUE(rig.walker->forwardCollision.Wall());

    Stick(1, 0);  // the kerb: only the lower box meets it
    Step();
    EXPECT_FALSE(rig.bounce->isBouncing);
    EXPECT_FALSE(rig.walker->forwardCollision.Wall());
    EXPECT_TRUE(rig.walker->forwardCollision.Step());
}

TEST_F(ProbeTest, ACentredStickKeepsTheLastAnswer) {
    Stick(0, 1);
    Step();
    ASSERT_TRUE(rig.bounce->isBouncing);
    // A centred stick gives no direction to probe: the bounce probe holds on to the wall, whereas
    // the walker's answer is dropped.
    Stick(0, 0);
    Step(3);
    EXPECT_TRUE(rig.bounce->isBouncing);
    EXPECT_FALSE(rig.walker->forwardCollision.Wall());  // the walker's probe reaches nowhere
}

/// Carrying objects in front of the camera.
class DragTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        BuildPlayer({0, 0, 0});
        drag = rig.player->AddComponent<game::DragRigidbody>();
        // Bit 8 alone: the crates are made on layer 8, while the floor stays on layer 0 and cannot
        // be picked up.
        drag->layersToDrag = 1 << 8;
        Settle();
    }
    // Hangs a weightless box in front of the eye along +z, so it needs the camera that BuildPlayer
    // makes. `distance` runs to the box's centre; its near face is 0.2 m closer.
    engine::Rigidbody* Crate(float mass, float distance) {
        Vector3 eye = rig.camera->transform()->position();
        engine::GameObject* g = Box("Crate", eye + Vector3(0, 0, distance), {0.4f, 0.4f, 0.4f}, 8);
        auto* b = g->AddComponent<engine::Rigidbody>();
        b->SetMass(mass);
        b->SetUseGravity(false);
        return b;
    }
    game::DragRigidbody* drag = nullptr;
};

TEST_F(DragTest, ReachIsTwoAndAHalfMetres) {
    EXPECT_FLOAT_EQ(drag->reachDistanceAmt, 2.5f);
    // The near face is at 2.8 - 0.2 = 2.6 m, just beyond the reach of 2.5.
    Crate(1.0f, 2.8f);
    engine::Input::InjectKey(engine::KeyCode::M, true);
    Step(2);
    EXPECT_FALSE(rig.walker->holdingObject);
}

TEST_F(DragTest, AThrowGivesSevenPerUnitOfMassAtLeastHalfAUnit) {
    for (float mass : {0.4f, 2.0f}) {
        SCOPED_TRACE(mass);
        drag->spring = 0.0f;  // nothing but the throw moves the crate
        engine::Rigidbody* crate = Crate(mass, 1.5f);
        engine::Input::InjectKey(engine::KeyCode::M, true);
        Step(2);
        ASSERT_TRUE(rig.walker->holdingObject);
        EXPECT_FLOAT_EQ(crate->drag(), 10.0f);
        // Clears any motion left from the grab, so that the z speed read below comes from the
        // throw alone.
        crate->SetVelocity(Vector3::zero());
        engine::Input::InjectKey(engine::KeyCode::V, true);
        Step();  // the throw
        EXPECT_FALSE(rig.walker->holdingObject);
        EXPECT_FLOAT_EQ(crate->drag(), 0.0f);
        // Speed times mass gives back the impulse. The 0.4 crate counts as 0.5 and should leave at
        // 3.5 / 0.4 = 8.75 m/s, the 2.0 crate at 14 / 2 = 7 m/s.
        float impulse = crate->velocity().z * crate->mass();
        EXPECT_NEAR(impulse, mass >= 1.0f ? 7.0f * mass : 3.5f, 0.05f);
        // Both keys go up for a frame so that the next round starts with new presses; the crate is
        // then destroyed, or it would hang where the next one is placed.
        engine::Input::InjectKey(engine::KeyCode::M, false);
        engine::Input::InjectKey(engine::KeyCode::V, false);
        Step();
        engine::Object::Destroy(crate->gameObject());
        Step();
    }
}

}  // namespace
