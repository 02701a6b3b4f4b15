/*
 * Drives a character controller against boxes and checks where it ends up, which collision flags
 * it returns and which hits it reports. Walker places a controller by the height of its feet and
 * Feet reads that height back, so tests can reason in floor coordinates. SimpleMove takes a speed
 * and brings gravity with it, so it is paired with a physics step each time; Move takes a
 * displacement and its result is read at once.
 */
#include <gtest/gtest.h>

#include "engine/physics/CharacterController.h"
#include "engine/physics/ControllerColliderHit.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

// Keeps a copy of each reported hit in order of arrival. The list grows over moves, so a test
// clears it before the move it wants to look at.
class HitRecorder : public MonoBehaviour {
    VANTREL_TYPE(HitRecorder, MonoBehaviour)
    std::vector<ControllerColliderHit> hits;

private:
    void OnControllerColliderHit(const ControllerColliderHit& hit) override { hits.push_back(hit); }
};

class CharacterControllerTest : public testing_support::PhysicsFixture {
protected:
    CharacterController* Walker(const Vector3& feet) {
        GameObject* g = Make("Walker");
        // The pivot is the capsule's centre: half the height of 2 plus the skin of 0.08 above the
        // feet. Feet undoes the same sum.
        g->transform()->SetPosition(feet + Vector3(0, 1.0f + 0.08f, 0));
        return g->AddComponent<CharacterController>();  // radius 0.5, height 2, step 0.3, slope 45
    }
    static float Feet(const CharacterController* c) { return c->transform()->position().y - 1.0f - c->skinWidth(); }
    void Walk(CharacterController* c, const Vector3& speed, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
            c->SimpleMove(speed);
            Step();
        }
    }
};

TEST_F(CharacterControllerTest, ClimbsStepsAndSlopesWithinItsLimits) {
    struct Case {
        const char* name;
        float stepHeight;  // a ledge from x = 1 on; 0 for a ramp
        float rampDegrees;
        bool climbs;
    } cases[] = {
        {"step below the offset", 0.2f, 0, true},
        {"step above the offset", 0.45f, 0, false},
        {"gentle ramp", 0, 25, true},
        {"ramp steeper than the slope limit", 0, 60, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* floor = Floor();
        GameObject* feature;
        if (c.stepHeight > 0) {
            feature = Box("Step", {4, c.stepHeight / 2, 0}, {6, c.stepHeight, 6});
        } else {
            feature = Box("Ramp", {1, 0, 0}, {8, 0.2f, 6});
            // Pivot on its lower left edge so the ramp starts at x = 1.
            feature->transform()->SetPosition({1 + 4 * std::cos(c.rampDegrees * Mathf::Deg2Rad),
                                               4 * std::sin(c.rampDegrees * Mathf::Deg2Rad) - 0.1f, 0});
            feature->transform()->SetEulerAngles({0, 0, c.rampDegrees});
        }
        CharacterController* walker = Walker({-1, 0, 0});
        // Ten steps at rest let the walker settle, so the climb starts from the ground.
        Walk(walker, {0, 0, 0}, 0.2f);
        ASSERT_TRUE(walker->isGrounded());
        ASSERT_NEAR(Feet(walker), 0.0f, 0.02f);
        bool blockedAtSide = false;
        for (int i = 0; i < 100; ++i) {
            walker->SimpleMove({2, 0, 0});
            // Gathered over all the moves, since the flags read after the loop would tell only
            // about the last one.
            blockedAtSide = blockedAtSide || HasFlag(walker->collisionFlags(), CollisionFlags::Sides);
            Step();
        }
        float x = walker->transform()->position().x;
        // 100 steps of 0.02 s at 2 m/s cover 4 m, from x = -1 to about 3 if nothing is in the way.
        // A blocked walker stays near the obstacle's start at x = 1.
        if (c.climbs) {
            EXPECT_GT(x, 2.5f);
            EXPECT_GT(Feet(walker), 0.15f);
            EXPECT_TRUE(walker->isGrounded());
        } else {
            EXPECT_LT(x, 1.2f);
            EXPECT_LT(Feet(walker), 0.3f);
            EXPECT_TRUE(blockedAtSide);
        }
        // Removed at once, because the next case builds its floor and obstacle in the same place.
        Object::DestroyImmediate(floor);
        Object::DestroyImmediate(feature);
        Object::DestroyImmediate(walker->gameObject());
    }
}

TEST_F(CharacterControllerTest, FallsUntilGroundedAndReportsWhatItTouches) {
    Floor();
    GameObject* wall = Box("Wall", {3, 1, 0}, {1, 2, 4});
    CharacterController* walker = Walker({0, 2, 0});
    auto* hits = walker->gameObject()->AddComponent<HitRecorder>();
    walker->SimpleMove(Vector3::zero());
    Step();
    EXPECT_FALSE(walker->isGrounded());
    Walk(walker, Vector3::zero(), 1.0f);
    EXPECT_TRUE(walker->isGrounded());
    EXPECT_NEAR(Feet(walker), 0.0f, 0.02f);
    ASSERT_FALSE(hits->hits.empty());
    EXPECT_EQ(hits->hits.back().gameObject()->name, "Floor");
    EXPECT_GT(hits->hits.back().normal.y, 0.99f);

    hits->hits.clear();
    CollisionFlags flags = walker->Move({5, 0, 0});
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    // The wall is 1 m thick around x = 3, so its face is at 2.5. Radius and skin keep the centre
    // at 2.5 - 0.5 - 0.08 = 1.92.
    EXPECT_NEAR(walker->transform()->position().x, 2.5f - 0.5f - walker->skinWidth(), 0.01f) << "stops at the wall";
    ASSERT_FALSE(hits->hits.empty());
    EXPECT_EQ(hits->hits.front().collider, wall->GetComponent<BoxCollider>());
    EXPECT_EQ(hits->hits.front().normal, Vector3::left());
    EXPECT_EQ(hits->hits.front().moveDirection, Vector3::right());
    EXPECT_GT(hits->hits.front().moveLength, 3.0f);

    flags = walker->Move({0, 3, 2});
    EXPECT_EQ(flags, CollisionFlags::None) << "sliding along the wall while rising touches nothing";
    EXPECT_NEAR(walker->transform()->position().z, 2.0f, 1e-3f);
    // Velocity is the displacement of the move divided by the 0.02 s step: 2 m gives 100 m/s.
    EXPECT_NEAR(walker->velocity().z, 2.0f / 0.02f, 0.5f);

    walker->gameObject()->SetActive(false);
    log->Clear();
    walker->Move({1, 0, 0});
    EXPECT_TRUE(log->Contains("inactive"));
}

}  // namespace
