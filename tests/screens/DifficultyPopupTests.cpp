// The difficulty popup after a level: it leaves the live difficulty alone unless the player chose
// one before, and its play button leads to the next level's real scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/DynamicDifficultyManager.h"
#include "game/flow/FlowTypes.h"
#include "game/screens/UIDifficultySelection.h"
#include "support/EngineFixture.h"
#include "support/TempScenes.h"

namespace {

using engine::GameObject;

// The popup tests share a live difficulty of 2 and a popup with only a title wired to it. Enter
// must run before either pointer is used.
class DifficultyPopupTest : public testing_support::EngineFixture {
protected:
    // Level7 is listed beside LevelExt-1, so a popup that merely counted on from Level6 would load
    // a scene that exists and fail only at the name comparison.
    DifficultyPopupTest() : scenes({"Level6", "Level7", "LevelExt-1", "LevelExt-6", "LevelSelect", "LevelSelect1"}) {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
    }
    void Enter(const std::string& scene) {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow(scene));
        Make("Locator")->AddComponent<game::Locator>();
        difficulty = Make("Launch")->AddComponent<game::DynamicDifficultyManager>();
        difficulty->DifficultySelected(2);
        GameObject* object = Make("Popup");
        // The object goes inactive before the popup is attached, so nothing that runs on
        // activation sees it without its title.
        object->SetActive(false);
        popup = object->AddComponent<game::UIDifficultySelection>();
        popup->title = Make("Title")->AddComponent<engine::Text>();
    }

    testing_support::TempScenes scenes;
    game::DynamicDifficultyManager* difficulty = nullptr;
    game::UIDifficultySelection* popup = nullptr;
};

TEST_F(DifficultyPopupTest, OpeningKeepsTheLiveDifficultyUnlessOneWasChosenBefore) {
    Enter("Level6");
    popup->Open();
    EXPECT_EQ(difficulty->GetDifficultyHighlight(), 2) << "nothing stored: hard stays";
    popup->gameObject()->SetActive(false);
    // The stored 0 differs from the live 2, so the second expectation can pass only if the stored
    // choice was applied.
    engine::Prefs::SetInt("DifficultySelected", 0);
    popup->Open();
    EXPECT_EQ(difficulty->GetDifficultyHighlight(), 0) << "the player's earlier choice applies";
}

// LevelExt-1 counts as level 7, so LevelExt-6 is level 12. The title still counts on to 13 there,
// while the button goes to a map.
TEST_F(DifficultyPopupTest, PlayLoadsTheNextLevelsRealScene) {
    struct Case {
        const char* scene;
        const char* title;
        const char* next;
    } cases[] = {
        {"Level6", "Level 7", "LevelExt-1"},
        {"LevelExt-6", "Level 13", "LevelSelect1"},  // past the last level: back to the second map
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        popup->Open();
        EXPECT_EQ(popup->title->text, c.title);
        popup->Play();
        // The scene change needs frames to take effect before the current name is read.
        Step(3);
        EXPECT_EQ(game::SceneManagement::Name(), c.next);
    }
}

}  // namespace
