/*
 * Checks how the pause, settings, difficulty and rating popups open, stack and close, mostly
 * through the shared back button. A popup is created hidden, wired, then activated, which puts it
 * on the back button's list; a press closes the one opened last. The outcome is read from which
 * objects are active, from the global time scale and from the fixture's list of scene loads. The
 * scene has to be entered before a popup is shown, since the same popup behaves differently in a
 * menu and in a level.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/Locator.h"
#include "game/screens/PauseManager.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/SettingsManager.h"
#include "game/screens/UIDifficultySelection.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using game::BackButton;

class PopupTest : public testing_support::SceneFixture {
protected:
    PopupTest() { Make("Locator")->AddComponent<game::Locator>(); }
    // Several tests stop the global time; it has to run again before the next test.
    ~PopupTest() override { engine::Time::SetTimeScale(1.0f); }

    // Hands back the component for wiring and the object for showing. The object is still inactive
    // on return, so nothing opens until the caller activates it.
    template <typename T>
    T* Popup(const std::string& name, GameObject** object) {
        *object = Make(name);
        (*object)->SetActive(false);
        return (*object)->AddComponent<T>();
    }
    // The extra frame lets work that a press puts off, such as a scene load, take place before the
    // test looks.
    void PressBack() {
        BackButton::Press();
        Step();
    }
};

// Two popups are on the list, and one press must close just the upper one. The first takes
// settings away and leaves time at 0 because the pause canvas is still up; the second closes
// pause, sets time to 1 and loads no scene.
TEST_F(PopupTest, SettingsOverPauseCloseInTurnAndPlayResumes) {
    Enter("Level4");
    GameObject* pauseObject = nullptr;
    auto* pause = Popup<game::PauseManager>("Pause", &pauseObject);
    GameObject* settingsObject = nullptr;
    auto* settings = Popup<game::SettingsManager>("Settings", &settingsObject);
    settings->MyPauseCanvas = pauseObject;
    engine::Time::SetTimeScale(0.0f);  // the player's pause input stops time
    pauseObject->SetActive(true);
    EXPECT_TRUE(pause->opened);
    settingsObject->SetActive(true);
    ASSERT_EQ(BackButton::Count(), 2);

    PressBack();
    EXPECT_FALSE(settingsObject->activeSelf());
    EXPECT_TRUE(pauseObject->activeSelf()) << "back to the pause canvas in a level";
    EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "closing settings in a level leaves time alone";

    PressBack();
    EXPECT_FALSE(pauseObject->activeSelf());
    EXPECT_FALSE(pause->opened);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(BackButton::Count(), 0);
    EXPECT_TRUE(loads.empty());
}

// In the menu there is no pause canvas to return to, so closing settings sets time from 0 to 1.
// After RateUsClicked time stays at 0, yet the camera touch object, hidden while settings is open,
// comes back in both cases.
TEST_F(PopupTest, ClosingSettingsInTheMenuResumesUnlessTheRatePopupTookOver) {
    for (bool rated : {false, true}) {
        SCOPED_TRACE(rated);
        Enter("Menu");
        GameObject* touch = Make("Camera touch");
        GameObject* object = nullptr;
        auto* settings = Popup<game::SettingsManager>("Settings", &object);
        settings->m_CameraMoveTouch = touch;
        object->SetActive(true);
        EXPECT_FALSE(touch->activeSelf());
        engine::Time::SetTimeScale(0.0f);
        if (rated) settings->RateUsClicked();
        PressBack();
        EXPECT_EQ(engine::Time::timeScale(), rated ? 0.0f : 1.0f);
        EXPECT_TRUE(touch->activeSelf());
    }
}

// Hiding the object clears the opened flag but does not touch time; ReturnToMenu does set it back
// to 1 before the menu is loaded. Code that hides the popup directly must therefore deal with time
// itself.
TEST_F(PopupTest, PauseLeavesTimeStoppedWhenItHidesWithoutClosing) {
    Enter("Level4");
    GameObject* object = nullptr;
    auto* pause = Popup<game::PauseManager>("Pause", &object);
    object->SetActive(true);
    engine::Time::SetTimeScale(0.0f);
    object->SetActive(false);  // the scene ending, say
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_FALSE(pause->opened);
    object->SetActive(true);
    pause->ReturnToMenu();
    Step();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
}

TEST_F(PopupTest, TheDifficultyPopupGoesBackToTheFirstMap) {
    Enter("LevelSelect1");
    GameObject* object = nullptr;
    Popup<game::UIDifficultySelection>("Difficulty", &object);
    object->SetActive(true);
    // Pressed without the extra frame: the popup has to vanish at once, while the load is given up
    // to ten frames.
    BackButton::Press();
    EXPECT_FALSE(object->activeSelf());
    for (int i = 0; i < 10 && loads.empty(); ++i) Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelSelect"}));
}

// An extension level leads to the second map even with nothing stored. For Level4 the stored
// progress decides: 7 gives the second map, 6 or no value the first.
TEST_F(PopupTest, TheRatePopupReturnsToTheMapOfTheLevel) {
    struct Case {
        const char* scene;
        int lastUnlocked;  // -1: never stored
        const char* map;
    } cases[] = {
        {"LevelExt-3", -1, "LevelSelect1"},
        {"Level4", 7, "LevelSelect1"},
        {"Level4", 6, "LevelSelect"},
        {"Level4", -1, "LevelSelect"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " " + std::to_string(c.lastUnlocked));
        // Removes what the previous case stored, so that -1 really means a missing key and not an
        // old number.
        engine::Prefs::DeleteKey("lastUnlockedLevel");
        if (c.lastUnlocked >= 0) engine::Prefs::SetInt("lastUnlockedLevel", c.lastUnlocked);
        Enter(c.scene);
        GameObject* canvas = Make("Canvas");
        GameObject* hud = Make("HUD");
        // Parented before the popup, which makes the HUD the canvas's first child, the one the
        // popup hides on closing.
        hud->transform()->SetParent(canvas->transform());
        GameObject* object = nullptr;
        Popup<game::RateUsManager>("RateUs", &object);
        object->transform()->SetParent(canvas->transform());
        object->SetActive(true);
        // A count of one also shows that the popup of the previous case has left the list.
        EXPECT_EQ(BackButton::Count(), 1);
        PressBack();
        EXPECT_EQ(loads, (std::vector<std::string>{c.map}));
    }
}

// Closing hides both the popup and the HUD, the latter found by position under the root and not by
// name. Reordering the canvas's children would change what disappears.
TEST_F(PopupTest, TheRatePopupHidesTheFirstChildOfItsRoot) {
    Enter("Level4");
    GameObject* canvas = Make("Canvas");
    GameObject* hud = Make("HUD");
    hud->transform()->SetParent(canvas->transform());
    GameObject* object = nullptr;
    auto* rate = Popup<game::RateUsManager>("RateUs", &object);
    object->transform()->SetParent(canvas->transform());
    object->SetActive(true);
    rate->Close();
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(BackButton::Count(), 0);
}

}  // namespace
