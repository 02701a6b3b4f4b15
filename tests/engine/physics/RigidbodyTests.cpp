/*
 * Drives rigid bodies through gravity, forces, constraints, drag, sleep and explosions, and
 * compares the result with values computed by hand. A typical test makes a body through the
 * fixture, turns gravity off, steps once, applies a push and then reads the velocity, sometimes
 * before another step. The expected numbers rest on a fixed step of 0.02 s. Where a test loops
 * over cases, it destroys the body at the end of a round so that the next one at the same place
 * doesn't collide with it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class RigidbodyTest : public testing_support::PhysicsFixture {};

TEST_F(RigidbodyTest, DroppedBodiesComeToRestOnTheFloor) {
    struct Case {
        const char* shape;
        float restY;  // centre height when resting on the floor
    } cases[] = {{"box", 0.5f}, {"sphere", 0.5f}, {"capsule", 1.0f}};
    Floor();
    float x = -6;
    std::vector<std::pair<Case, GameObject*>> dropped;
    for (const Case& c : cases) {
        // x is raised before it is used, so the three bodies stand at -2, 2 and 6 and can't touch
        // each other.
        Vector3 at(x += 4, 3, 0);
        GameObject* g = std::string(c.shape) == "box"      ? Box(c.shape, at, Vector3::one(), true)
                        : std::string(c.shape) == "sphere" ? Sphere(c.shape, at, 0.5f, true)
                                                           : Capsule(c.shape, at, 0.5f, 2.0f, true);
        // An upright capsule could tip over and rest on its side at 0.5 instead of 1, so its
        // rotation is frozen.
        if (std::string(c.shape) == "capsule") Body(g)->SetFreezeRotation(true);
        dropped.emplace_back(c, g);
    }
    RunFor(4.0f);
    for (auto& [c, g] : dropped) {
        SCOPED_TRACE(c.shape);
        EXPECT_NEAR(g->transform()->position().y, c.restY, 0.03f);
        EXPECT_LT(Body(g)->velocity().magnitude(), 0.05f);
        EXPECT_TRUE(Body(g)->IsSleeping()) << "a resting body falls asleep";
    }
}

TEST_F(RigidbodyTest, KinematicBodiesIgnoreGravityAndPushDynamicOnes) {
    GameObject* platform = Box("Platform", {0, 0, 0}, {4, 0.2f, 4}, true);
    Body(platform)->SetIsKinematic(true);
    // The platform's top is at 0.1, so the crate starts 0.01 above its resting height of 0.6.
    GameObject* crate = Box("Crate", {0, 0.61f, 0}, Vector3::one(), true);
    GameObject* floating = Box("Floating", {10, 5, 0}, Vector3::one(), true);
    Body(floating)->SetIsKinematic(true);
    RunFor(1.0f);
    EXPECT_EQ(floating->transform()->position(), Vector3(10, 5, 0)) << "no gravity on a kinematic body";
    EXPECT_LT(crate->transform()->position().y, 0.61f) << "the crate falls onto the platform";
    // Fifty moves of 0.02 lift the platform by 1, and a crate still resting on it ends at 1 + 0.1
    // + 0.5 = 1.6.
    for (int i = 0; i < 50; ++i) {
        Body(platform)->MovePosition(platform->transform()->position() + Vector3(0, 0.02f, 0));
        Step();
    }
    EXPECT_NEAR(platform->transform()->position().y, 1.0f, 1e-3f);
    EXPECT_NEAR(crate->transform()->position().y, 1.6f, 0.05f) << "the rising platform carries the crate";
}

TEST_F(RigidbodyTest, ForceModesChangeVelocityAsDocumented) {
    struct Case {
        ForceMode mode;
        float expected;  // change of speed after one step, mass 2, push 10
    } cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
                 {ForceMode::Acceleration, 10 * 0.02f},
                 {ForceMode::Impulse, 10 / 2.0f},
                 {ForceMode::VelocityChange, 10}};
    // Force and Acceleration act over one step of 0.02 s, the other two at once; Force and Impulse
    // are also divided by the mass. Force therefore gives 10 / 2 * 0.02 = 0.1.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameObject* g = Sphere("Ball", Vector3::zero(), 0.5f, true);
        Rigidbody* rb = Body(g);
        rb->SetMass(2);
        rb->SetUseGravity(false);
        Step();
        rb->AddForce({10, 0, 0}, c.mode);
        Step();
        EXPECT_NEAR(rb->velocity().x, c.expected, 1e-3f);
        Object::DestroyImmediate(g);
    }
    GameObject* g = Box("Crate", Vector3::zero(), Vector3::one(), true);
    Rigidbody* rb = Body(g);
    rb->SetUseGravity(false);
    Step();
    // The torque is (0, 0.5, 0) x (1, 0, 0) = (0, 0, -0.5), hence a negative spin about z. Both
    // velocities are read before any further step.
    rb->AddForceAtPosition({1, 0, 0}, {0, 0.5f, 0}, ForceMode::Impulse);
    EXPECT_NEAR(rb->velocity().x, 1.0f, 1e-4f);
    EXPECT_LT(rb->angularVelocity().z, -0.1f) << "pushed above the centre it tips over";
    rb->SetAngularVelocity(Vector3::zero());
    g->transform()->SetEulerAngles({0, 90, 0});
    rb->SetVelocity(Vector3::zero());
    rb->AddRelativeForce(Vector3::forward(), ForceMode::VelocityChange);
    EXPECT_EQ(rb->velocity(), Vector3::right()) << "its forward is the world's right";

    // The body still moves at 1 along x here, so the zero velocity below shows that turning
    // kinematic stops it as well.
    rb->SetIsKinematic(true);
    rb->AddForce({5, 0, 0}, ForceMode::VelocityChange);
    EXPECT_EQ(rb->velocity(), Vector3::zero()) << "kinematic bodies ignore forces";
}

TEST_F(RigidbodyTest, ConstraintsDragAndSleep) {
    GameObject* g = Box("Crate", Vector3::zero(), Vector3::one(), true);
    Rigidbody* rb = Body(g);
    rb->SetUseGravity(false);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    Step();
    rb->AddForce({4, 4, 0}, ForceMode::VelocityChange);
    rb->AddTorque({0, 9, 0}, ForceMode::VelocityChange);
    // Five steps at speed 4 cover 4 * 0.02 * 5 = 0.4 along the free y axis, while the frozen x
    // must stay at exactly 0.
    Step(5);
    EXPECT_EQ(g->transform()->position().x, 0.0f);
    EXPECT_GT(g->transform()->position().y, 0.3f);
    EXPECT_EQ(g->transform()->rotation(), Quaternion::identity());
    EXPECT_TRUE(rb->freezeRotation());

    rb->SetConstraints(RigidbodyConstraints::None);
    rb->SetVelocity({0, 1, 0});
    rb->SetDrag(1.0f);
    RunFor(1.0f);
    // 0.98 to the power of 50 is about 0.36.
    EXPECT_NEAR(rb->velocity().y, std::pow(1 - 0.02f, 50.0f), 0.01f) << "drag takes 1 * dt of the speed each step";

    rb->Sleep();
    EXPECT_TRUE(rb->IsSleeping());
    EXPECT_EQ(rb->velocity(), Vector3::zero());
    Vector3 at = g->transform()->position();
    Step(3);
    EXPECT_EQ(g->transform()->position(), at);
    rb->WakeUp();
    EXPECT_FALSE(rb->IsSleeping());

    log->Clear();
    // A negative mass is reported and leaves the body with a positive one.
    rb->SetMass(-1);
    EXPECT_TRUE(log->Contains("mass"));
    EXPECT_GT(rb->mass(), 0.0f);
}

// Strength is 100 * (1 - distance / radius), so 2.5 out of 10 leaves 75. The upwards value lowers
// the centre for the direction alone: (5, 5, 0) says where the body goes, but the distance used
// for the falloff is still 5 out of 10, which gives 50.
TEST_F(RigidbodyTest, ExplosionForceFallsOffLinearlyToTheRadius) {
    struct Case {
        const char* name;
        Vector3 body;
        float radius, upwards;
        Vector3 expected;  // velocity after a 100 N s blast on 1 kg
    } cases[] = {
        {"a quarter of the way out", {2.5f, 0, 0}, 10, 0, {75, 0, 0}},
        {"half way", {0, 0, -5}, 10, 0, {0, 0, -50}},
        {"at the radius", {10, 0, 0}, 10, 0, {0, 0, 0}},
        {"beyond it", {0, 12, 0}, 10, 0, {0, 0, 0}},
        {"radius 0 means no falloff", {50, 0, 0}, 0, 0, {100, 0, 0}},
        {"upwards modifier lowers the centre", {5, 0, 0}, 10, 5,
         Vector3(5, 5, 0).normalized() * 50.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Sphere("Barrel", c.body, 0.5f, true);
        Body(g)->SetUseGravity(false);
        Step();
        Body(g)->AddExplosionForce(100, Vector3::zero(), c.radius, c.upwards, ForceMode::Impulse);
        EXPECT_EQ(Body(g)->velocity(), c.expected);
        Object::DestroyImmediate(g);
    }
}

// No step runs between the setter and the push, so the push has to see the new mass or the dynamic
// state at once. The body is stepped in its former state first, so the setter changes something
// the simulation has already taken in.
TEST_F(RigidbodyTest, APushInTheFrameOfASetterMeetsTheBodyAsItIsNow) {
    enum class Change { MadeDynamic, MassFour };
    enum class Push { Impulse, VelocityChange, Explosion, TorqueImpulse };
    struct Case {
        const char* name;
        Change change;
        Push push;
        float expected;  // speed (or spin) right after the push, before any step
    } cases[] = {
        {"impulse on a body just made dynamic", Change::MadeDynamic, Push::Impulse, 10},
        {"explosion on a body just made dynamic", Change::MadeDynamic, Push::Explosion, 10},
        {"spin on a body just made dynamic", Change::MadeDynamic, Push::TorqueImpulse, 0.5f / 0.1f},
        {"impulse after a new mass", Change::MassFour, Push::Impulse, 10 / 4.0f},
        {"velocity change after a new mass", Change::MassFour, Push::VelocityChange, 10},
        {"explosion after a new mass", Change::MassFour, Push::Explosion, 10 / 4.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* g = Sphere("Ragdoll", Vector3::zero(), 0.5f, true);
        Rigidbody* rb = Body(g);
        rb->SetUseGravity(false);
        if (c.change == Change::MadeDynamic) rb->SetIsKinematic(true);
        Step();
        if (c.change == Change::MadeDynamic)
            rb->SetIsKinematic(false);
        else
            rb->SetMass(4);
        switch (c.push) {
            case Push::Impulse:
                rb->AddForce({10, 0, 0}, ForceMode::Impulse);
                break;
            case Push::VelocityChange:
                rb->AddForce({10, 0, 0}, ForceMode::VelocityChange);
                break;
            case Push::Explosion:
                // Radius 0 switches the falloff off, and a centre at x -1 makes the push point
                // along +x like the others.
                rb->AddExplosionForce(10, {-1, 0, 0}, 0, 0, ForceMode::Impulse);
                break;
            case Push::TorqueImpulse:
                rb->AddTorque({0, 0.5f, 0}, ForceMode::Impulse);
                break;
        }
        float got = c.push == Push::TorqueImpulse ? rb->angularVelocity().y : rb->velocity().x;
        // Pushes are 10; the spin is 0.5 on the sphere's inertia, 0.4 m r^2 = 0.1.
        EXPECT_NEAR(got, c.expected, 1e-3f);
        // One more step must neither lose the push nor apply it twice; the tolerance is now 2 % of
        // the expected value.
        Step();
        got = c.push == Push::TorqueImpulse ? rb->angularVelocity().y : rb->velocity().x;
        EXPECT_NEAR(got, c.expected, 0.02f * c.expected);
        Object::DestroyImmediate(g);
    }
}

}  // namespace
