/*
 * Checks which colliders of a loaded scene become walkable ground and whether an agent can find
 * its way over the result. The fixture constructor writes the build list and the JSON scenes into
 * a temporary assets folder and only then installs the engine systems. Each test loads a scene by
 * name and queries the navigation system, the agent or the object flags, with the collected error
 * log as the message when a load fails.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>

#include "SceneTestAssets.h"
#include "engine/EngineSetup.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/SceneManager.h"

namespace {

// The scenes are only written here, not loaded, so each test pays for and sees just the scene it
// asks for.
class SceneNavigationTest : public scene_test::SceneFixture {
protected:
    SceneNavigationTest() {
        // A test that needs another scene name has to add it here, before the systems are
        // installed at the end of the constructor.
        assets.BuildList({"Walk", "Empty", "StaticDeck", "KinematicDeck", "FallingDeck"});
        // A floor with a wall across most of it: the agent has to go round the wall's end.
        assets.Scene("Walk", R"({"objects": [
          {"name": "Floor", "position": [0, -0.5, 0],
           "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}}]},
          {"name": "Wall", "position": [0, 1, 2],
           "components": [{"type": "BoxCollider", "fields": {"size": [14, 2, 0.5]}}]},
          {"name": "Crate", "position": [8, 0.5, 8],
           "components": [{"type": "BoxCollider"}, {"type": "Rigidbody"}]},
          {"name": "Walker", "position": [0, 0, -4], "components": [{"type": "NavMeshAgent"}]}]})");
        assets.Scene("Empty", R"({"objects": [{"name": "Nothing"}]})");
        // Decks: a floor kept in a kinematic body, flagged static or not, and a floor that
        // physics moves even though flagged static.
        for (auto [name, isStatic, kinematic] : {std::tuple{"StaticDeck", true, true},
                                                 std::tuple{"KinematicDeck", false, true},
                                                 std::tuple{"FallingDeck", true, false}}) {
            // The raw string is cut in two places to splice in the flags: FallingDeck gets
            // "isStatic": true and "isKinematic": false. Gravity is off for each deck, so a
            // refused deck is refused for its flags and not because it has dropped away.
            assets.Scene(name, std::string(R"({"objects": [
              {"name": "Deck", "isStatic": )") + (isStatic ? "true" : "false") + R"(, "position": [0, -0.5, 0],
               "components": [{"type": "BoxCollider", "fields": {"size": [20, 1, 20]}},
                              {"type": "Rigidbody", "fields": {"useGravity": false, "isKinematic": )" +
                                 (kinematic ? "true" : "false") + R"(}}]},
              {"name": "Walker", "position": [0, 0, -4], "components": [{"type": "NavMeshAgent"}]}]})");
        }
        // The build list is read when scene management is installed.
        engine::InstallEngineSystems(*engine);
    }
};

// The wall is 14 wide and centred on x = 0, so it spans x from -7 to 7 at z = 2, while the floor
// reaches from -10 to 10. From z = -4 to z = 6 the straight line is 10 units, but the way round an
// end is at least about 17.5. Arriving within 0.3 therefore shows that the path avoided the wall.
TEST_F(SceneNavigationTest, ALoadedSceneWithAnAgentGetsAMeshFromItsStaticColliders) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Walk")) << ErrorText();
    auto* nav = engine::NavMeshSystem::Find();
    ASSERT_NE(nav, nullptr);
    EXPECT_TRUE(nav->HasNavMesh(engine::SceneManager::GetActiveScene()));
    auto* agent = engine::GameObject::Find("Walker")->GetComponent<engine::NavMeshAgent>();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->SetDestination({0, 0, 6}));
    RunFor(20.0f);
    engine::Vector3 p = agent->transform()->position();
    EXPECT_NEAR(p.x, 0, 0.3);
    EXPECT_NEAR(p.z, 6, 0.3);
}

TEST_F(SceneNavigationTest, ASceneWithoutAgentsBuildsNoMesh) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Empty")) << ErrorText();
    EXPECT_FALSE(engine::NavMeshSystem::Find()->HasNavMesh(engine::SceneManager::GetActiveScene()));
}

TEST_F(SceneNavigationTest, ABodysCollidersAreGroundOnlyWhenTheObjectIsStaticAndTheBodyKinematic) {
    for (auto [scene, walkable] : {std::pair{"StaticDeck", true}, std::pair{"KinematicDeck", false},
                                   std::pair{"FallingDeck", false}}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene)) << ErrorText();
        // Confirms that the flag was really read from the scene, so the result below comes from
        // the combination of flags: true for StaticDeck and FallingDeck, false for KinematicDeck.
        EXPECT_EQ(engine::GameObject::Find("Deck")->isStatic, std::string(scene) != "KinematicDeck");
        engine::NavMeshHit hit;
        // The deck is 1 high and centred at y = -0.5, so its top is at y = 0 and the sampled point
        // lies on it, well inside its edges. With a reach of 0.5 the sample succeeds only if the
        // deck itself became mesh.
        EXPECT_EQ(engine::NavMesh::SamplePosition({3, 0, 3}, hit, 0.5f, engine::NavMesh::AllAreas), walkable);
    }
}

TEST_F(SceneNavigationTest, TheStaticFlagIsABoolAndCopiesWithTheObject) {
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("StaticDeck")) << ErrorText();
    engine::GameObject* copy = engine::GameObject::Instantiate(engine::GameObject::Find("Deck"));
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->isStatic);
    // Rewrites a scene whose name is already in the build list, so the load fails because of the
    // number given for isStatic and not because the name is unknown. The error text has to name
    // the field.
    assets.Scene("Empty", R"({"objects": [{"name": "Nothing", "isStatic": 1}]})");
    EXPECT_FALSE(engine::SceneManager::LoadSceneNow("Empty"));
    EXPECT_NE(ErrorText().find("isStatic"), std::string::npos) << ErrorText();
}

}  // namespace
