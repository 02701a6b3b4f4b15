/*
 * Presses the back key in three situations and checks where it leads: in the tutorial, in the
 * shop, and while the loading overlay is open. Each test builds the objects it needs, enters a
 * scene by name, calls BackButton::Press() and steps frames until the load shows up in loads. The
 * scene has to be entered before the press, since the expected result depends on it and on whether
 * the overlay is open.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/core/BackButton.h"
#include "game/core/Data.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/TutorialManager.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/screens/UIMenu.h"
#include "game/screens/UIWeaponUpgradeScreen.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using game::BackButton;

class BackKeyFlowTest : public testing_support::SceneFixture {
protected:
    BackKeyFlowTest() {
        game::RegisterFlowTypes(engine::TypeRegistry::Instance());
        Make("Locator")->AddComponent<game::Locator>();
    }
};

TEST_F(BackKeyFlowTest, InTheTutorialTheRunEndsAndTheMenuLoads) {
    Enter("Tutorial");
    GameObject* tutorialObject = Make("Tutorial");
    // Off while the hints are assigned, so the tutorial wakes with them in place.
    tutorialObject->SetActive(false);
    auto* tutorial = tutorialObject->AddComponent<game::TutorialManager>();
    GameObject* lookHint = Make("Look");
    tutorial->LookTutorial = lookHint->AddComponent<game::TextOrImageFader>();
    GameObject* grab = Make("Grab");
    // The null entry checks that hiding the hints copes with an unset slot.
    tutorial->GrabWeaponTutorial = {grab, nullptr};
    tutorialObject->SetActive(true);

    BackButton::Press();
    EXPECT_TRUE(tutorial->skipped);
    EXPECT_EQ(tutorial->stage, game::TutorialManager::TutorialStage::Finished);
    EXPECT_EQ(tutorial->fTimer, 4.0f);
    EXPECT_FALSE(lookHint->activeSelf());
    EXPECT_FALSE(grab->activeSelf());
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    // The press changes the tutorial's state at once; the load is looked for after a frame.
    Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
}

TEST_F(BackKeyFlowTest, LeavingTheShopLoadsTheMenuOnceAndShowsIt) {
    // The root as the menu leaves it for the shop: its menu hidden, the root itself switched off.
    GameObject* root = Make("UI");
    auto* ui = root->AddComponent<game::UIManager>();
    GameObject* overlay = Make("Loading");
    overlay->transform()->SetParent(root->transform());
    overlay->SetActive(false);
    ui->loader = overlay->AddComponent<game::UILoading>();
    GameObject* menu = Make("Menu UI");
    menu->transform()->SetParent(root->transform());
    menu->AddComponent<game::UIMenu>();
    menu->SetActive(false);
    root->SetActive(false);

    Enter("WeaponUpgrade");
    Make("Shop")->AddComponent<game::UIWeaponUpgradeScreen>();
    BackButton::Press();
    EXPECT_TRUE(root->activeSelf());
    EXPECT_TRUE(overlay->activeSelf());
    // Ends when the overlay closes, or after 100 frames, so a stuck overlay fails the checks and
    // does not hang the test.
    for (int i = 0; i < 100 && overlay->activeSelf(); ++i) Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
    EXPECT_TRUE(menu->activeSelf()) << "the menu is shown once the overlay has finished";
    // Ten more frames give a second load the chance to show itself.
    Step(10);
    EXPECT_EQ(loads.size(), 1u);
}

TEST_F(BackKeyFlowTest, TheOpenOverlayTakesTheBackKeyBeforeTheScene) {
    GameObject* root = Make("UI");
    auto* ui = root->AddComponent<game::UIManager>();
    GameObject* overlay = Make("Loading");
    overlay->transform()->SetParent(root->transform());
    overlay->SetActive(false);
    ui->loader = overlay->AddComponent<game::UILoading>();

    Enter("LevelSelect1");
    game::UIManager::LoadScene("Level4");
    BackButton::Press();  // the overlay's own back action: nothing in "LevelSelect1"
    EXPECT_TRUE(overlay->activeSelf());
    for (int i = 0; i < 100 && overlay->activeSelf(); ++i) Step();
    // The list must hold this one entry: a load started by a back action of LevelSelect1 would
    // change it.
    EXPECT_EQ(loads, (std::vector<std::string>{"Level4"}));
}

}  // namespace
