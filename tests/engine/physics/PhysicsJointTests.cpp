/*
 * Checks spring and fixed joints by letting the world run and comparing where the joined bodies
 * end up. A joint sits on one body and is tied either to a second one through SetConnectedBody or,
 * without one, to the world. Connecting also places the anchor on the other body, so it matters
 * where both stand at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/FixedJoint.h"
#include "engine/physics/SpringJoint.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsJointTest : public testing_support::PhysicsFixture {};

TEST_F(PhysicsJointTest, ASpringOnAKinematicDraggerPullsTheBodyAlong) {
    Floor();
    GameObject* crate = Box("Crate", {0, 0.5f, 0}, Vector3::one(), true);
    GameObject* dragger = Make("Rigidbody dragger");
    dragger->transform()->SetPosition({0, 0.5f, 0});
    dragger->AddComponent<Rigidbody>()->SetIsKinematic(true);
    auto* spring = dragger->AddComponent<SpringJoint>();
    spring->SetSpring(50);
    spring->SetDamper(5);
    spring->SetMaxDistance(0.1f);
    spring->SetConnectedBody(Body(crate));
    Step();
    EXPECT_EQ(spring->connectedAnchor(), Vector3::zero()) << "placed where the anchor was";
    // 150 steps of (0.02, 0.01) add (3, 1.5) to the start at (0, 0.5), which gives (3, 2).
    for (int i = 0; i < 150; ++i) {
        Body(dragger)->MovePosition(dragger->transform()->position() + Vector3(0.02f, 0.01f, 0));
        Step();
    }
    Vector3 target = dragger->transform()->position();
    ASSERT_EQ(target, Vector3(3, 2, 0));
    RunFor(2.0f);
    // A 1 kg weight stretches a spring of 50 by 9.81 / 50, about 0.2 m; with the slack of 0.1 m
    // that stays under 0.5.
    EXPECT_LT(Vector3::Distance(crate->transform()->position(), target), 0.5f) << "hangs close below the dragger";

    spring->SetSpring(1e6f);
    // Disconnecting first makes the second call a fresh connection.
    spring->SetConnectedBody(nullptr);
    spring->SetConnectedBody(Body(crate));
    RunFor(1.0f);
    // Reconnecting placed the connected anchor anew, where the dragger was on the crate.
    Vector3 held = crate->transform()->TransformPoint(spring->connectedAnchor());
    EXPECT_TRUE(std::isfinite(held.x) && std::isfinite(held.y)) << "a stiff spring stays stable";
    EXPECT_LT(Vector3::Distance(held, target), 0.12f) << "within the spring's slack";
}

TEST_F(PhysicsJointTest, AFixedJointHoldsTheRelativePose) {
    GameObject* hook = Box("Hook", {0, 5, 0}, {0.2f, 0.2f, 0.2f}, true);
    hook->AddComponent<FixedJoint>();  // to the world
    GameObject* lamp = Box("Lamp", {0, 4, 0}, Vector3::one(), true);
    lamp->AddComponent<FixedJoint>()->SetConnectedBody(Body(hook));
    RunFor(2.0f);
    EXPECT_LT(Vector3::Distance(hook->transform()->position(), {0, 5, 0}), 0.05f);
    EXPECT_LT(Vector3::Distance(lamp->transform()->position(), {0, 4, 0}), 0.05f);

    Object::Destroy(hook->GetComponent<FixedJoint>());
    RunFor(1.0f);
    // There is no floor in this test. One second of free fall is about 4.9 m, which takes the lamp
    // from 4 to below 0.
    EXPECT_LT(lamp->transform()->position().y, 0.0f) << "without the hook both fall";
    EXPECT_NEAR(hook->transform()->position().y - lamp->transform()->position().y, 1.0f, 0.05f);

    GameObject* loose = Make("Loose");
    log->Clear();
    // This object has no Rigidbody, so the joint has nothing to hold and must say so in the log.
    loose->AddComponent<FixedJoint>();
    Step();
    EXPECT_TRUE(log->Contains("needs an active Rigidbody"));
}

}  // namespace
