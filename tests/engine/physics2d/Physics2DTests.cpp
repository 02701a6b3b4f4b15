/*
 * Tests the 2D side: spinning and falling bodies, trigger callbacks, point queries, refused input
 * and the registered type descriptions. The fixture installs 2D physics on the engine, and the
 * tests then place objects, add bodies and colliders and step the engine. A small recorder
 * component sits next to a collider and notes the trigger callbacks it gets, so that both sides of
 * a pair can be compared afterwards. Poses are checked in both directions, from body to transform
 * and from transform to body.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Physics2DSystem.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Counts the trigger callbacks its object receives and keeps the last collider for enter and for
// exit. With destroyOnEnter set, it asks for its own object to be destroyed from inside the
// callback, after the counter has gone up.
class TriggerRecorder : public MonoBehaviour {
    VANTREL_TYPE(TriggerRecorder, MonoBehaviour)

    int enters = 0;
    int exits = 0;
    Collider2D* lastEnter = nullptr;
    Collider2D* lastExit = nullptr;
    bool destroyOnEnter = false;

private:
    void OnTriggerEnter2D(Collider2D* other) override {
        ++enters;
        lastEnter = other;
        if (destroyOnEnter) Object::Destroy(gameObject());
    }
    void OnTriggerExit2D(Collider2D* other) override {
        ++exits;
        lastExit = other;
    }
};

class Physics2DTest : public testing_support::EngineFixture {
protected:
    // The base fixture is constructed first, so engine exists here, and 2D physics is in place
    // before a test adds its components.
    Physics2DTest() { InstallPhysics2D(*engine); }

    GameObject* At(const char* name, const Vector3& p) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(p);
        return g;
    }
};

TEST_F(Physics2DTest, Rigidbody2DWheelSpunByTorqueSlowsWithDragAndStops) {
    struct Case {
        const char* name;
        float mass;
        float torque;
        ForceMode2D mode;
        float expectedRadPerSec;  // before drag: impulse / I, or torque * dt / I; I = m r² / 2 = 2 m
    };
    // With radius 2 the inertia is 2 for mass 1 and 8 for mass 4: 20 / 2 = 10, 20 / 8 = 2.5, and
    // 1000 * 0.02 / 2 = 10.
    const Case cases[] = {
        {"impulse", 1.0f, 20.0f, ForceMode2D::Impulse, 10.0f},
        {"impulse on a heavier wheel", 4.0f, 20.0f, ForceMode2D::Impulse, 2.5f},
        {"torque for one step", 1.0f, 1000.0f, ForceMode2D::Force, 10.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* wheel = At("Wheel", {0, 0, 5});
        auto* rb = wheel->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetMass(c.mass);
        rb->SetAngularDrag(1.5f);
        wheel->AddComponent<CircleCollider2D>()->SetRadius(2.0f);

        rb->AddTorque(c.torque, c.mode);
        Step();
        // Spin is reported in degrees per second, and a step divides it by 1 + dt * drag = 1.03:
        // 10 rad/s is about 573, and about 556 after the step.
        const float afterDrag = c.expectedRadPerSec * Mathf::Rad2Deg / (1.0f + 0.02f * 1.5f);
        EXPECT_NEAR(rb->angularVelocity(), afterDrag, afterDrag * 0.01f);
        EXPECT_GT(wheel->transform()->right().y, 0.0f) << "positive torque turns counter-clockwise";

        float previous = rb->angularVelocity();
        int frames = 0;
        // Dividing by 1.03 each step would still leave a tiny spin after 2000 frames, so reaching
        // exactly zero shows that the body is brought to a halt and doesn't just fade. The frame
        // limit keeps a wheel that won't stop from hanging the test.
        while (rb->angularVelocity() != 0.0f && frames < 2000) {
            Step();
            ++frames;
            ASSERT_LE(rb->angularVelocity(), previous) << "frame " << frames;
            previous = rb->angularVelocity();
        }
        ASSERT_EQ(rb->angularVelocity(), 0.0f) << "still turning after " << frames << " frames";
        float resting = rb->rotation();
        EXPECT_GT(resting, 30.0f);
        Step(50);
        EXPECT_EQ(rb->rotation(), resting);
        // The body's rotation isn't wrapped to one turn, while Euler angles may be: a wheel
        // starting at 573 degrees per second can turn by nearly 573 * 0.02 / 0.03 = 382 degrees.
        // DeltaAngle compares the two without regard to full turns.
        EXPECT_NEAR(Mathf::DeltaAngle(wheel->transform()->eulerAngles().z, resting), 0.0f, 0.01f);
        Vector3 p = wheel->transform()->position();
        EXPECT_EQ(p, Vector3(0, 0, 5)) << "no gravity: it turns in place, z untouched";
        Object::Destroy(wheel);
        Step();
    }
}

TEST_F(Physics2DTest, Rigidbody2DAndTransformFollowEachOther) {
    GameObject* box = At("Box", {1, 2, 3});
    auto* rb = box->AddComponent<Rigidbody2D>();
    box->AddComponent<BoxCollider2D>();
    RunFor(1.0f);
    // Semi-implicit Euler drops a little further than the exact 4.905 m.
    EXPECT_NEAR(box->transform()->position().y, 2.0f - 4.905f, 0.15f);
    EXPECT_EQ(box->transform()->position().z, 3.0f);
    EXPECT_NEAR(rb->velocity().y, -9.81f, 0.01f);

    box->transform()->SetPosition({10, 20, 3});
    box->transform()->SetEulerAngles({0, 0, 90});
    rb->SetVelocity(Vector2::zero());
    // With no velocity and no gravity left, the step can't move the body, so what it reports is
    // the pose taken from the transform.
    Physics2D::SetGravity(Vector2::zero());
    Step();
    EXPECT_EQ(rb->position(), Vector2(10, 20));
    EXPECT_NEAR(rb->rotation(), 90.0f, 1e-3f);
    EXPECT_EQ(box->transform()->position(), Vector3(10, 20, 3));
}

TEST_F(Physics2DTest, TriggerReportsEnterAndExitOncePerPair) {
    struct Case {
        const char* name;
        bool concave;  // several fixtures for one collider
    };
    for (const Case& c : {Case{"circle", false}, Case{"concave polygon", true}}) {
        SCOPED_TRACE(c.name);
        GameObject* pin = At("Pin", {0, 3, 0});
        auto* pinCollider = pin->AddComponent<BoxCollider2D>();
        pinCollider->SetIsTrigger(true);
        auto* pinLog = pin->AddComponent<TriggerRecorder>();

        GameObject* piece = At("Piece", {0, 0, 0});
        auto* rb = piece->AddComponent<Rigidbody2D>();
        rb->SetGravityScale(0.0f);
        rb->SetVelocity({0, 5});
        Collider2D* pieceCollider = nullptr;
        if (c.concave) {
            auto* poly = piece->AddComponent<PolygonCollider2D>();
            // The fourth point dents the top edge, which makes the outline concave. Its parts may
            // enter and leave the pin at different moments, yet the pair must be reported once.
            poly->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-0.5f, 0.5f}});
            pieceCollider = poly;
        } else {
            pieceCollider = piece->AddComponent<CircleCollider2D>();
        }
        auto* pieceLog = piece->AddComponent<TriggerRecorder>();

        // At 5 units per second the piece gets to about y 10, well past the pin at 3, so both
        // enter and exit have happened.
        RunFor(2.0f);
        EXPECT_EQ(pinLog->enters, 1);
        EXPECT_EQ(pinLog->exits, 1);
        EXPECT_EQ(pinLog->lastEnter, pieceCollider);
        EXPECT_EQ(pinLog->lastExit, pieceCollider);
        EXPECT_EQ(pieceLog->enters, 1);
        EXPECT_EQ(pieceLog->exits, 1);
        EXPECT_EQ(pieceLog->lastEnter, pinCollider);
        EXPECT_GT(piece->transform()->position().y, 5.0f) << "a trigger does not stop the body";
        Object::Destroy(pin);
        Object::Destroy(piece);
        Step();
    }
}

TEST_F(Physics2DTest, TriggerHandlerMayDestroyItsOwnObject) {
    GameObject* pin = At("Pin", {0, 1, 0});
    pin->AddComponent<CircleCollider2D>()->SetIsTrigger(true);
    auto* pinLog = pin->AddComponent<TriggerRecorder>();
    GameObject* piece = At("Piece", {0, 0, 0});
    auto* rb = piece->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(0.0f);
    rb->SetVelocity({0, 5});
    piece->AddComponent<CircleCollider2D>();
    auto* pieceLog = piece->AddComponent<TriggerRecorder>();
    pieceLog->destroyOnEnter = true;
    // The Ref tests false once the recorder is destroyed, while get() still reaches it, which lets
    // the counters be read after the run.
    Ref<TriggerRecorder> pieceRef(pieceLog);

    RunFor(1.0f);
    EXPECT_FALSE(pieceRef);
    EXPECT_EQ(pieceRef.get()->enters, 1);
    EXPECT_EQ(pieceRef.get()->exits, 0) << "a destroyed collider gets no further callbacks";
    EXPECT_EQ(pinLog->enters, 1);
    EXPECT_EQ(pinLog->exits, 1) << "the live side hears that the other one left";
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(Physics2DTest, OverlapPointFindsCollidersAsPlacedInTheWorld) {
    GameObject* circle = At("Circle", {0, 0, 0});
    auto* circleCollider = circle->AddComponent<CircleCollider2D>();
    circleCollider->SetRadius(1.0f);

    GameObject* diamond = At("Diamond", {5, 0, 0});
    diamond->transform()->SetEulerAngles({0, 0, 45});
    auto* diamondCollider = diamond->AddComponent<BoxCollider2D>();
    diamondCollider->SetSize({2, 2});

    // A trigger under a turned, scaled body, and one on another layer.
    GameObject* body = At("Body", {-5, 0, 0});
    body->transform()->SetEulerAngles({0, 0, 90});
    body->transform()->SetLocalScale({2, 2, 1});
    body->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic);
    GameObject* child = Make("Child");
    child->transform()->SetParent(body->transform(), false);
    // Scaled by 2 and turned by 90 degrees, the local (1, 0) lands 2 above the body, at (-5, 2),
    // and the radius grows to 0.5.
    child->transform()->SetLocalPosition({1, 0, 0});
    auto* childCollider = child->AddComponent<CircleCollider2D>();
    childCollider->SetIsTrigger(true);
    childCollider->SetRadius(0.25f);

    GameObject* ignored = At("Ignored", {0, 5, 0});
    ignored->layer = 2;
    ignored->AddComponent<CircleCollider2D>();

    struct Case {
        const char* name;
        Vector2 point;
        Collider2D* expected;
    };
    // Two of the misses would count if bounds were used instead of shapes: (0.9, 0.9) is about
    // 1.27 from the centre of a circle of radius 1. The turned box reaches sqrt(2), about 1.41,
    // along the axes, so 1.35 is inside, but offsets of 0.9 and 0.9 add up to 1.8 and fall outside
    // its slanted edge.
    const Case cases[] = {
        {"inside the circle", {0.5f, 0.5f}, circleCollider},
        {"outside the circle", {0.9f, 0.9f}, nullptr},
        {"tip of the turned box", {5, 1.35f}, diamondCollider},
        {"corner of its unturned outline", {5.9f, 0.9f}, nullptr},
        {"child of a turned scaled body", {-5, 2}, childCollider},
        {"where the child would be unturned", {-3, 0}, nullptr},
        {"ignore-raycast layer", {0, 5}, nullptr},
    };
    Step();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Physics2D::OverlapPoint(c.point), c.expected);
    }
    EXPECT_EQ(Physics2D::OverlapPoint({0, 5}, Physics2D::AllLayers),
              ignored->GetComponent<CircleCollider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, 1 << 3), nullptr);

    // Moving the transform moves the static collider with it, without a step in between.
    circle->transform()->SetPosition({0, -10, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -10.5f}), circleCollider);
    EXPECT_TRUE(circleCollider->OverlapPoint({0, -10.5f}));
    // Disabling takes effect on the next query too, again with no step.
    circleCollider->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({0, -10.5f}), nullptr);
}

TEST_F(Physics2DTest, BadShapesAreRefusedWithAnError) {
    GameObject* g = At("Bad", {0, 0, 0});
    auto* circle = g->AddComponent<CircleCollider2D>();
    // A refused value leaves the earlier one in place, here the default, and logs one error; with
    // the mass below that makes two.
    circle->SetRadius(-1.0f);
    EXPECT_EQ(circle->radius(), 0.5f);
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->SetMass(0.0f);
    EXPECT_EQ(rb->mass(), 1.0f);
    EXPECT_EQ(log->Count(LogLevel::Error), 2);

    GameObject* line = At("Line", {3, 0, 0});
    // Three points on one line enclose no area, so there is no shape to build. The error count
    // goes from 2 to 3 and stays there over three steps.
    line->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {2, 0}});
    Step(3);
    EXPECT_EQ(log->Count(LogLevel::Error), 3) << "reported once, not every step";
    EXPECT_TRUE(log->Contains("PolygonCollider2D"));
    EXPECT_EQ(Physics2D::OverlapPoint({3.5f, 0}), nullptr);
}

// Runs without the fixture, so it registers the types itself. It looks for the listed fields and
// would not notice extra ones.
TEST(Physics2DTypes, DescribeListsTheSceneFields) {
    RegisterPhysics2DTypes(TypeRegistry::Instance());
    struct Case {
        const char* type;
        std::vector<const char*> fields;
    };
    const Case cases[] = {
        {"Rigidbody2D", {"bodyType", "mass", "gravityScale", "drag", "angularDrag", "freezeRotation"}},
        {"CircleCollider2D", {"isTrigger", "offset", "radius"}},
        {"BoxCollider2D", {"isTrigger", "offset", "size"}},
        {"PolygonCollider2D", {"isTrigger", "offset", "points"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const TypeInfo* t = TypeRegistry::Instance().Find(c.type);
        ASSERT_NE(t, nullptr);
        for (const char* f : c.fields) EXPECT_NE(t->FindField(f), nullptr) << f;
    }
}

}  // namespace
