/*
 * Drives the old immediate-mode pages and the gun shop as a player would: labels and buttons are
 * looked up in the current GUI, clicks are injected, and results are read from Prefs, the log and
 * the recorded scene loads. One fixture builds a GuiTemp page with sixteen distinct pictures and,
 * on request, a TimeManager; the other provides a camera, input and clickable gun models. Time
 * moves on only when a test steps it, so a click needs a step before its outcome can be checked.
 * Some of the state is static and outlives a test, which is why the fixtures set or reset it
 * themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/imgui/GUISystem.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "game/flow/TimeManager.h"
#include "game/screens/BuyGun.h"
#include "game/screens/GuiTemp.h"
#include "game/weapons/PowerUp.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;
using engine::Prefs;
using game::GuiTemp;

/// Answers "LoadNextLevel" the way the loading object does, and writes down the names it got.
class LoadingReceiver : public engine::MonoBehaviour {
    VANTREL_TYPE(LoadingReceiver, engine::MonoBehaviour)
    static inline std::vector<std::string> asked;
    // The list is static, so it keeps growing across objects and cases until a test clears it.
    void LoadNextLevel(std::string sceneName) { asked.push_back(sceneName); }
    static void Describe(engine::TypeBuilder<LoadingReceiver>& t) {
        // The message is bound by its string name, so renaming the method alone does not change
        // what the sender has to ask for.
        t.Message("LoadNextLevel", &LoadingReceiver::LoadNextLevel);
    }
};

// Gives each test a level scene, the pictures a page draws with, and helpers that find its labels
// and buttons by content.
class LegacyScreenTest : public testing_support::SceneFixture {
protected:
    LegacyScreenTest() {
        // The receiver type is local to these tests, so it is registered here before any test adds
        // it to an object.
        engine::TypeRegistry::Instance().Register<LoadingReceiver>();
        engine::InstallGUI(*engine);
        game::PowerUp::m_WaitedForPlay = false;  // the start offer ends at once
        Enter("Level4");
        // Every picture is a separate texture, because Press identifies a button by the texture it
        // shows.
        for (int i = 0; i < 16; ++i) pictures.push_back(engine::Texture2D::Create(8, 8));
    }
    // The static instance must not go on pointing at a manager from a finished test; one test here
    // relies on there being none.
    ~LegacyScreenTest() override { game::TimeManager::instance = nullptr; }

    // Sets up a run against a limit of 3 minutes 0 seconds in the given slot: 2 minutes counts as
    // in time, 4 as too late. The same slot holds the Shotgun as its prize, and slot 3 leads to
    // the key WeaponWon3.
    game::TimeManager* Times(int slot, bool inTime) {
        auto* times = Make("Launch")->AddComponent<game::TimeManager>();
        times->m_LevelIndex = slot;
        times->SetTimeToBeat(slot, 3, 0);
        times->m_MinutesToTest = inTime ? 2 : 4;
        times->unlockableWeapon[static_cast<size_t>(slot)] = game::WeaponID::Shotgun;
        return times;
    }
    // Level, pictures and sound are set before the first step, so Start already sees them. Prefs
    // and the TimeManager have to be prepared before this call for the same reason.
    GuiTemp* Page(GuiTemp::Level page) {
        GameObject* object = Make("Legacy");
        object->AddComponent<engine::AudioSource>();
        auto* screen = object->AddComponent<GuiTemp>();
        screen->level = page;
        for (auto* p : pictures) screen->imgs.push_back(p);
        screen->ButtonClicked = engine::AudioClip::Create("click", 4410, 1, 44100);
        Step(2);  // Start, then the start offer ends
        return screen;
    }
    // Returns null when the text is not drawn, so tests use it to prove absence as well as
    // presence.
    const engine::GUIDrawItem* Label(const std::string& text) {
        return engine::GUISystem::Current().FindLabel(text);
    }
    // Clicks the middle of the button that shows the given picture, then runs one frame so the
    // page can react. A picture that is not on screen as a button fails the test here instead of
    // clicking nowhere.
    void Press(size_t picture) {
        const engine::GUIDrawItem* button = engine::GUISystem::Current().FindButton(pictures[picture]);
        ASSERT_NE(button, nullptr) << picture;
        engine::GUISystem::InjectClick(button->rect.center());
        Step();
    }

    std::vector<engine::Texture2D*> pictures;
};

// A stored 1 or 0 overrides the scene's flag, while a missing value or a 2 leaves it alone. So
// stored 1 with scene false gives true, and stored 2 with scene false stays false. The result is
// written on to the key Pro as 1 or 0.
TEST_F(LegacyScreenTest, StartTakesTheStoredFlagsAndFillsMissingSettings) {
    struct Case {
        int stored;  // -1: never stored
        bool scene;
        bool brannic;
    } cases[] = {{-1, true, true}, {1, false, true}, {0, true, false}, {2, false, false}, {2, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        // The screen fills in missing settings, so without this the second round would find the
        // values written by the first.
        Prefs::DeleteAll();
        if (c.stored >= 0) Prefs::SetInt("BrannicPro", c.stored);
        GameObject* object = Make("Legacy");
        auto* screen = object->AddComponent<GuiTemp>();
        screen->BrannicPro = c.scene;
        Step();
        EXPECT_EQ(screen->BrannicPro, c.brannic);
        EXPECT_EQ(Prefs::GetInt("Pro"), c.brannic ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("touch"), engine::Application::isMobilePlatform() ? 1 : 0);
        EXPECT_EQ(screen->sensitivitySlider, 0.0f) << "the field keeps what was read";
        // The default of 3 goes to Prefs only; this screen's own field still holds the 0 it read
        // before the default was stored.
        EXPECT_EQ(Prefs::GetFloat("Sensitivity"), 3.0f);
        engine::Object::Destroy(object);
        Step();
    }
}

TEST_F(LegacyScreenTest, AWeaponWonOnTimeIsStoredOnceWhileThePageShowsAndReportedAsBeatenNextTime) {
    Times(3, true);
    Prefs::SetInt("Killed", 7);
    Prefs::SetInt("WeaponWon", 5);
    GuiTemp* screen = Page(GuiTemp::Level::Score);
    EXPECT_NE(Label("You Killed 7 Enemies"), nullptr);
    EXPECT_NE(Label("for the permanent weapon Shotgun!"), nullptr);
    EXPECT_NE(Label("And you beat the level's timer"), nullptr);
    // The key carries the slot number, 3, not the 5 stored under WeaponWon; that value only turns
    // up in the log line counted below.
    EXPECT_EQ(Prefs::GetInt("WeaponWon3"), 1);
    // Clear it behind the page's back: a page that wrote every pass would write it again.
    Prefs::DeleteKey("WeaponWon3");
    Step(5);
    engine::GUISystem::InjectClick({1, 1});  // a click elsewhere: a frame of two passes
    Step();
    EXPECT_FALSE(Prefs::HasKey("WeaponWon3"));
    // The page has been drawn over many passes by now, so a count of one shows that the line is
    // not logged per pass.
    int lines = 0;
    for (const auto& e : log->Entries()) lines += e.text == "WeaponWon: 5";
    EXPECT_EQ(lines, 1);
    EXPECT_NE(Label("for the permanent weapon Shotgun!"), nullptr) << "the page still reports the win";

    engine::Object::Destroy(screen->gameObject());
    // The key has to be back before the new page is built, since that page decides at its start
    // whether the weapon was won earlier. The TimeManager from above is still alive and still
    // reports a run in time.
    Prefs::SetInt("WeaponWon3", 1);
    Step();
    Page(GuiTemp::Level::Score);
    // This line ends in an exclamation mark and the one for a first win does not, so the two
    // labels tell the cases apart.
    EXPECT_NE(Label("And you beat the level's timer!"), nullptr);
    EXPECT_EQ(Label("for the permanent weapon Shotgun!"), nullptr);
}

// With no kill count stored the page shows 0, and with no TimeManager it leaves out even the line
// about a missed timer.
TEST_F(LegacyScreenTest, TheScorePageWithoutATimeManagerLogsOnceAndShowsNoTimerLines) {
    Page(GuiTemp::Level::Score);
    Step(3);
    EXPECT_NE(Label("You Killed 0 Enemies"), nullptr);
    EXPECT_EQ(Label("but you failed to beat the timer for this level"), nullptr);
    // Matching errors are joined into one string, so a repeated message or a second, different one
    // from GuiTemp breaks the comparison. Errors from other sources are left out by the prefix.
    std::string errors;
    for (const auto& e : log->Entries())
        if (e.level == engine::LogLevel::Error && e.text.rfind("GuiTemp", 0) == 0) errors += e.text + "\n";
    EXPECT_EQ(errors, "GuiTemp: no TimeManager; the score page shows no timer lines\n");
}

// The run took 4 minutes against a limit of 3.
TEST_F(LegacyScreenTest, ALevelMissedOnTimeSaysSoAndStoresNothing) {
    Times(3, false);
    Page(GuiTemp::Level::Score);
    EXPECT_NE(Label("but you failed to beat the timer for this level"), nullptr);
    EXPECT_FALSE(Prefs::HasKey("WeaponWon3"));
}

// BrannicPro decides whether the loading object is asked first. If that object is absent or has no
// receiver for the message, the page loads the scene itself, so each case ends with exactly one
// request, in either loads or asked.
TEST_F(LegacyScreenTest, NextLevelLoadsTheStoredLevelOnce) {
    struct Case {
        const char* name;
        bool brannic;
        bool loader, receiver;
        std::vector<std::string> loads, asked;
    } cases[] = {
        {"at once", false, true, true, {"Level4"}, {}},
        {"through the loading object", true, true, true, {}, {"Level4"}},
        {"loading object that cannot load", true, true, false, {"Level4"}, {}},
        {"no loading object", true, false, false, {"Level4"}, {}},
    };
    // NextLevel stores a build index, whereas the loads and the receiver are checked by scene
    // name.
    const int level4 = engine::SceneManager::GetBuildIndexByScenePath("Level4");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter("Credits");
        Prefs::SetInt("NextLevel", level4);
        Prefs::SetInt("BrannicPro", c.brannic ? 1 : 0);
        LoadingReceiver::asked.clear();
        if (c.loader) {
            GameObject* loading = Make("LoadingObject");
            if (c.receiver) loading->AddComponent<LoadingReceiver>();
        }
        // A Ref is used because a direct load can destroy the screen along with its scene. It then
        // tests false and the second press is skipped; a raw pointer would dangle.
        engine::Ref<GuiTemp> screen = Page(GuiTemp::Level::Score);
        Press(13);
        if (screen) Press(13);  // pressed again while the loading object loads
        Step(2);
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(LoadingReceiver::asked, c.asked);
        loads.clear();
    }
}

// With canExit false the action leads to a map or to the menu, except on the menu page, where it
// does nothing. With canExit true none of the listed pages loads a scene, and only the menu asks
// to quit.
TEST_F(LegacyScreenTest, BackActionsFollowThePage) {
    struct Case {
        GuiTemp::Level page;
        bool canExit;
        std::vector<std::string> loads;
        bool quits;
    } cases[] = {
        {GuiTemp::Level::Menu, false, {}, false},
        {GuiTemp::Level::Score, false, {"LevelSelect"}, false},
        {GuiTemp::Level::GameOver, false, {"LevelSelect"}, false},
        {GuiTemp::Level::Credits, false, {"Menu"}, false},
        {GuiTemp::Level::LevelSelect, false, {"Menu"}, false},
        {GuiTemp::Level::Settings, true, {}, false},
        {GuiTemp::Level::Store, true, {}, false},
        {GuiTemp::Level::Menu, true, {}, true},  // last: the quit request stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.page));
        // The previous case may have loaded another scene, so each one starts again from Level4.
        Enter("Level4");
        GuiTemp* screen = Page(c.page);
        screen->OnBackButtonPressed(c.canExit);
        Step();
        EXPECT_EQ(loads, c.loads);
        EXPECT_EQ(engine::Application::QuitRequested(), c.quits);
    }
}

TEST_F(LegacyScreenTest, TheTopButtonIsTheBackActionThatNeverQuitsAndMissingPicturesAreLoggedOnce) {
    GuiTemp* screen = Page(GuiTemp::Level::Credits);
    Press(0);
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));

    Enter("Level4");
    GameObject* object = Make("Legacy");
    // Built by hand because Page would hand over all sixteen pictures.
    screen = object->AddComponent<GuiTemp>();
    screen->level = GuiTemp::Level::GameOver;
    screen->imgs = {pictures[0]};  // the rest of the pictures are missing
    Step(4);
    EXPECT_TRUE(log->Contains("no picture 12"));
    // Four frames have drawn the page, so one entry for picture 15 means the gap is remembered
    // after the first report.
    int errors = 0;
    for (const auto& e : log->Entries()) errors += e.text.find("no picture 15") != std::string::npos;
    EXPECT_EQ(errors, 1);
}

/// A gun model in front of the main camera, for sale for `gunCost` gold.
class BuyGunTest : public testing_support::SceneFixture {
protected:
    // The camera carries the MainCamera tag because Click projects through Camera::main. It sits
    // at z -10 and the guns at z 0, which puts them in front of it.
    BuyGunTest() {
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        Enter("Level4");
        GameObject* camera = Make("Camera");
        camera->tag = "MainCamera";
        camera->transform()->SetPosition({0, 0, -10});
        camera->AddComponent<engine::Camera>();
    }
    // Input state is static, so a held button or an old mouse position would otherwise reach the
    // next test.
    ~BuyGunTest() override { engine::Input::Reset(); }

    // The model's name doubles as the Prefs key of the purchase, so two guns in one test need
    // different names. The collider is what a click can hit, and the closing step lets the gun
    // start before the caller uses it.
    game::BuyGun* Gun(const std::string& name, float x, int cost) {
        GameObject* model = Make(name);
        model->transform()->SetPosition({x, 0, 0});
        model->AddComponent<engine::BoxCollider>();
        model->AddComponent<engine::AudioSource>();
        auto* gun = model->AddComponent<game::BuyGun>();
        gun->gunCost = cost;
        gun->FailSound = engine::AudioClip::Create("fail", 4410, 1, 44100);
        Step();
        return gun;
    }
    // Finds the gun's place on screen and gives press and release a frame each, so both changes of
    // the button are seen.
    void Click(game::BuyGun* gun) {
        engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(gun->transform()->position());
        engine::Input::InjectMousePosition({p.x, p.y});
        engine::Input::InjectMouseButton(0, true);
        Step();
        engine::Input::InjectMouseButton(0, false);
        Step();
    }
};

// The price may use up the gold exactly: 100 for 100 leaves 0, while 99 is refused and stays 99. A
// negative cost is refused too, so 50 gold at a cost of -10 does not become 60.
TEST_F(BuyGunTest, AClickBuysWithEnoughGoldAndTheLabelSaysOwned) {
    struct Case {
        int gold, cost;
        bool owned;
        int left;
    } cases[] = {{100, 100, true, 0}, {99, 100, false, 99}, {250, 100, true, 150}, {50, -10, false, 50}};
    for (const Case& c : cases) {
        // Gold and cost are packed into one number for the trace: 250 gold at cost 100 prints
        // 250100.
        SCOPED_TRACE(c.gold * 1000 + c.cost);
        Prefs::DeleteAll();
        Prefs::SetInt("Currency", c.gold);
        game::BuyGun* gun = Gun("M4", 0, c.cost);
        Click(gun);
        EXPECT_EQ(gun->isPurchased, c.owned);
        EXPECT_EQ(Prefs::GetInt("M4"), c.owned ? 1 : 0);
        EXPECT_EQ(Prefs::GetInt("Currency"), c.left);
        Step();
        EXPECT_NE(engine::GUISystem::Current().FindLabel(c.owned ? "Owned" : std::to_string(c.cost)),
                  nullptr);
        engine::Object::Destroy(gun->gameObject());
        Step();
    }
}

// 500 - 120 - 200 leaves 180; if the third click charged again, 60 would be left. The guns stand
// at x -3 and 3 so that each click meets only one of them.
TEST_F(BuyGunTest, TwoGunsBoughtInTurnCostBothPricesAndAnOwnedGunIsNotBoughtAgain) {
    Prefs::SetInt("Currency", 500);
    game::BuyGun* first = Gun("AK47", -3, 120);
    game::BuyGun* second = Gun("MP5", 3, 200);
    Click(first);
    Click(second);
    Click(first);
    EXPECT_EQ(Prefs::GetInt("Currency"), 180);
    EXPECT_TRUE(first->isPurchased && second->isPurchased);
}

}  // namespace
