/*
 * Follows the player out of the menu, through a toast message and through the rating popup,
 * checking scene loads, stored values, shown texts and opened addresses. Each test builds a small
 * object tree by hand, and the order of children matters where the code under test picks one by
 * its position. Objects that read their fields on activation are kept inactive until those are
 * filled, then switched on. Scene changes and delayed steps need frames to pass, so tests step or
 * run for a set time before looking at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "game/core/Locator.h"
#include "game/flow/UIManager.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/Toast.h"
#include "game/screens/UIMenu.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;

// The rating tests build on this fixture too, so they also start with a Locator and an empty list
// of opened addresses.
class MenuTest : public testing_support::SceneFixture {
protected:
    MenuTest() {
        Make("Locator")->AddComponent<game::Locator>();
        engine::Application::ClearOpenedURLs();
    }
    // The time scale is static, and a test that stops time would leave it at 0 for the next one.
    ~MenuTest() override { engine::Time::SetTimeScale(1.0f); }
};

// A last unlocked level of 7 is the first to lead to the second map; 6 or no stored value leads to
// the first.
TEST_F(MenuTest, PlayOpensTheMapOfTheProgressAndLeavesTheMenuBehind) {
    struct Case {
        int lastUnlocked;  // -1: never stored
        const char* map;
    } cases[] = {{7, "LevelSelect1"}, {6, "LevelSelect"}, {-1, "LevelSelect"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastUnlocked);
        // Each round makes its own UIManager, so the instance left by the round before is dropped
        // first.
        game::UIManager::instance = nullptr;
        Enter("Menu");
        engine::Prefs::DeleteKey("lastUnlockedLevel");
        if (c.lastUnlocked >= 0) engine::Prefs::SetInt("lastUnlockedLevel", c.lastUnlocked);
        // Any value but 0 would do: the later check for 0 then proves that pressing play wrote it.
        engine::Prefs::SetInt("ComesFromMenu", 5);
        GameObject* root = Make("UI");
        auto* ui = root->AddComponent<game::UIManager>();
        // The HUD is attached first so that the menu becomes the child at index 1, the one
        // expected to be hidden.
        GameObject* first = Make("HUD");
        first->transform()->SetParent(root->transform());
        GameObject* menuObject = Make("Menu UI");
        menuObject->transform()->SetParent(root->transform());
        auto* menu = menuObject->AddComponent<game::UIMenu>();
        GameObject* buttonObject = Make("Play");
        buttonObject->transform()->SetParent(menuObject->transform());
        auto* play = buttonObject->AddComponent<game::UIButton>();
        menu->playButton = play;
        menuObject->SetActive(false);
        menuObject->SetActive(true);  // binds the play button
        Step();

        // The button acts on a full press, so the pointer goes down and then up on it.
        engine::PointerEventData press;
        play->OnPointerDown(press);
        play->OnPointerUp(press);
        EXPECT_EQ(engine::Prefs::GetInt("ComesFromMenu"), 0);
        EXPECT_EQ(ui->lastScene, "Menu");
        EXPECT_FALSE(menuObject->activeSelf()) << "the root's second child";
        EXPECT_TRUE(loads.empty()) << "the change waits for the end of the frame";
        Step();
        EXPECT_EQ(loads, (std::vector<std::string>{c.map}));
        engine::Object::Destroy(root);  // the root outlives the scene
        Step();
    }
}

// Type 1 shows the popup with its text. Type 7 leaves the earlier text standing, which the last
// check relies on.
TEST_F(MenuTest, APopupMessageShowsItsTextAndOtherTypesOnlyLog) {
    auto* toast = Make("Toast")->AddComponent<game::Toast>();
    auto* controller = Make("Controller")->AddComponent<game::ToastUIController>();
    toast->ToastUIController_ = controller;
    GameObject* popupObject = Make("Popup");
    auto* popup = popupObject->AddComponent<game::ToastUI>();
    popup->_infoMessage = Make("Label")->AddComponent<engine::Text>();
    // Hidden first, so being active afterwards can only come from the message.
    popupObject->SetActive(false);
    controller->PopUpUI = popup;
    game::Toast::Instance->ShowAndroidToastMessage("Withdraw Failed", 1);
    EXPECT_TRUE(popupObject->activeSelf());
    EXPECT_EQ(popup->_infoMessage->text, "Withdraw Failed");
    EXPECT_TRUE(log->Contains("Withdraw Failed: 1", engine::LogLevel::Info));
    game::Toast::Instance->ShowAndroidToastMessage("Nothing", 7);
    EXPECT_EQ(popup->_infoMessage->text, "Withdraw Failed");
}

/// The rate popup with five star images and a message panel, opened in a level.
class RateUsTest : public MenuTest {
protected:
    // Builds a fresh popup in the named scene and activates it last, once stars, panels and texts
    // are in place. Prefs are left alone, so a rating given earlier in the same test still counts
    // for the next popup.
    void Open(const char* scene) {
        if (engine::SceneManager::GetBuildIndexByScenePath(scene) >= 0) {
            Enter(scene);
        } else {
            engine->SetActiveScene(engine->CreateScene(scene));  // a level outside the test's build list
            // Loads recorded before this point are dropped, so the test sees only what the popup
            // causes.
            loads.clear();
        }
        GameObject* canvas = Make("Canvas");
        Make("HUD")->transform()->SetParent(canvas->transform());
        object = Make("RateUs");
        object->SetActive(false);
        object->transform()->SetParent(canvas->transform());
        rate = object->AddComponent<game::RateUsManager>();
        grey = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
        gold = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
        rate->m_GreyStar = grey;
        rate->m_GoldStar = gold;
        for (int i = 0; i < 5; ++i) {
            GameObject* star = Make("Star");
            star->AddComponent<engine::Image>();
            rate->m_Stars.push_back(star);
        }
        rate->panelA = Make("Stars");
        rate->panleB = Make("Message");
        rate->message = Make("Text")->AddComponent<engine::Text>();
        rate->messageText = {"one", "two or three", "four", "five", "rate us"};
        object->SetActive(true);
    }
    // Returns the bare sprite pointer, to be compared with grey and gold by identity.
    engine::Sprite* StarSprite(int i) {
        return rate->m_Stars[static_cast<size_t>(i)]->GetComponent<engine::Image>()->sprite.Alive();
    }
    const std::vector<std::string>& Opened() { return engine::Application::OpenedURLs(); }

    GameObject* object = nullptr;
    game::RateUsManager* rate = nullptr;
    engine::Sprite *grey = nullptr, *gold = nullptr;
};

// SetStars takes an index from 0, so 2 means three stars and lights stars 0 to 2.
TEST_F(RateUsTest, ThreeStarsAreStoredLitAndAMailFollowsSevenRealSecondsLater) {
    Open("Level4");
    // With game time stopped, the wait can only end if it counts real time.
    engine::Time::SetTimeScale(0.0f);
    rate->SetStars(2);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::Prefs::GetInt("Star" + std::to_string(i)), i <= 2 ? 1 : 0);
        EXPECT_EQ(StarSprite(i), i <= 2 ? gold : grey);
    }
    EXPECT_EQ(engine::Prefs::GetInt("DontAsk"), 1);
    // 6.9 seconds is just short of the seven and must open nothing; another 0.3 makes 7.2 and must
    // open exactly one mail.
    RunFor(6.9f, 0.1f);
    EXPECT_TRUE(Opened().empty());
    RunFor(0.3f, 0.1f);
    ASSERT_EQ(Opened().size(), 1u);
    const std::string& mail = Opened().front();
    EXPECT_EQ(mail.rfind("mailto:", 0), 0u);
    EXPECT_NE(mail.find("subject=Customer%20Feedback&"), std::string::npos) << mail;
    EXPECT_EQ(mail.find('+'), std::string::npos) << "a blank goes as %20, never as +";
    Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelSelect"}));
}

// Index 3 is the fourth star. Its message joins the third text, a blank line and the last text.
TEST_F(RateUsTest, FourStarsShowTheirTextAndTheStorePageTheBackKeyBeforeOpensNothing) {
    Open("Level6");
    rate->SetStars(3);
    EXPECT_EQ(rate->message->text, "four\n\nrate us");
    rate->RemovePopup();
    // Eight seconds is longer than the automatic step waits, so an empty list means that closing
    // the popup cancelled it.
    RunFor(8.0f, 0.1f);
    EXPECT_TRUE(Opened().empty()) << "closed before the automatic step";
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelSelect1"})) << "after level 6 the second map";

    Open("Level4");  // rated already: closes at once
    EXPECT_FALSE(object->activeSelf());
    Open("Level4");
    // Prompted has to come before the object is switched on again, because the check for an
    // earlier rating is made on activation.
    rate->Prompted();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(object->activeSelf()) << "asked from the settings: the stars show again";
    rate->SetStars(4);
    // Confirming opens the page at once, with no time run in between, and five stars lead to the
    // store instead of a mail.
    rate->ConfirmEmail();
    ASSERT_EQ(Opened().size(), 1u);
    EXPECT_NE(Opened().front().find("/store/apps/details?id="), std::string::npos);
}

}  // namespace
