/*
 * Exercises rays, shape casts, overlaps and closest-point queries against small scenes whose
 * expected distances can be worked out by hand. Objects come from the fixture's helpers, plus a
 * hand-built cube mesh for the cases where the facing of triangles matters. A test places its
 * colliders, queries them mostly without stepping the simulation, and compares the collider,
 * distance, point or normal that comes back. Trigger handling depends on a global flag as well as
 * on the query's own argument, so the test that changes the flag also restores it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/MeshCollider.h"
#include "engine/physics/TerrainCollider.h"
#include "support/PhysicsFixture.h"

using namespace engine;

namespace {

class PhysicsQueryTest : public testing_support::PhysicsFixture {
protected:
    // A unit cube as a closed mesh, front faces outwards.
    static CollisionMesh Cube() {
        CollisionMesh m;
        // The three low bits of the index choose the sign of x, y and z: corner 5 is binary 101,
        // so it lies at (0.5, -0.5, 0.5). The face table relies on this numbering.
        for (int i = 0; i < 8; ++i)
            m.vertices.push_back({(i & 1) ? 0.5f : -0.5f, (i & 2) ? 0.5f : -0.5f, (i & 4) ? 0.5f : -0.5f});
        // Each face wound clockwise seen from outside.
        const uint32_t faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
        // Splits a quad into two triangles that share its first corner and keep its winding: {0,
        // 2, 3, 1} becomes 0, 2, 3 and 0, 3, 1.
        for (auto& f : faces) m.triangles.insert(m.triangles.end(), {f[0], f[1], f[2], f[0], f[2], f[3]});
        return m;
    }
    GameObject* MeshObject(const std::string& name, const Vector3& at, bool convex) {
        GameObject* g = Make(name);
        g->transform()->SetPosition(at);
        auto* mc = g->AddComponent<MeshCollider>();
        mc->SetSharedMesh(Cube());
        mc->SetConvex(convex);
        return g;
    }
};

// The boxes stand in a row along z, so ruling out the nearest one by mask or trigger setting makes
// the next one the answer. A unit box at z 4 is hit at 3.5, half its depth earlier.
TEST_F(PhysicsQueryTest, RaycastHonoursLayerMasksAndTriggers) {
    GameObject* trigger = Box("Trigger", {0, 0, 2});
    trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* apple = Box("Apple", {0, 0, 4});
    apple->layer = 9;
    Box("Wall", {0, 0, 6});
    GameObject* ignored = Box("Ignored", {0, 0, 1});
    ignored->layer = 2;  // Ignore Raycast
    // Scaled to a fifth, the box spans z 0.9 to 1.1, which gives the 0.9 expected when layer 2 is
    // in the mask.
    ignored->transform()->SetLocalScale({0.2f, 0.2f, 0.2f});

    struct Case {
        const char* name;
        int mask;
        QueryTriggerInteraction triggers;
        bool globalTriggers;
        const char* expected;  // nullptr: no hit
        float distance;
    } cases[] = {
        {"default layers see triggers by default", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal,
         true, "Trigger", 1.5f},
        {"Ignore skips the trigger", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Ignore, true, "Apple", 3.5f},
        {"global setting off skips it too", Physics::DefaultRaycastLayers, QueryTriggerInteraction::UseGlobal, false,
         "Apple", 3.5f},
        {"Collide overrides the global setting", Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide, false,
         "Trigger", 1.5f},
        {"mask without layer 9", Physics::DefaultRaycastLayers & ~(1 << 9), QueryTriggerInteraction::Ignore, true, "Wall", 5.5f},
        {"only layer 9", 1 << 9, QueryTriggerInteraction::Collide, true, "Apple", 3.5f},
        {"all layers include Ignore Raycast", Physics::AllLayers, QueryTriggerInteraction::Ignore, true, "Ignored", 0.9f},
        {"a layer nobody uses", 1 << 4, QueryTriggerInteraction::Collide, true, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The global flag outlives the loop, so each case sets it and it is put back to true
        // afterwards.
        Physics::SetQueriesHitTriggers(c.globalTriggers);
        RaycastHit hit;
        bool found = Physics::Raycast(Vector3::zero(), Vector3::forward(), hit, 100.0f, c.mask, c.triggers);
        ASSERT_EQ(found, c.expected != nullptr);
        EXPECT_EQ(found, Physics::Raycast(Vector3::zero(), Vector3::forward(), 100.0f, c.mask, c.triggers));
        if (!found) continue;
        EXPECT_EQ(hit.collider->gameObject()->name, c.expected);
        EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
        EXPECT_EQ(hit.normal, Vector3::back());
        EXPECT_EQ(hit.point, Vector3(0, 0, c.distance));
    }
    Physics::SetQueriesHitTriggers(true);
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::forward(), 3.0f, 1 << 9)) << "too short to reach";
}

TEST_F(PhysicsQueryTest, RaysStartingInsideOrOnAColliderDoNotReportIt) {
    Box("Behind", {0, 0, 10});
    struct Case {
        const char* name;
        GameObject* (PhysicsQueryTest::*make)();
    };
    // Casts from inside the shape and expects the box behind it, then casts from 3 further back,
    // which is outside, and expects the shape itself. Without the second cast, a shape that can't
    // be hit at all would pass. The shape is destroyed at the end so that it can't block the next
    // run.
    auto run = [&](const char* name, GameObject* g, const Vector3& origin) {
        SCOPED_TRACE(name);
        RaycastHit hit;
        ASSERT_TRUE(Physics::Raycast(origin, Vector3::forward(), hit));
        EXPECT_EQ(hit.collider->gameObject()->name, "Behind");
        hit = RaycastHit();
        EXPECT_TRUE(Physics::Raycast(origin - Vector3(0, 0, 3), Vector3::forward(), hit));
        EXPECT_EQ(hit.collider->gameObject(), g) << "seen from outside it is hit";
        Object::DestroyImmediate(g);
    };
    run("box", Box("Box", Vector3::zero(), {2, 2, 2}), {0.3f, 0.2f, 0.1f});
    run("sphere", Sphere("Sphere", Vector3::zero(), 1.0f), {0.3f, 0.2f, 0.1f});
    // Turned along z, the capsule spans -1 to 1 and its near end cap is centred at z -0.5. The
    // ray's origin is about 0.32 from that centre, inside the 0.5 radius, so this tests the
    // rounded end and not the straight middle.
    GameObject* capsule = Capsule("Capsule", Vector3::zero(), 0.5f, 2.0f);
    capsule->GetComponent<CapsuleCollider>()->SetDirection(2);
    run("capsule along the ray", capsule, {0, 0.1f, -0.8f});
    // From within a non-convex mesh the ray meets the inner side of the far wall, which mustn't
    // count as a hit.
    run("mesh (back faces)", MeshObject("Mesh", Vector3::zero(), false), {0.1f, 0.1f, 0.1f});
    run("convex mesh", MeshObject("Hull", Vector3::zero(), true), {0.1f, 0.1f, 0.1f});

    // The second ray through water starts exactly where the first one hit.
    GameObject* water = Box("Water", {0, 0, 3}, {4, 4, 0.5f});
    RaycastHit first;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), first));
    ASSERT_EQ(first.collider->gameObject(), water);
    RaycastHit second;
    // The water is 0.5 deep around z 3, so the first hit is at 2.75 and this ray begins on the
    // surface itself.
    ASSERT_TRUE(Physics::Raycast(first.point, Vector3::forward(), second));
    EXPECT_EQ(second.collider->gameObject()->name, "Behind");
}

TEST_F(PhysicsQueryTest, MeshAndTerrainRaysSeeFrontFacesOnly) {
    MeshObject("Mesh", {0, 0, 5}, false);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_EQ(hit.normal, Vector3::back());
    EXPECT_GE(hit.triangleIndex, 0);

    GameObject* ground = Make("Ground");
    ground->transform()->SetPosition({-8, -10, -8});
    auto* terrain = ground->AddComponent<TerrainCollider>();
    // Three samples span 16 units, so they are 8 apart and the middle one lies at world x 0, z 0.
    // Its height is 0.5 * 4 = 2 above the base at -10, giving -8.
    terrain->SetResolution(3);
    terrain->SetSize({16, 4, 16});
    terrain->SetHeights(0, 0, 3, 3, {0, 0, 0, 0, 0.5f, 0, 0, 0, 0});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::down(), hit));
    EXPECT_EQ(hit.collider, terrain);
    EXPECT_NEAR(hit.point.y, -8.0f, 1e-3f) << "the middle sample is raised by half of 4";
    EXPECT_GT(hit.normal.y, 0.9f) << "the peak between two slopes";
    EXPECT_NEAR(terrain->SampleHeight({0, 0, 0}), -8.0f, 1e-4f);
    // The ray ends at y -5, above the terrain's peak at -8, so it does cross the surface and is
    // refused for its direction, not its length.
    EXPECT_FALSE(Physics::Raycast({4, -20, 4}, Vector3::up(), 15.0f)) << "from below the surface is a back face";
}

// The objects are made in another order than they stand, so a sorted result can't come from
// creation order.
TEST_F(PhysicsQueryTest, RaycastAllListsEveryColliderNearestFirst) {
    Box("Far", {0, 0, 9});
    Box("Near", {0, 0, 3});
    Sphere("Middle", {0, 0, 6});
    std::vector<RaycastHit> hits = Physics::RaycastAll(Vector3::zero(), Vector3::forward());
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->gameObject()->name, "Near");
    EXPECT_EQ(hits[1].collider->gameObject()->name, "Middle");
    EXPECT_EQ(hits[2].collider->gameObject()->name, "Far");
    EXPECT_TRUE(hits[0].distance < hits[1].distance && hits[1].distance < hits[2].distance);
    EXPECT_EQ(Physics::RaycastAll(Vector3::zero(), Vector3::forward(), 5.0f).size(), 1u);
}

// The root has the body but no collider, the child the collider but no body. The hit keeps the
// child's collider while its transform is the root's.
TEST_F(PhysicsQueryTest, HitsOnABodyNameTheBodyAndTheChildCollider) {
    GameObject* root = Make("Tank");
    root->AddComponent<Rigidbody>()->SetIsKinematic(true);
    GameObject* turret = Box("Turret", {0, 0, 4});
    turret->transform()->SetParent(root->transform());
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3::zero(), Vector3::forward(), hit));
    EXPECT_EQ(hit.collider, turret->GetComponent<BoxCollider>());
    EXPECT_EQ(hit.rigidbody, Body(root));
    EXPECT_EQ(hit.transform, root->transform());
    EXPECT_EQ(turret->GetComponent<BoxCollider>()->attachedRigidbody(), Body(root));
}

TEST_F(PhysicsQueryTest, CastsSkipWhatTheyStartInAndReportTravel) {
    Floor();
    GameObject* crate = Box("Crate", {0, 0.5f, 5});
    GameObject* start = Box("Start", {0, 1, 0}, {3, 3, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.25f, Vector3::forward(), hit, 20.0f));
    EXPECT_EQ(hit.collider->gameObject(), crate) << "neither the box it starts in nor the floor below";
    // Distance is how far the sphere's centre travels, not where it touches: the crate's face is
    // at 4.5 and the radius is 0.25, so 4.25.
    EXPECT_NEAR(hit.distance, 4.25f, 0.01f);
    EXPECT_NEAR(hit.point.z, 4.5f, 0.01f);
    EXPECT_LT(hit.normal.z, -0.99f);

    ASSERT_TRUE(Physics::SphereCast({0, 3, 5}, 0.5f, Vector3::down(), hit, 10.0f));
    EXPECT_EQ(hit.collider->gameObject(), crate);
    // The crate's top is at 1 and the centre stops half a unit above it, so it travels from 3 to
    // 1.5.
    EXPECT_NEAR(hit.distance, 1.5f, 0.01f);
    EXPECT_GT(hit.normal.y, 0.99f) << "the normal faces the caster";

    GameObject* gate = Box("Gate", {0, 1, 3}, {2, 2, 0.2f});
    gate->GetComponent<BoxCollider>()->SetIsTrigger(true);
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.25f, Vector3::forward(), hit, 20.0f, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.collider->gameObject(), gate);
    ASSERT_TRUE(Physics::SphereCast({0, 1, 0}, 0.25f, Vector3::forward(), hit, 20.0f, Physics::DefaultRaycastLayers,
                                    QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.collider->gameObject(), crate);
    Object::DestroyImmediate(gate);

    crate->layer = 9;
    EXPECT_FALSE(Physics::SphereCast({0, 1, 0}, 0.25f, Vector3::forward(), hit, 20.0f, ~(1 << 9)));
    EXPECT_TRUE(Physics::BoxCast({0, 3, 5}, {0.2f, 0.2f, 0.2f}, Vector3::down(), hit));
    // The size passed to BoxCast is half extents: the lower face starts at 2.8 and meets the
    // crate's top at 1, which is 1.8 further down.
    EXPECT_NEAR(hit.distance, 1.8f, 0.05f);
    EXPECT_TRUE(Physics::CapsuleCast({-0.2f, 1, 0}, {0.2f, 1, 0}, 0.2f, Vector3::forward(), hit, 20.0f, 1 << 9));
    EXPECT_EQ(hit.collider->gameObject(), crate);
    // The last cast begins at z -3, outside the start box, so that box would be counted if it were
    // still there. The sphere's underside passes the floor at a height of 0.75, so the floor isn't
    // counted.
    Object::DestroyImmediate(start);
    EXPECT_EQ(Physics::SphereCastAll({0, 1, -3}, 0.25f, Vector3::forward(), 20.0f).size(), 1u);
}

TEST_F(PhysicsQueryTest, OverlapsAndChecksFindTouchingColliders) {
    Box("Crate", {0, 0, 0});
    Sphere("Ball", {3, 0, 0}, 0.5f);
    GameObject* zone = Box("Zone", {0, 0, 3});
    zone->GetComponent<BoxCollider>()->SetIsTrigger(true);
    GameObject* disabled = Box("Disabled", {0, 3, 0});
    disabled->GetComponent<BoxCollider>()->SetEnabled(false);

    auto names = [](const std::vector<Collider*>& found) {
        std::vector<std::string> out;
        for (Collider* c : found) out.push_back(c->gameObject()->name);
        std::sort(out.begin(), out.end());
        return out;
    };
    using V = std::vector<std::string>;
    // Both surfaces are exactly 1 away from the centre: the crate ends at x 0.5 and the ball
    // starts at 2.5.
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 1.01f)), (V{"Ball", "Crate"}));
    EXPECT_EQ(names(Physics::OverlapSphere({1.5f, 0, 0}, 0.9f)), V{});
    EXPECT_EQ(names(Physics::OverlapSphere({0, 1.5f, 1.5f}, 5.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore)),
              (V{"Ball", "Crate"}))
        << "disabled colliders and ignored triggers are left out";
    // Half extents again: the box reaches from z 0.3 to 2.7, just past the crate's face at 0.5 and
    // the zone's at 2.5.
    EXPECT_EQ(names(Physics::OverlapBox({0, 0, 1.5f}, {0.1f, 0.1f, 1.2f})), (V{"Crate", "Zone"}));
    EXPECT_TRUE(Physics::CheckCapsule({-1, 2, 0}, {-1, -2, 0}, 0.55f));
    EXPECT_FALSE(Physics::CheckCapsule({-1, 2, 0}, {-1, -2, 0}, 0.45f));
    EXPECT_FALSE(Physics::CheckSphere({3, 0, 0}, 0.1f, 1 << 9)) << "mask";
}

TEST_F(PhysicsQueryTest, BadQueriesLogAndMiss) {
    Box("Crate", {0, 0, 3});
    log->Clear();
    EXPECT_FALSE(Physics::Raycast({NAN, 0, 0}, Vector3::forward()));
    EXPECT_TRUE(log->Contains("finite"));
    EXPECT_FALSE(Physics::Raycast(Vector3::zero(), Vector3::zero())) << "no direction, no hit";
    RaycastHit hit;
    EXPECT_FALSE(Physics::SphereCast(Vector3::zero(), -1.0f, Vector3::forward(), hit));
    EXPECT_TRUE(log->Contains("radius"));
}

TEST_F(PhysicsQueryTest, ColliderRaycastAndClosestPoint) {
    GameObject* box = Box("Box", {0, 0, 0}, {2, 2, 2});
    // Turned by 45 degrees, the box points an edge at the ray, sqrt(2) from its centre. The ray
    // therefore hits after about 3.59, which is beyond the limit of 3 used in the second cast.
    box->transform()->SetEulerAngles({0, 45, 0});
    auto* collider = box->GetComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(collider->Raycast(Ray({0, 0, -5}, Vector3::forward()), hit, 10.0f));
    EXPECT_NEAR(hit.distance, 5.0f - std::sqrt(2.0f), 1e-4f);
    EXPECT_FALSE(collider->Raycast(Ray({0, 0, -5}, Vector3::forward()), hit, 3.0f));
    EXPECT_FALSE(collider->Raycast(Ray({0, 0, 0}, Vector3::forward()), hit, 10.0f)) << "starts inside";

    GameObject* ball = Sphere("Ball", {5, 0, 0}, 1.0f);
    // A point inside a collider is its own closest point; one outside is moved to the surface,
    // such as x 8 to 5 + 1 = 6 for the ball.
    struct Case {
        const char* name;
        Collider* collider;
        Vector3 from, expected;
    } cases[] = {
        {"sphere, outside", ball->GetComponent<SphereCollider>(), {8, 0, 0}, {6, 0, 0}},
        {"sphere, inside", ball->GetComponent<SphereCollider>(), {5.2f, 0, 0}, {5.2f, 0, 0}},
        {"turned box, corner", collider, {0, 0, -5}, {0, 0, -std::sqrt(2.0f)}},
        {"box, above", collider, {0, 4, 0}, {0, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.collider->ClosestPoint(c.from), c.expected);
    }
    GameObject* capsule = Capsule("Capsule", {0, 0, 10}, 0.5f, 3.0f);
    // The height of 3 includes the round ends, so the top is at 1.5 and not at 1.5 plus the
    // radius.
    EXPECT_EQ(capsule->GetComponent<CapsuleCollider>()->ClosestPoint({0, 5, 10}), Vector3(0, 1.5f, 10));
    EXPECT_EQ(capsule->GetComponent<CapsuleCollider>()->bounds().max(), Vector3(0.5f, 1.5f, 10.5f));
}

}  // namespace

namespace {

TEST_F(PhysicsQueryTest, AStaticColliderMovedByAScriptIsSeenByTheNextQuery) {
    GameObject* wall = Box("Wall", {0, 0, 5});
    Step();
    engine::RaycastHit hit;
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3);
    // Its first move, with no fixed step in between.
    wall->transform()->SetPosition({0, 0, 9});
    ASSERT_TRUE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
    EXPECT_NEAR(hit.distance, 8.5f, 1e-3);
    // The wall is half a unit wide to either side, so at x 5 it is clear of the ray.
    wall->transform()->SetPosition({5, 0, 9});
    EXPECT_FALSE(engine::Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 20.0f));
}

}  // namespace
