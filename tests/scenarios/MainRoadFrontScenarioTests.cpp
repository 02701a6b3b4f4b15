// The front of the main road with the real scenes: the first scene boots the services and the
// splash leads to the menu, whose play button asks for the first map; in a level the pause popup
// stops time and restarts the level, and the back key quits to the map. The player acts through
// keys and pointer clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "GameTypes.h"
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Files.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/CoreTypes.h"
#include "game/core/LaunchController.h"
#include "game/devtools/FPSDisplay.h"
#include "game/enemies/base/EnemyTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/online/InternetPing.h"
#include "game/online/OnlineTypes.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerTypes.h"
#include "game/screens/PauseManager.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/SettingsManager.h"
#include "platform/touch/TouchTypes.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"
#include "support/RefusingPort.h"
#include "support/ProgramRestart.h"
#include "support/WidgetClicks.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using engine::KeyCode;

/// The game's assets with the maps this road leads to standing in as empty scenes (the road ends at
/// the request for the map; the maps' own tests play them).
class AssetsWithMaps {
public:
    // Builds a temporary asset folder that mirrors the real one through symlinks and replaces just
    // the scene files this road must change. The real path is read first, before VANTREL_ASSETS is
    // pointed at the copy.
    AssetsWithMaps() {
        fs::path real = engine::Files::DataPath();
        // These two folders are linked whole because nothing in them is replaced. The scenes
        // folder has to be a real directory: files written through a linked one would land in the
        // game's own assets.
        for (const char* part : {"prefabs", "resources"}) fs::create_directory_symlink(real / part, root() / part);
        fs::create_directories(root() / "scenes");
        const std::vector<std::string> own = {"build.json", "LevelSelect.json", "LevelSelect1.json"};
        // The files written below are left out of the linking. An output stream follows a symlink,
        // so a linked build.json would be truncated in the real assets.
        for (const auto& entry : fs::directory_iterator(real / "scenes"))
            if (std::find(own.begin(), own.end(), entry.path().filename().string()) == own.end())
                fs::create_symlink(entry.path(), root() / "scenes" / entry.path().filename());
        std::ifstream in(real / "scenes" / "build.json");
        std::string list((std::istreambuf_iterator<char>(in)), {});
        // The closing quote is part of the search, so an entry for LevelSelect1 does not pass for
        // LevelSelect. When the name is absent, both maps go in before the last bracket: a list
        // ending in "Menu"] then ends in "Menu", "LevelSelect", "LevelSelect1"]. The leading comma
        // relies on the list already holding a scene.
        if (list.find("\"LevelSelect\"") == std::string::npos)
            list.insert(list.rfind(']'), ", \"LevelSelect\", \"LevelSelect1\"");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a scene can be loaded from it.
        std::ofstream(root() / "scenes" / "build.json") << list;
        for (const char* map : {"LevelSelect", "LevelSelect1"})
            std::ofstream(root() / "scenes" / (std::string(map) + ".json")) << "{\"objects\": []}";
        ::setenv("VANTREL_ASSETS", folder.path().c_str(), 1);
    }
    // The body runs before the folder member is destroyed, so the variable is gone before the
    // folder it names.
    ~AssetsWithMaps() { ::unsetenv("VANTREL_ASSETS"); }

private:
    fs::path root() const { return folder.path(); }
    testing_support::TempFolder folder;
};

