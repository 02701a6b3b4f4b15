// The touch-screen player end to end: the on-screen stick feeds the joystick mover and the
// walker, which move the body.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/EventSystem.h"
#include "game/player/FPSPlayer.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/player/Joystick.h"
#include "game/player/Movement.h"
#include "player/PlayerRig.h"

namespace {

using engine::Vector3;

/// A touch player standing on a wide floor after the start-of-level reset.
class TouchWalkTest : public testing_support::PlayerFixture {
protected:
    void SetUp() override { Ready(); }
    void Ready() {
        Box("Floor", {0, -0.5f, 0}, {200, 1, 200});
        BuildPlayer({0, 0, 0}, false);
        Settle();
    }
    /// The finger goes down on the stick and drags it to (h, v) of its radius.
    void Push(float h, float v) {
        engine::Vector3 base = rig.stick->bottom->position();
        float r = static_cast<float>(rig.stick->radius);
        rig.stick->OnPointerDown(At(base.x, base.y));
        rig.stick->OnDrag(At(base.x + h * r, base.y + v * r));
    }
    void Release() { rig.stick->OnPointerUp(At(0, 0)); }
    static engine::PointerEventData At(float x, float y) {
        engine::PointerEventData e;
        e.position = {x, y};
        return e;
    }
    Vector3 Flat(Vector3 v) const { return {v.x, 0.0f, v.z}; }
};

TEST_F(TouchWalkTest, APartPushWalksSlowerAndTheWayTheStickPoints) {
    struct Case {
        const char* what;
        float h, v;
        float share;    // of the ground speed: how far the stick is pushed, times the factors
        float heading;  // degrees from forward, towards the right
    } cases[] = {{"a third forward", 0, 0.3f, 0.3f, 0},
                 {"full, 11.5 degrees off forward", 0.2f, 0.98f, 1.0f, 11.54f},
                 {"half back, backwards at 0.6", 0, -0.5f, 0.5f * 0.6f, 180},
                 {"full right, strafing at 0.8", 1, 0, 0.8f, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Push(c.h, c.v);
        RunFor(3.0f);
        // The walker ramps the ground speed to about 4 m/s (it hovers within a step of it).
        ASSERT_NEAR(rig.mover->speed, 4.0f, 0.35f);
        Vector3 v = Flat(rig.body->velocity());
        EXPECT_NEAR(v.magnitude(), c.share * rig.mover->speed, 0.02f);
        float heading = std::atan2(v.x, v.z) * engine::Mathf::Rad2Deg;
        EXPECT_NEAR(std::abs(heading), c.heading, 0.5f);
        Release();
        RunFor(3.0f);
        EXPECT_LT(Flat(rig.body->velocity()).magnitude(), 0.01f) << "letting go brings the body to rest";
    }
}

TEST_F(TouchWalkTest, WithoutTheWalkersBrakeTheStickStillStopsAtItsSpeed) {
    struct Case {
        const char* what;
        float health;
        bool restarting;
    } cases[] = {{"down to exactly 1 HP", 1.0f, false}, {"restarting", 200.0f, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RestartEngine();
        Ready();
        Push(0, 1);
        RunFor(0.3f);  // still picking up speed
        rig.fps->hitPoints = c.health;
        rig.fps->restarting = c.restarting;
        float fastest = 0.0f, target = 0.0f;
        for (int i = 0; i < 100; ++i) {
            Step();
            fastest = std::max(fastest, Flat(rig.body->velocity()).magnitude());
            target = std::max(target, rig.mover->speed);
        }
        EXPECT_LT(fastest, target + 0.01f);
        EXPECT_GT(fastest, 3.8f);
    }
}

TEST_F(TouchWalkTest, TheStairAssistLiftsOntoAKerbAndNoHigher) {
    Box("Kerb", {0, 0.15f, 6.0f}, {10, 0.3f, 10});  // from 0.5 m ahead of the capsule on
    Push(0, 1);
    float highestFeet = 0.0f;
    for (int i = 0; i < 100; ++i) {
        Step();
        highestFeet = std::max(highestFeet, rig.capsule->bounds().min().y);
    }
    EXPECT_LT(highestFeet, 0.3f + 0.05f);
    EXPECT_NEAR(rig.capsule->bounds().min().y, 0.3f, 0.05f) << "up on the kerb";
    EXPECT_GT(rig.player->transform()->position().z, 1.5f);
}

}  // namespace
