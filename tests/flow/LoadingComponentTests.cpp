/*
 * Takes the loading component through a scene change that works and one that is refused, and
 * judges it by the active scene, the recorded loads and the errors in the log. A load finishes
 * over several frames, so the tests keep stepping before they look at the result.
 */
#include "engine/scene/SceneManager.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/LoadingComponent.h"
#include "support/SceneFixture.h"

namespace {

class LoadingComponentTest : public testing_support::SceneFixture {
protected:
    LoadingComponentTest() { game::RegisterFlowTypes(engine::TypeRegistry::Instance()); }

    int Errors() const {
        int n = 0;
        for (const auto& e : log->Entries()) n += e.level == engine::LogLevel::Error;
        return n;
    }
};

TEST_F(LoadingComponentTest, LoadsTheSceneThenGoesAwayOnceAfterItsDelay) {
    Enter("LevelSelect");
    auto* object = Make("Loading");
    engine::Object::DontDestroyOnLoad(object);
    auto* loading = object->AddComponent<game::LoadingComponent>();
    loading->startDelay = 0.5f;
    // The object is expected to go away, so its end is read through this handle and not through a
    // raw pointer.
    const engine::Ref<engine::GameObject> kept(object);
    Step();
    loading->LoadNextLevel("Menu");
    // The bound of 100 frames turns a load that never finishes into a failed assertion instead of
    // a hang.
    for (int i = 0; i < 100 && engine::SceneManager::GetActiveScene().name() != "Menu"; ++i) Step();
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_EQ(loads, std::vector<std::string>{"Menu"}) << "one load";
    RunFor(0.2f);
    EXPECT_TRUE(kept.Alive()) << "the finished bar stays for its delay";
    RunFor(0.5f);
    EXPECT_FALSE(kept.Alive());
    EXPECT_EQ(Errors(), 0);
}

TEST_F(LoadingComponentTest, ARefusedLoadIsLoggedAndShowsNothing) {
    Enter("LevelSelect");
    auto* loading = Make("Loading")->AddComponent<game::LoadingComponent>();
    Step();
    loading->LoadNextLevel("NoSuchScene");
    Step(5);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "LevelSelect");
    EXPECT_EQ(Errors(), 1);
}

}  // namespace