// Boots the real scenes on the assets above and drives them with injected input, one fixed frame
// at a time. Helpers that assert leave just themselves on a fatal failure, not the calling test.
class MainRoadFront : public testing_support::EngineFixture {
protected:
    MainRoadFront() {
        testing_support::RegisterGameTypes();
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        // The load mode is ignored, so scenes laid over another are recorded beside those that
        // replace it. The callback holds this fixture's address and has to be removed before the
        // fixture goes.
        listener = engine::SceneManager::sceneLoaded.Add(
            [this](engine::Scene& scene, engine::LoadSceneMode) { loads.push_back(scene.name()); });
    }
    // The listener list, the input state and the time scale are static and would carry over into
    // the next test. A test that fails while paused would otherwise leave time at 0.
    ~MainRoadFront() override {
        engine::SceneManager::sceneLoaded.Remove(listener);
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    // The condition is tested before each frame, so one that already holds costs no step. The
    // default 600 frames are 10 s of game time, not of wall-clock time.
    bool RunUntil(const std::function<bool()>& done, int frames = 600) {
        for (int i = 0; i < frames; ++i) {
            if (done()) return true;
            Step(1, 1.0f / 60.0f);
        }
        // Catches a condition that became true during the very last step.
        return done();
    }
    /// A key pressed for one frame and released on the next.
    void Tap(KeyCode key) {
        // The release gets a frame of its own so that a second tap of the same key counts as a new
        // press; the pause test taps Escape twice in a row.
        engine::Input::InjectKey(key, true);
        Step(1, 1.0f / 60.0f);
        engine::Input::InjectKey(key, false);
        Step(1, 1.0f / 60.0f);
    }
    /// A mouse click in the middle of the named widget, where the pointer reaches it.
    void Click(const std::string& name) { ASSERT_TRUE(testing_support::ClickWidget(*engine, name)); }
    // Joins the error entries into one text, so that comparing it with an empty string prints the
    // messages themselves when the check fails.
    std::string Errors() {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
    /// `probeUrl`, when given, is where the services' connectivity probe asks.
    void BootToMenu(const std::string& probeUrl = "") {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        // Set once Boot's objects exist and before the first frame is stepped. Boot has to carry
        // an InternetPing, as the result is used unchecked.
        if (!probeUrl.empty()) engine::FindObjectOfType<game::InternetPing>()->probeUrl = probeUrl;
        // 120 frames give the splash 2 s of game time.
        ASSERT_TRUE(RunUntil([&] { return Active() == "Menu"; }, 120)) << "still in " << Active();
        Step(2, 1.0f / 60.0f);
        // The sign-in overlay covers the menu until the backend's answer (here: none) arrives,
        // which takes wall-clock time; the player waits for it.
        ASSERT_TRUE(testing_support::WaitUntilGone(*engine, "LoadingCanvas"));
        ASSERT_TRUE(testing_support::CloseIfShown(*engine, "TutorialPanel")) << "the first run's online notice";
        ASSERT_TRUE(testing_support::CloseIfShown(*engine, "EarnSatPanel")) << "the first start's earning notice";
    }
    /// Takes the day's gift where the menu offers it, as a player does before the menu's buttons.
    void CollectDailyGift() {
        ASSERT_TRUE(testing_support::WaitUntilGone(*engine, "LoadingCanvas"));
        GameObject* collect = GameObject::Find("Collect");
        // No such object means that no gift is on offer, which is not a failure.
        if (!collect) return;
        Click("Collect");
        ASSERT_TRUE(RunUntil([] { return !GameObject::Find("Collect"); }, 300)) << "the gift popup closes";
    }

    /// A new program on the same data folder: what was not saved is gone.
    void RestartProgram() { testing_support::RestartProgram(engine, prefsFolder); }
    /// Runs `road` from a booted menu with the day's gift taken, at 1920x1080 and at a phone's
    /// 2400x1080, each in a program of its own on the same data folder.
    void AtBothWidths(const std::function<void()>& road) {
        // The resolution is set before the boot, so the scenes are loaded at the size they are
        // tested at.
        for (auto [width, height] : {std::pair{1920, 1080}, {2400, 1080}}) {
            SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
            engine::Screen::SetResolution(width, height);
            BootToMenu();
            CollectDailyGift();
            // A fatal failure in the two helpers returns here, so the road has to be held back by
            // hand. The query covers the whole test: after a fatal failure at the first width, the
            // second still boots but skips its road.
            if (!HasFatalFailure()) road();
            RestartProgram();
        }
        // The resolution is static and is put back for the tests that follow.
        engine::Screen::SetResolution(1920, 1080);
    }
    /// A click on the close button inside `popup`, where it is drawn.
    void ClickClose(GameObject* popup) {
        // Looked up under the popup itself, because several popups have a child of this name and a
        // search by name alone could hit another one's.
        engine::Transform* close = popup->transform()->Find("Close");
        ASSERT_NE(close, nullptr) << popup->name << " has no close button";
        ASSERT_TRUE(testing_support::ClickWidget(*engine, close->gameObject()));
    }

    // As a member it is built before the constructor's body runs, so the asset folder is in place
    // when the engine systems are installed.
    AssetsWithMaps assets;
    // Scene names in the order they were loaded. Tests clear it right before an action, so that
    // the comparison covers that action alone.
    std::vector<std::string> loads;
    int listener = 0;
};

TEST_F(MainRoadFront, TheSplashLeadsToTheMenuWhosePlayButtonAsksForTheFirstMap) {
    BootToMenu();
    EXPECT_EQ(loads, (std::vector<std::string>{"Boot", "Menu"}));
    game::UIManager* ui = game::UIManager::instance.Alive();
    ASSERT_NE(ui, nullptr) << "the interface root outlives the first scene";
    EXPECT_TRUE(ui->m_MenuCanvas->activeSelf());
    EXPECT_FALSE(ui->m_GamePlayCanvas->activeSelf());
    Step(30);
    loads.clear();
    Click("Play");
    // No frames are run between the click and this check, so the request for the map has to take
    // effect within the click.
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelSelect"}));
    EXPECT_TRUE(ui->m_PowerUpCanvas->activeSelf()) << "from the menu the first map offers the daily power-up";
    EXPECT_EQ(Errors(), "");
}

TEST_F(MainRoadFront, InALevelThePauseStopsTimeRestartsAndTheBackKeyQuitsToTheMap) {
    BootToMenu();
    game::UIManager::LoadScene("Level1");
    // The scene can be active while the loading overlay is still up, so both are waited for before
    // keys are sent.
    ASSERT_TRUE(RunUntil([&] { return Active() == "Level1" && !game::UIManager::instance->loader->gameObject()->activeSelf(); }));
    Step(60);
    // This pointer is used again after the restart below, so the manager has to outlive the
    // level's scene.
    auto* pause = engine::FindObjectOfType<game::PauseManager>(true);
    ASSERT_NE(pause, nullptr);

    Tap(KeyCode::P);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    EXPECT_TRUE(pause->opened);
    EXPECT_FALSE(pause->weapons.empty()) << "the rack holds the player's weapons";
    loads.clear();
    Click("Restart");
    EXPECT_FALSE(pause->opened);
    // The active scene is called Level1 before and after the restart and cannot show that a reload
    // happened; the cleared list can. The overlay alone would not do either, as it may not be up
    // yet on the first check.
    ASSERT_TRUE(RunUntil([&] { return !loads.empty() && !game::UIManager::instance->loader->gameObject()->activeSelf(); }));
    // The level, and the score scene it lays over itself.
    EXPECT_EQ(loads, (std::vector<std::string>{"Level1", "UIPointSystem"}));
    Step(30);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the reloaded level's player started time again";

    Tap(KeyCode::P);
    ASSERT_TRUE(pause->opened);
    Tap(KeyCode::Escape);
    EXPECT_FALSE(pause->opened) << "the back key closes the popup first";
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    loads.clear();
    // With the popup closed by the first press, the same key now leaves the level.
    Tap(KeyCode::Escape);
    EXPECT_EQ(loads, (std::vector<std::string>{"LevelSelect"}));
}

}  // namespace

namespace {

TEST_F(MainRoadFront, TheSettingsPopupStoresTheSensitivityForTheNextStartAndOpensTheRatePopup) {
    AtBothWidths([&] {
        Click("SettingsButton");
        auto* settings = engine::FindObjectOfType<game::SettingsManager>();
        ASSERT_TRUE(settings && settings->gameObject()->activeInHierarchy()) << "the settings popup opened";
        // A press three quarters along the camera slider sets and stores its value.
        GameObject* slider = GameObject::Find("CameraSlider");
        engine::Vector2 at;
        ASSERT_TRUE(testing_support::Reachable(slider, &at));
        float wide = slider->GetComponent<engine::RectTransform>()->ScreenRect().width;
        // The point from Reachable is the slider's middle, so a quarter of the width further is
        // three quarters along. On a slider 400 wide centred at 900, the left edge is 700 and the
        // press lands at 1000: 300 of 400.
        engine::Input::InjectMousePosition({at.x + wide * 0.25f, at.y});
        engine::Input::InjectMouseButton(0, true);
        Step(1, 1.0f / 60.0f);
        engine::Input::InjectMouseButton(0, false);
        Step(1, 1.0f / 60.0f);
        // The setting is stored as a whole number of tenths: 15 reads as 150% on the label and as
        // a sensitivity of 1.5 after the restart. Two neighbouring values are accepted, and the
        // later checks follow the one really stored.
        const int stored = engine::Prefs::GetInt("Camera");
        EXPECT_GE(stored, 15);
        EXPECT_LE(stored, 16);
        auto* percent = GameObject::Find("CameraPercent")->GetComponent<engine::Text>();
        EXPECT_EQ(percent->text, std::to_string(stored * 10) + "%");
        ClickClose(settings->gameObject());
        EXPECT_FALSE(settings->gameObject()->activeInHierarchy());
        // Opened again, its rate button brings the rate-us popup over it, which closes where drawn.
        Click("SettingsButton");
        Click("Rate");
        auto* rate = engine::FindObjectOfType<game::RateUsManager>();
        ASSERT_TRUE(rate && rate->gameObject()->activeInHierarchy()) << "the rate-us popup opened";
        EXPECT_TRUE(rate->fromSettings);
        ClickClose(rate->gameObject());
        EXPECT_FALSE(rate->gameObject()->activeInHierarchy());
        EXPECT_EQ(Errors(), "");

        // The restart ends the life of the objects found above; the stored number is a plain copy
        // and can still be compared.
        RestartProgram();
        BootToMenu();
        game::UIManager* ui = game::UIManager::instance.Alive();
        ASSERT_NE(ui, nullptr);
        EXPECT_FLOAT_EQ(ui->GetCameraSensitivity(), stored * 0.1f) << "the stored sensitivity is back after a restart";
        // The movement slider was not touched, so the camera's value must not have spilled over
        // into it.
        EXPECT_FLOAT_EQ(ui->GetMovementSensitivity(), 1.0f);
    });
}

TEST_F(MainRoadFront, TheCreditsOpenFromTheMenuInPlaceOfItAndTheirBackButtonReturns) {
    AtBothWidths([&] {
        Click("Credits");
        ASSERT_TRUE(RunUntil([&] { return Active() == "Credits"; }, 60));
        Step(2, 1.0f / 60.0f);
        auto* lead = GameObject::Find("ProjectLeader");
        ASSERT_NE(lead, nullptr);
        // Searching backwards from position 0 can match just at the start, so this is a prefix
        // test that leaves the name after it open.
        EXPECT_EQ(lead->GetComponent<engine::Text>()->text.rfind("Project Manager  -  ", 0), 0u);
        // The canvas belongs to the interface root, which outlives scene changes, so loading the
        // credits does not by itself remove it.
        EXPECT_FALSE(game::UIManager::instance->m_MenuCanvas->activeSelf()) << "the menu goes while the credits show";
        Click("Back");
        ASSERT_TRUE(RunUntil([&] { return Active() == "Menu"; }, 60));
        EXPECT_TRUE(game::UIManager::instance->m_MenuCanvas->activeSelf());
        EXPECT_EQ(Errors(), "");
    });
}

}  // namespace

namespace {

TEST_F(MainRoadFront, TheFirstMapsPowerUpOfferIsTakenAndCountedOrClosedOfflineByClicks) {
    // Declared outside the loop so that both the answering server and the refusing port last
    // through both rounds.
    testing_support::LoopbackServer probe;
    probe.server.Get("/", [](const httplib::Request&, httplib::Response& r) { r.set_content("ok", "text/plain"); });
    probe.Start();
    testing_support::RefusingPort refusing;
    // Offline first: closing the offer there writes nothing, so the same data folder still offers one.
    struct Case {
        const char* what;
        std::string probeUrl;
        bool online;
    } cases[] = {{"offline", refusing.Url("/"), false}, {"online", probe.Url("/"), true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One recorder for each round keeps the events of one out of the other's counts.
        testing_support::AnalyticsRecorder recorder;
        BootToMenu(c.probeUrl);
        auto* ping = game::InternetPing::Instance.Alive();
        ASSERT_NE(ping, nullptr);
        // The probe's answer arrives in wall-clock time, so the deadline uses a real clock and the
        // loop sleeps between frames. Offline there is no change to wait for, and the loop is
        // skipped.
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (c.online && !ping->m_InternetAvailable && std::chrono::steady_clock::now() < end) {
            Step(1, 1.0f / 60.0f);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        ASSERT_EQ(ping->m_InternetAvailable, c.online);
        CollectDailyGift();
        Click("Play");
        Step(3, 1.0f / 60.0f);
        GameObject* popup = GameObject::Find("PowerUpPopup");
        ASSERT_TRUE(popup && popup->activeInHierarchy()) << "the first map offers the day's power-up";
        GameObject* earn = GameObject::Find("EarnButton");
        EXPECT_EQ(earn != nullptr, c.online) << "offline only the notice and the close button show";
        // Drops what the boot, the gift and the play button reported, so that the list checked
        // below holds the offer's events alone.
        recorder.events.clear();
        if (c.online) {
            Click("EarnButton");
            EXPECT_EQ(engine::Prefs::GetInt("PVWTotal"), 1) << "the taken offer counts a power-up video";
            // Fatal on a mismatch, because the next lines index the first event.
            ASSERT_EQ(recorder.Names(), std::vector<std::string>{"PowerUpVideoWatched"});
            EXPECT_EQ(recorder.events[0].parameters.at("Total").AsInt(), 1);
            EXPECT_EQ(recorder.events[0].parameters.at("Session").AsInt(), 1);
            EXPECT_NE(GameObject::Find("Congratulations"), nullptr);
        } else {
            EXPECT_NE(GameObject::Find("NoInternet"), nullptr);
        }
        ClickClose(popup);
        EXPECT_FALSE(popup->activeInHierarchy()) << "its close button closes it where it is drawn";
        if (!c.online) {
            EXPECT_EQ(engine::Prefs::GetInt("PVWTotal"), 0);
            EXPECT_TRUE(recorder.events.empty());
            // This key staying unset is what lets the online round, on the same data folder, get
            // the offer again.
            EXPECT_FALSE(engine::Prefs::HasKey("LastPowerUpDay")) << "closing is no decline";
        }
        EXPECT_EQ(Errors(), "");
        RestartProgram();
        // The next round's error check should see its own messages, not those of this round or of
        // the restart.
        log->Clear();
    }
}

}  // namespace

namespace {

TEST_F(MainRoadFront, TheSettingsOpenThePrivacyTextsAndTheirCloseLeavesTheSettingsOpen) {
    AtBothWidths([&] {
        Click("SettingsButton");
        Click("Privacy");
        GameObject* privacy = GameObject::Find("PrivacyPolicy");
        ASSERT_NE(privacy, nullptr) << "the privacy screen opened";
        // Each label is checked for text by itself, so a long policy cut into parts cannot lose
        // one unnoticed.
        for (const char* label : {"PolicyText", "MoreText", "MoreTextRest"}) {
            GameObject* g = GameObject::Find(label);
            ASSERT_NE(g, nullptr) << label;
            EXPECT_FALSE(g->GetComponent<engine::Text>()->text.empty()) << label << " is filled";
        }
        EXPECT_EQ(GameObject::Find("PolicyText")->GetComponent<engine::Text>()->text.rfind("Privacy policy", 0), 0u);
        ClickClose(privacy);
        EXPECT_FALSE(privacy->activeInHierarchy());
        auto* settings = engine::FindObjectOfType<game::SettingsManager>();
        ASSERT_TRUE(settings && settings->gameObject()->activeInHierarchy()) << "back on the settings";
        EXPECT_EQ(Errors(), "");
    });
}

}  // namespace

namespace {

TEST_F(MainRoadFront, TheFrameRateSwitchStartsAsTheDisplayIsAndTurnsItOnAndOff) {
    for (bool windowRun : {true, false}) {
        SCOPED_TRACE(windowRun ? "a window run shows the frame rate" : "a headless run does not");
        BootToMenu();
        CollectDailyGift();
        // Where the app puts the display: on the launch object, shown in a window run.
        game::LaunchController* launch = game::LaunchController::Instance.Alive();
        ASSERT_NE(launch, nullptr);
        // The display is added and set before the settings open, because the switch is expected to
        // show its state from the moment it appears.
        auto* display = launch->gameObject()->AddComponent<game::FPSDisplay>();
        display->SetEnabled(windowRun);
        Click("SettingsButton");
        auto* settings = engine::FindObjectOfType<game::SettingsManager>();
        ASSERT_TRUE(settings && settings->gameObject()->activeInHierarchy());
        const auto& toggle = settings->toggleButton;
        // Compares the sprite really drawn with the one for on, so a switch whose flag changes
        // without its picture is caught.
        auto showsOn = [&] { return toggle.left.Alive()->sprite.Alive() == toggle.onSprite.Alive(); };
        EXPECT_EQ(toggle.On(), windowRun) << "the switch says what the screen shows";
        EXPECT_EQ(showsOn(), windowRun);
        // Two presses cover both directions and end where the round began: on, off, on in a window
        // run, and off, on, off in a headless one.
        for (int press = 0; press < 2; ++press) {
            const bool was = display->enabled();
            Click("FpsSwitch");
            EXPECT_NE(display->enabled(), was);
            EXPECT_EQ(toggle.On(), display->enabled());
            EXPECT_EQ(showsOn(), display->enabled());
        }
        // The launch object goes with the program, so the next round adds a fresh display instead
        // of a second one.
        RestartProgram();
    }
}

}  // namespace
