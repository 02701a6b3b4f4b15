/*
 * Checks position sampling, path finding, ray casts and closest-edge lookups against one small
 * navigation mesh. The fixture puts a floor, a hole and a detached island into the scene and
 * builds the mesh in its constructor, so a test can query right away. The queries are static calls
 * on NavMesh that fill a hit or path object handed in by the test. Expected values follow from the
 * eroded outlines, with tolerances for how closely the built mesh matches them.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshGeometry.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// Floor 20 x 20 m (top at y = 0, walkable edge eroded to |x|, |z| <= 9.5) with an 8 x 2 m hole in
/// the middle (eroded to |x| <= 4.5, |z| <= 1.5), plus an unreachable 4 x 4 m island at x = 30.
class NavMeshQueryTest : public testing_support::EngineFixture {
protected:
    NavMeshQueryTest() {
        InstallNavigation(*engine);
        auto* floor = Make("Floor")->AddComponent<NavMeshSurface>();
        floor->center = {0, -0.5f, 0};
        floor->size = {20, 1, 20};
        auto* hole = Make("Hole")->AddComponent<NavMeshSurface>();
        hole->size = {8, 2, 2};
        hole->walkable = false;
        // The island comes from a plain triangle source, as static colliders do.
        NavMeshGeometry::AddSource(Scene(), [](std::vector<Vector3>& v, std::vector<int>& t) {
            // Indices are offset by the vertices already in v, so the triangles use this source's
            // own corners even when v does not arrive empty.
            int base = static_cast<int>(v.size());
            v.insert(v.end(), {{28, 0, -2}, {32, 0, -2}, {32, 0, 2}, {28, 0, 2}});
            // Cross(b - a, c - a) points up.
            t.insert(t.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
        });
        // Built last, once floor, hole and island are in place. The fatal ASSERT macros return
        // from the function, which a constructor does not allow, hence EXPECT.
        EXPECT_TRUE(NavMeshSystem::Find()->Build(Scene()));
    }
};

TEST_F(NavMeshQueryTest, SamplePositionFindsTheNearestMeshPointWithinReach) {
    struct Case {
        const char* name;
        Vector3 source;
        float maxDistance;
        bool found;
        Vector3 expected;
        float tolerance;
    };
    // Both "beside the floor" cases start 12 - 9.5 = 2.5 m from the edge, so a reach of 3 finds it
    // and 2 does not. In the hole, z = 0.2 makes the edge at 1.5 nearer (1.3 m) than the one at
    // -1.5 (1.7 m), which leaves one right answer.
    const Case cases[] = {
        {"above the floor", {3, 1.5f, 5}, 2.0f, true, {3, 0, 5}, 0.12f},
        {"beside the floor", {12, 0, 5}, 3.0f, true, {9.5f, 0, 5}, 0.25f},
        {"beside the floor, out of reach", {12, 0, 5}, 2.0f, false, {}, 0},
        {"in the hole", {0, 0, 0.2f}, 2.0f, true, {0, 0, 1.5f}, 0.25f},
        {"on the island", {30, 0.5f, 0}, 1.0f, true, {30, 0, 0}, 0.12f},
        {"far away", {0, 0, 60}, 10.0f, false, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshHit hit;
        bool found = NavMesh::SamplePosition(c.source, hit, c.maxDistance, NavMesh::AllAreas);
        ASSERT_EQ(found, c.found);
        EXPECT_EQ(hit.hit, c.found);
        if (!c.found) {
            EXPECT_TRUE(std::isinf(hit.position.x));
            continue;
        }
        EXPECT_LT(Vector3::Distance(hit.position, c.expected), c.tolerance) << hit.position.ToString();
        EXPECT_NEAR(hit.distance, Vector3::Distance(c.source, hit.position), 1e-4f);
        EXPECT_LE(hit.distance, c.maxDistance);
        EXPECT_EQ(hit.mask, 1);
    }
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(NavMeshQueryTest, SamplePositionRejectsBadInputWithAnError) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 5}, hit, -1.0f, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::SamplePosition({NAN, 0, 5}, hit, 1.0f, NavMesh::AllAreas));
    // Counted before the third call, so the two errors belong to the negative distance and the NaN
    // source.
    EXPECT_EQ(log->Count(LogLevel::Error), 2);
    EXPECT_FALSE(NavMesh::SamplePosition({0, 0, 5}, hit, 1.0f, 0)) << "no area selected";
}

TEST_F(NavMeshQueryTest, CalculatePathGoesAroundTheHoleOrEndsPartial) {
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {0, 0, 6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    // The straight line crosses the hole, so at least one corner must lie between start and end.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(Vector3::Distance(path.corners.front(), {0, 0, -6}), 0.15f);
    EXPECT_LT(Vector3::Distance(path.corners.back(), {0, 0, 6}), 0.15f);
    for (const Vector3& c : path.corners)
        EXPECT_FALSE(std::abs(c.x) < 4.4f && std::abs(c.z) < 1.4f) << c.ToString();

    // An unreachable target still returns true; the status is what marks the path as partial.
    ASSERT_TRUE(NavMesh::CalculatePath({0, 0, -6}, {30, 0, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    EXPECT_LT(path.corners.back().x, 10.0f) << "ends on the reachable side";

    EXPECT_FALSE(NavMesh::CalculatePath({0, 0, 60}, {0, 0, 6}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);
    // The same path object held corners from the call before, so a failed search has to clear
    // them.
    EXPECT_TRUE(path.corners.empty());
}

TEST_F(NavMeshQueryTest, RaycastAndClosestEdgeSeeTheHole) {
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::Raycast({0, 0, -6}, {0, 0, 6}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.position.z, -1.5f, 0.25f);
    EXPECT_NEAR(hit.distance, 4.5f, 0.25f);
    EXPECT_LT(hit.normal.z, -0.9f) << "faces back at the source";

    EXPECT_FALSE(NavMesh::Raycast({-6, 0, -6}, {6, 0, -6}, hit, NavMesh::AllAreas));
    EXPECT_FALSE(hit.hit);

    // The hole's edge is 1.5 m from z = -3, the floor's outer edge at -9.5 is 6.5 m away.
    ASSERT_TRUE(NavMesh::FindClosestEdge({0, 0, -3}, hit, NavMesh::AllAreas));
    EXPECT_NEAR(hit.distance, 1.5f, 0.25f);
    EXPECT_NEAR(hit.position.z, -1.5f, 0.25f);
}

TEST_F(NavMeshQueryTest, MalformedSourcesAreSkippedWithAnError) {
    NavMeshGeometry::AddSource(Scene(), [](std::vector<Vector3>& v, std::vector<int>& t) {
        v.push_back({0, 0, 0});
        // Three indices but a single vertex, so this source does not add what 1 and 2 refer to.
        t.insert(t.end(), {0, 1, 2});
    });
    EXPECT_TRUE(NavMeshSystem::Find()->Build(Scene())) << "the good geometry still builds";
    EXPECT_TRUE(log->Contains("malformed"));
    NavMeshHit hit;
    EXPECT_TRUE(NavMesh::SamplePosition({30, 0, 0}, hit, 0.5f, NavMesh::AllAreas));
}

}  // namespace
