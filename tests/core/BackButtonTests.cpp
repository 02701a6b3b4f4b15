/*
 * Drives the back key through a fixture scene and checks what it closes, calls or loads. A shown
 * popup puts itself on the BackButton stack from OnEnable; a press reaches its RemovePopup, which
 * hides the object, and OnDisable then takes it off the stack. With an empty stack the outcome
 * depends on the active scene's name and on screens found through the Locator. Tests that press
 * the key enter a scene first, then create their objects, then press.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "support/SceneFixture.h"

namespace {

using game::BackButton;
using game::Locator;

// Names of closed popups in closing order. The list outlives a single test, so the fixture's
// constructor empties it; otherwise names from an earlier test in the same process would still be
// there.
std::vector<std::string> closed;

/// A popup that joins the stack while shown and hides itself on the back key.
class TestPopup : public engine::MonoBehaviour, public game::IPopup {
    VANTREL_TYPE(TestPopup, engine::MonoBehaviour)

    void RemovePopup() override {
        closed.push_back(gameObject()->name);
        // Hiding runs OnDisable, which takes the popup off the stack. Without it the popup would
        // stay on top and the next press would reach it again.
        gameObject()->SetActive(false);
    }

private:
    void OnEnable() override { BackButton::AddPopup(this); }
    void OnDisable() override { BackButton::RemovePopup(this); }
};

// Stand-ins for the flow layer's screens, which the back key reaches by class and method name.
class TutorialManager : public engine::MonoBehaviour {
    VANTREL_TYPE(TutorialManager, engine::MonoBehaviour)
    int skips = 0;
    void SkipWithBackButton() { ++skips; }
    static void Describe(engine::TypeBuilder<TutorialManager>& t) {
        // The lookup matches this string, so it must stay equal to the name the back key asks for,
        // whatever the C++ method is called.
        t.Method("SkipWithBackButton", &TutorialManager::SkipWithBackButton);
    }
};
class UIWeaponUpgradeScreen : public engine::MonoBehaviour {
    VANTREL_TYPE(UIWeaponUpgradeScreen, engine::MonoBehaviour)
    int closes = 0;
    void Close() { ++closes; }
    static void Describe(engine::TypeBuilder<UIWeaponUpgradeScreen>& t) {
        t.Method("Close", &UIWeaponUpgradeScreen::Close);
    }
};

class BackButtonTest : public testing_support::SceneFixture {
protected:
    BackButtonTest() {
        closed.clear();
        engine::TypeRegistry::Instance().Register<TutorialManager>();
        engine::TypeRegistry::Instance().Register<UIWeaponUpgradeScreen>();
        // The Locator has to exist before a test adds a screen to it, since Locator::Add without
        // one only logs.
        Make("Locator")->AddComponent<Locator>();
    }

    TestPopup* Open(const std::string& name) { return Make(name)->AddComponent<TestPopup>(); }
    /// Presses back and lets the frame end, so requested loads happen.
    void PressBack() {
        BackButton::Press();
        Step();
    }
};

// The stack holds pause, then settings. The first press takes settings, the second takes pause,
// and the third finds the stack empty and so goes from Level4 to LevelSelect.
TEST_F(BackButtonTest, TheLaterPopupClosesFirst) {
    Enter("Level4");
    Open("pause");
    Open("settings");
    ASSERT_EQ(BackButton::Count(), 2);

    PressBack();
    EXPECT_EQ(closed, (std::vector<std::string>{"settings"}));
    EXPECT_EQ(BackButton::Count(), 1) << "the popup left the stack when it hid";
    PressBack();
    EXPECT_EQ(closed, (std::vector<std::string>{"settings", "pause"}));
    EXPECT_TRUE(loads.empty()) << "closing a popup navigates nowhere";

    PressBack();
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelSelect"}));
}

TEST_F(BackButtonTest, APopupRemovedOutOfOrderLeavesTheOthersInPlace) {
    TestPopup* first = Open("first");
    Open("second");
    TestPopup* third = Open("third");
    // Hiding the bottom entry of three must take out that entry and not the top one, leaving
    // second and third.
    first->gameObject()->SetActive(false);
    EXPECT_EQ(BackButton::TopPopup(), third);
    BackButton::RemovePopup(first);  // absent now: nothing happens
    EXPECT_EQ(BackButton::Count(), 2);
}

TEST_F(BackButtonTest, WithNoPopupTheKeyNavigatesByScene) {
    struct Case {
        const char* scene;
        std::vector<std::string> loads;
    } cases[] = {
        {"Level4", {"LevelSelect"}},
        {"LevelExt-3", {"LevelSelect"}},  // levels 7 to 12 also go to the first map
        {"LevelSelect", {"Menu"}},
        {"Tutorial", {"Menu"}},       // without a tutorial manager the menu still loads
        {"WeaponUpgrade", {"Menu"}},  // without a shop screen the menu loads directly
        {"LevelSelect1", {}},
        {"Credits", {}},
        {"UIPointSystem", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Enter(c.scene);
        PressBack();
        // The whole list is compared, so each row relies on Enter leaving loads empty; a load
        // carried over from the row before would fail the rows that expect none.
        EXPECT_EQ(loads, c.loads);
    }
}

TEST_F(BackButtonTest, InTheTutorialTheManagerSkipsAndTheMenuLoads) {
    Enter("Tutorial");
    auto* tutorial = Make("tutorial")->AddComponent<TutorialManager>();
    engine::Object::DontDestroyOnLoad(tutorial);  // read after the menu replaced the scene
    Locator::Add(tutorial, false);
    PressBack();
    EXPECT_EQ(tutorial->skips, 1);
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
}

TEST_F(BackButtonTest, InTheShopOnlyTheScreensCloseLoadsTheMenu) {
    Enter("WeaponUpgrade");
    auto* shop = Make("shop")->AddComponent<UIWeaponUpgradeScreen>();
    Locator::Add(shop, false);
    PressBack();
    EXPECT_EQ(shop->closes, 1);
    EXPECT_TRUE(loads.empty()) << "Close loads the menu itself; a second load must not follow";
}

TEST_F(BackButtonTest, TheLaunchControllerPressesBackWhenTheKeyIsReleased) {
    Enter("Credits");
    Make("Launch")->AddComponent<game::LaunchController>();
    Open("popup");
    // The key goes down in one frame and up in the next, each change followed by BeginFrame and
    // Step. A controller acting on the press would already have filled closed after the first
    // Step.
    engine::Input::InjectKey(engine::KeyCode::Escape, true);
    engine::Input::BeginFrame(0.02f);
    Step();
    EXPECT_TRUE(closed.empty()) << "the press alone does nothing";
    engine::Input::InjectKey(engine::KeyCode::Escape, false);
    engine::Input::BeginFrame(0.02f);
    Step();
    EXPECT_EQ(closed, (std::vector<std::string>{"popup"}));
}

TEST_F(BackButtonTest, InTheMenuTheKeyQuits) {
    Enter("Menu");
    PressBack();
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_TRUE(loads.empty());
}

}  // namespace
