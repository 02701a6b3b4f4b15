#include <gtest/gtest.h>

#include "SceneTestAssets.h"
#include "engine/EngineSetup.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSystem.h"
#include "engine/scene/SceneManager.h"

namespace {

class SceneNavigationTest : public scene_test::SceneFixture {
protected:
    SceneNavigationTest() {
        assets.BuildList({"Walk", "Empty"});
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
        // The build list is read when scene management is installed.
        engine::InstallEngineSystems(*engine);
    }
};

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

}  // namespace
