/*
 * Walks navigation agents over small meshes built in code and checks pathing, arrival, warping,
 * stopping and refusal of unreachable targets. The fixture installs navigation, adds the surfaces
 * and builds the mesh before a test makes its agents. SetDestination only requests a path;
 * stepping the engine then computes it and moves the agent, so many checks look at the state
 * before and after a step. The final test needs no running engine and looks up registered fields
 * by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

/// A 20 x 20 m floor (top at y = 0) with a hole 8 m wide (x) and 2 m deep (z) in the middle.
class NavAgentTest : public testing_support::EngineFixture {
protected:
    // The order matters: navigation has to be installed before the system can be found, and both
    // surfaces must exist before Build reads them.
    NavAgentTest() {
        InstallNavigation(*engine);
        system = NavMeshSystem::Find();
        auto* floor = Make("Floor")->AddComponent<NavMeshSurface>();
        // A box 1 m tall centred at -0.5 puts its top face at y = 0.
        floor->center = {0, -0.5f, 0};
        floor->size = {20, 1, 20};
        auto* hole = Make("Hole")->AddComponent<NavMeshSurface>();
        // At 2 m tall the box passes through the floor's top face; walkable = false below makes it
        // cut the mesh instead of adding to it.
        hole->size = {8, 2, 2};
        hole->walkable = false;
        system->Build(Scene());
    }

    // Sets the position before adding the component, so that the agent starts out at the wanted
    // place and not at the origin.
    NavMeshAgent* MakeAgent(const Vector3& at) {
        GameObject* g = Make("Agent");
        g->transform()->SetPosition(at);
        return g->AddComponent<NavMeshAgent>();
    }

    // The comparisons are strict, so an agent that slides exactly along the hole's edge is not
    // counted as inside.
    static bool InHole(const Vector3& p) { return std::abs(p.x) < 4.0f && std::abs(p.z) < 1.0f; }

    /// Steps until the agent has stopped at its destination; false on time-out.
    bool WalkToEnd(NavMeshAgent* agent, int maxFrames = 600) {
        for (int i = 0; i < maxFrames; ++i) {
            Step();
            // EXPECT and not ASSERT, because ASSERT can only be used in functions that return
            // void.
            EXPECT_FALSE(InHole(agent->nextPosition()))
                << "frame " << i << " at " << agent->nextPosition().ToString();
            // Arrival needs all three conditions: while a path is pending the remaining distance
            // is only a straight-line value, and a moving agent may still pass its target.
            if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + 0.05f &&
                agent->velocity().magnitude() < 1e-3f)
                return true;
        }
        return false;
    }

    NavMeshSystem* system = nullptr;
};

TEST_F(NavAgentTest, WalksAroundTheHoleAndStopsWithinStoppingDistance) {
    struct Case {
        const char* name;
        float stoppingDistance;
        bool autoBraking;
    };
    const Case cases[] = {
        {"exact arrival", 0.0f, true}, {"stops short", 1.5f, true}, {"no braking", 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshAgent* agent = MakeAgent({0, 0, -6});
        agent->stoppingDistance = c.stoppingDistance;
        agent->autoBraking = c.autoBraking;
        // Lifts the transform 1 m above the agent's point on the mesh, which the height check
        // further down relies on.
        agent->baseOffset = 1.0f;
        // The straight line from z = -6 to z = 6 runs through the middle of the hole, so the agent
        // is forced to go around.
        const Vector3 target(0, 0, 6);
        ASSERT_TRUE(agent->SetDestination(target));
        float widest = 0.0f;
        bool done = false;
        for (int i = 0; i < 600 && !done; ++i) {
            Step();
            // The hole reaches x = 4 on either side, so a real detour must take the agent beyond
            // that.
            widest = std::max(widest, std::abs(agent->nextPosition().x));
            ASSERT_FALSE(InHole(agent->nextPosition())) << "frame " << i;
            done = !agent->pathPending() && agent->remainingDistance() <= c.stoppingDistance + 0.05f &&
                   agent->velocity().magnitude() < 1e-3f;
        }
        ASSERT_TRUE(done) << "did not arrive; remaining " << agent->remainingDistance();
        EXPECT_GT(widest, 4.0f) << "went through the hole instead of around it";
        float left = Vector3::Distance(agent->nextPosition(), agent->destination());
        EXPECT_LE(left, c.stoppingDistance + 0.05f);
        // Without a stopping distance the agent has to land exactly, even with braking off. With
        // 1.5 it may end between 1.0 and 1.55 from the target.
        if (c.stoppingDistance == 0.0f)
            EXPECT_EQ(agent->remainingDistance(), 0.0f);
        else
            EXPECT_GT(left, c.stoppingDistance - 0.5f) << "overshot the stop point";
        Vector3 p = agent->transform()->position();
        EXPECT_NEAR(p.y, agent->nextPosition().y + 1.0f, 1e-4f) << "base offset";
        // The last leg leads from the hole's edge towards positive z, so the agent should still
        // face roughly that way.
        EXPECT_GT(agent->transform()->forward().z, 0.3f) << "faces the direction it came";
        EXPECT_TRUE(agent->hasPath());
        Object::Destroy(agent->gameObject());
        // Gives the engine a frame to process the removal before the next case puts a new agent on
        // the same spot.
        Step();
    }
}

TEST_F(NavAgentTest, RemainingDistanceWhilePendingIsTheStraightLine) {
    NavMeshAgent* agent = MakeAgent({0, 0, -6});
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    // The path is not ready when SetDestination returns; it is worked out during the next Step.
    ASSERT_TRUE(agent->pathPending());
    EXPECT_FALSE(agent->hasPath());
    float straight = Vector3::Distance(agent->nextPosition(), agent->destination());
    EXPECT_NEAR(straight, 12.0f, 0.2f);
    EXPECT_FLOAT_EQ(agent->remainingDistance(), straight);

    Step();
    EXPECT_FALSE(agent->pathPending());
    EXPECT_TRUE(agent->hasPath());
    // Around the corners (4, -1) and (4, 1) the path is about 6.4 + 2 + 6.4 = 14.8 m against 12
    // straight. The term with speed adds back what the agent may have walked in that one frame.
    EXPECT_GT(agent->remainingDistance() + agent->speed * 0.02f, straight + 1.0f)
        << "the path bends around the hole";

    // A destination at the agent's own spot is still not "exactly 0" until the agent has updated.
    ASSERT_TRUE(agent->SetDestination(agent->nextPosition()));
    EXPECT_GT(agent->remainingDistance(), 0.0f);
    for (int i = 0; i < 100 && agent->velocity().sqrMagnitude() > 0; ++i) Step();
    // One more step guarantees an update even if the loop ended at once because the agent was
    // already still.
    Step();
    EXPECT_EQ(agent->remainingDistance(), 0.0f);
}

TEST_F(NavAgentTest, WarpMovesOntoTheMeshOrRefuses) {
    NavMeshAgent* agent = MakeAgent({0, 0, -6});
    agent->baseOffset = 0.5f;
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    // Gets the agent moving along a path first, so that Warp has both a path and a velocity to
    // clear.
    Step(10);

    // The point is 0.3 m above the floor, close enough to be snapped down onto the mesh.
    ASSERT_TRUE(agent->Warp({5, 0.3f, 5}));
    EXPECT_FALSE(agent->hasPath());
    EXPECT_FALSE(agent->pathPending());
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, 5.0f, 1e-3f);
    EXPECT_NEAR(p.z, 5.0f, 1e-3f);
    EXPECT_NEAR(p.y, 0.5f, 0.15f) << "snapped to the floor plus the base offset";
    Step(5);
    EXPECT_NEAR(agent->transform()->position().x, 5.0f, 1e-3f) << "no path: stays put";

    // The floor ends at 10, so there is no mesh near 50; the failed warp must leave position and
    // mesh state untouched.
    EXPECT_FALSE(agent->Warp({50, 0, 50}));
    EXPECT_NEAR(agent->transform()->position().x, 5.0f, 1e-3f);
    EXPECT_TRUE(agent->isOnNavMesh());

    // Shows that the agent can still be given a path after a warp that worked and one that was
    // refused.
    ASSERT_TRUE(agent->SetDestination({5, 0, 8}));
    EXPECT_TRUE(WalkToEnd(agent));
    EXPECT_NEAR(agent->nextPosition().z, 8.0f, 0.05f);
}

TEST_F(NavAgentTest, IsStoppedHaltsTheAgentAndKeepsItsPath) {
    NavMeshAgent* agent = MakeAgent({-8, 0, -6});
    // This route stays at z = -6, clear of the hole, so the agent can reach full speed on a
    // straight line.
    ASSERT_TRUE(agent->SetDestination({8, 0, -6}));
    RunFor(1.0f);
    // Confirms that the agent is really moving; otherwise the halt below would prove nothing.
    ASSERT_GT(agent->velocity().magnitude(), 1.0f);

    agent->isStopped = true;
    RunFor(1.0f);  // braking takes speed / acceleration < 0.5 s
    Vector3 held = agent->transform()->position();
    RunFor(1.0f);
    // The position was sampled after braking had ended, so it can be compared exactly over the
    // second that follows.
    EXPECT_EQ(agent->transform()->position(), held);
    EXPECT_EQ(agent->velocity(), Vector3::zero());
    EXPECT_TRUE(agent->hasPath());

    agent->Resume();
    EXPECT_FALSE(agent->isStopped);
    // No new destination is set: the agent finishes on the path it kept while stopped.
    EXPECT_TRUE(WalkToEnd(agent));
    EXPECT_NEAR(agent->nextPosition().x, 8.0f, 0.05f);
}

TEST_F(NavAgentTest, AgentOffTheMeshRefusesDestinationsWithAnError) {
    NavMeshAgent* agent = MakeAgent({100, 0, 100});
    EXPECT_FALSE(agent->isOnNavMesh());
    EXPECT_FALSE(agent->SetDestination({0, 0, 6}));
    EXPECT_TRUE(log->Contains("SetDestination"));
    Step(3);
    // Stepping must not drag an agent without a mesh back to the floor.
    EXPECT_EQ(agent->transform()->position(), Vector3(100, 0, 100));

    NavMeshAgent* onMesh = MakeAgent({0, 0, -6});
    // This agent stands on the mesh, so here the refusal comes from the target alone.
    EXPECT_FALSE(onMesh->SetDestination({100, 0, 100})) << "no mesh near the target";
    EXPECT_FALSE(onMesh->hasPath());
}

TEST_F(NavAgentTest, AgentFollowsAMeshBuiltAfterItWasEnabled) {
    engine::Scene& other = engine->CreateScene("Second");
    engine->SetActiveScene(other);
    GameObject* ground = GameObject::Create("Ground", &other);
    // This ground covers x from 95 to 105, far from the first floor, so the agent can't be
    // standing on that mesh by mistake.
    ground->transform()->SetPosition({100, -0.5f, 0});
    ground->AddComponent<NavMeshSurface>()->size = {10, 1, 10};
    NavMeshAgent* agent = MakeAgent({100, 0, 0});
    EXPECT_FALSE(agent->isOnNavMesh());
    ASSERT_TRUE(system->Build(other));
    // There is no Step between Build and this check, so the agent must attach to the new mesh
    // without waiting for a frame.
    EXPECT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->SetDestination({103, 0, 3}));
    for (int i = 0; i < 300 && (agent->pathPending() || agent->remainingDistance() > 0); ++i) Step();
    EXPECT_NEAR(agent->nextPosition().x, 103.0f, 0.05f);

    engine->UnloadScene(other);
    // Unloading a scene has to drop its mesh from the system as well.
    EXPECT_FALSE(system->HasNavMesh(other));
}

TEST(NavMeshAgentTypes, DescribeListsTheSceneFields) {
    // This test doesn't use the fixture, so it registers the navigation types itself.
    RegisterNavigationTypes(TypeRegistry::Instance());
    const TypeInfo* agent = TypeRegistry::Instance().Find("NavMeshAgent");
    // ASSERT stops the test here, since the loop below dereferences the pointer.
    ASSERT_NE(agent, nullptr);
    for (const char* f :
         {"speed", "angularSpeed", "acceleration", "stoppingDistance", "autoBraking", "updatePosition",
          "updateRotation", "baseOffset", "height", "radius", "areaMask", "obstacleAvoidanceType",
          "avoidancePriority", "autoTraverseOffMeshLink", "autoRepath"}) {
        SCOPED_TRACE(f);
        // Fields are found by their string name, so renaming or dropping one fails here, with the
        // name shown in the trace.
        EXPECT_NE(agent->FindField(f), nullptr);
    }
    const TypeInfo* surface = TypeRegistry::Instance().Find("NavMeshSurface");
    ASSERT_NE(surface, nullptr);
    for (const char* f : {"center", "size", "walkable"}) EXPECT_NE(surface->FindField(f), nullptr) << f;
}

}  // namespace
