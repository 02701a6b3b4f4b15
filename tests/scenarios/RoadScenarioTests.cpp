// The whole road a player walks, at a 16:9 and a phone's 20:9 screen, with the backend program on
// a loopback port: the splash, the menu and its daily gift, the settings (whose sensitivity comes
// back after a restart), the credits, the rate-us popup, the shop, the map and its difficulty, a
// level played with the player's own gun through its pause to its end, the result screen, the
// next map, the survival yard and the tutorial. Every press is a click inside the screen where the
// widget is drawn and where the event system's pick finds it, so a button off screen, covered or
// without a rectangle stops the road.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "GameTypes.h"
#include "LevelPilot.h"
#include "engine/EngineSetup.h"
#include "engine/system/Application.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/DateTime.h"
#include "engine/system/SystemInfo.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Data.h"
#include "game/flow/CompletedLevelScript.h"
#include "game/flow/EnemyCounter.h"
#include "game/flow/UIInformationManager.h"
#include "game/flow/UILoading.h"
#include "game/flow/UIManager.h"
#include "game/online/BackendClient.h"
#include "game/player/FPSPlayer.h"
#include "game/online/PlayfabGameController.h"
#include "game/screens/DailyRewardManager.h"
#include "game/screens/LevelSelected.h"
#include "game/screens/NewLevelSelectManager.h"
#include "game/screens/PauseManager.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/ResultScreenController.h"
#include "game/screens/SettingsManager.h"
#include "game/weapons/BlockCurrency.h"
#include "platform/backend/BackendServer.h"
#include "platform/backend/BackendStore.h"
#include "support/EngineFixture.h"
#include "support/ProgramRestart.h"
#include "support/WidgetClicks.h"

namespace {

using namespace std::chrono_literals;
using engine::GameObject;
using game::BackendClient;

struct ScreenSize {
    int width, height;
};

class RoadScenario : public testing_support::EngineFixture, public ::testing::WithParamInterface<ScreenSize> {
protected:
    RoadScenario() {
        testing_support::RegisterGameTypes();
        BackendClient::Instance().Reset();
        game::PlayfabGameController::Instance = {};
        game::PlayfabGameController::EarnSatBool = false;
        game::DailyRewardManager::clock = [] { return engine::DateTime(2026, 12, 30, 9); };
        store = std::make_unique<platform::backend::BackendStore>(backendFolder.path() + "/backend.sqlite",
                                                                  [this] { return now.load(); });
        server = std::make_unique<platform::backend::BackendServer>(*store);
        const int port = server->Start("127.0.0.1", 0);
        EXPECT_GT(port, 0);
        BackendClient::Instance().SetBaseUrl("http://127.0.0.1:" + std::to_string(port));
        StartProgram();
    }
    ~RoadScenario() override {
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
        engine::Screen::SetResolution(1920, 1080);
        engine.reset();
        server->Stop();
        BackendClient::Instance().Reset();
        BackendClient::Instance().SetBaseUrl(BackendClient::DefaultBaseUrl());
        game::DailyRewardManager::clock = nullptr;
    }

    void StartProgram() {
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
    }
    /// The program quits and starts again on the same data folder, its calls to the backend done.
    void RestartProgram() {
        Settle();
        testing_support::RestartProgram(engine, prefsFolder);
        BackendClient::Instance().Reset();
        game::PlayfabGameController::Instance = {};
        engine::Screen::SetResolution(GetParam().width, GetParam().height);
    }

    /// Frames of a 60 Hz display until `done` holds or `seconds` of play pass; the server's clock
    /// runs with the game's.
    bool RunUntil(const std::function<bool()>& done, float seconds) {
        for (int frames = static_cast<int>(seconds * 60.0f); frames > 0; --frames) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    void Frame() {
        Step(1, 1.0f / 60.0f);
        played += 1.0f / 60.0f;
        now = started + static_cast<std::int64_t>(played);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    /// Frames with a pause for the backend's replies, until its calls in flight are answered.
    void Settle() {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (BackendClient::Instance().inFlight() > 0 && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(BackendClient::Instance().inFlight(), 0) << "the backend answers every call";
    }

    std::string Active() { return engine::SceneManager::GetActiveScene().name(); }
    /// The scene has loaded and the loading overlay has gone.
    bool Arrive(const std::string& scene, float seconds = 10.0f) {
        return RunUntil(
            [&] {
                game::UIManager* ui = game::UIManager::instance.Alive();
                return Active() == scene && (!ui || !ui->loader || !ui->loader->gameObject()->activeSelf());
            },
            seconds);
    }
    static bool Shown(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        return g && g->activeInHierarchy();
    }
    static std::string Label(const std::string& name) {
        GameObject* g = GameObject::Find(name);
        auto* t = g ? g->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no " + name + ">";
    }
    static std::string TextOf(const engine::Ref<engine::Text>& label) {
        const engine::Text* t = label.Alive();
        return t ? t->text : "<no label>";
    }
    std::string Errors() const {
        std::string text;
        for (const auto& e : log->Entries())
            if (e.level == engine::LogLevel::Error) text += e.text + "\n";
        return text;
    }
    /// A click where `widget` is drawn; the assertion says why a player could not press it.
    [[nodiscard]] ::testing::AssertionResult Click(const std::string& name) {
        return testing_support::ClickWidget(*engine, name, 1.0f / 60.0f);
    }
    /// The notices the first start opens by themselves, closed where their close buttons are drawn.
    void CloseNotices() {
        for (const char* panel : {"TutorialPanel", "EarnSatPanel", "UserNamePanel", "LeaderboardTutorial"})
            ASSERT_TRUE(testing_support::CloseIfShown(*engine, panel)) << panel;
    }
    void BootToMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        ASSERT_TRUE(Arrive("Menu", 4.0f)) << "the splash leads to the menu; still in " << Active();
        ASSERT_TRUE(RunUntil([] { return game::PlayfabGameController::Instance.Alive() != nullptr; }, 1.0f));
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!game::PlayfabGameController::Instance->loggedIn() && std::chrono::steady_clock::now() < end) {
            Frame();
            std::this_thread::sleep_for(1ms);
        }
        ASSERT_TRUE(game::PlayfabGameController::Instance->loggedIn()) << "the menu logs in to the backend";
        Settle();
        // The player looks at the menu a few seconds, as the board's first-visit notice opens.
        Frames(300);
        CloseNotices();
    }
    /// The backend's account of this install.
    std::int64_t Account() {
        const auto login = store->LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(),
                                                    BackendClient::InstallSecret(), false);
        return store->AccountForTicket(login.ticket).value_or(0);
    }
    game::NewLevelSelectManager* Map() { return game::NewLevelSelectManager::instance.Alive(); }
    static bool Locked(int platform) {
        GameObject* g = GameObject::Find("Platform" + std::to_string(platform));
        return !g || g->GetComponent<game::LevelSelected>()->GetState();
    }
    /// The pause popup, opened by the pause key as a desktop player opens it.
    game::PauseManager* Pause() {
        engine::Input::InjectKey(engine::KeyCode::P, true);
        Frame();
        engine::Input::InjectKey(engine::KeyCode::P, false);
        Frame();
        auto* pause = engine::FindObjectOfType<game::PauseManager>();
        EXPECT_TRUE(pause && pause->opened) << "the pause key opens the popup";
        EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the pause stops time";
        return pause;
    }

    testing_support::TempFolder backendFolder;
    const std::int64_t started = platform::backend::SystemSeconds();
    float played = 0.0f;
    /// The server's clock. The server's threads read it and the store, so the server is declared
    /// after both and stops first.
    std::atomic<std::int64_t> now{started};
    std::unique_ptr<platform::backend::BackendStore> store;
    std::unique_ptr<platform::backend::BackendServer> server;
};

TEST_P(RoadScenario, EveryScreenOfTheRoadIsWalkedByClicksWhereItsButtonsAreDrawn) {
    // A player who saved 300 cubes on an earlier run.
    game::BlockCurrency::Balance(300);
    engine::Prefs::Save();

    // The splash, the menu and the day's gift.
    BootToMenu();
    if (HasFatalFailure()) return;
    game::UIManager* ui = game::UIManager::instance.Alive();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(Shown("DailyRewardPopUp")) << "the first visit of the day offers the gift";
    ASSERT_TRUE(Click("Collect"));
    EXPECT_FALSE(Shown("DailyRewardPopUp"));
    EXPECT_EQ(game::BlockCurrency::Balance(), 310);

    // The settings: a press three quarters along the camera slider stores its value.
    ASSERT_TRUE(Click("SettingsButton"));
    auto* settings = engine::FindObjectOfType<game::SettingsManager>();
    ASSERT_TRUE(settings && settings->gameObject()->activeInHierarchy()) << "the settings popup opened";
    GameObject* slider = GameObject::Find("CameraSlider");
    engine::Vector2 at;
    ASSERT_TRUE(testing_support::Reachable(slider, &at));
    const float wide = slider->GetComponent<engine::RectTransform>()->ScreenRect().width;
    engine::Input::InjectMousePosition({at.x + wide * 0.25f, at.y});
    engine::Input::InjectMouseButton(0, true);
    Frame();
    engine::Input::InjectMouseButton(0, false);
    Frame();
    const int camera = engine::Prefs::GetInt("Camera");
    EXPECT_GT(camera, 10) << "moved above the default";
    ASSERT_TRUE(Click("Settings/Close"));
    EXPECT_FALSE(settings->gameObject()->activeInHierarchy());

    // The credits in place of the menu, and back.
    ASSERT_TRUE(Click("Credits"));
    ASSERT_TRUE(Arrive("Credits", 2.0f));
    Frames(2);
    EXPECT_FALSE(ui->m_MenuCanvas->activeSelf()) << "the menu goes while the credits show";
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Arrive("Menu", 2.0f));
    EXPECT_TRUE(ui->m_MenuCanvas->activeSelf());

    // The shop: the first weapon shown is bought with the saved cubes, and the shop closed.
    ASSERT_TRUE(Click("Weapons"));
    ASSERT_TRUE(Arrive("WeaponUpgrade"));
    Frames(5);
    const std::string weapon = Label("WeaponName");
    const int price = std::atoi(Label("WeaponCost").c_str());
    ASSERT_TRUE(price > 0 && price <= 310) << weapon << " for " << Label("WeaponCost");
    ASSERT_TRUE(Click("BuyWeaponButton"));
    EXPECT_EQ(game::BlockCurrency::Balance(), 310 - price) << "bought the " << weapon;
    EXPECT_FALSE(Shown("BuyWeaponButton"));
    const game::WeaponID bought = game::Data::LastWeapon();
    EXPECT_TRUE(game::Data::WeaponUnlocked(bought)) << "the bought weapon is the one in hand";
    ASSERT_TRUE(Click("CloseButton"));
    ASSERT_TRUE(Arrive("Menu"));
    EXPECT_EQ(Errors(), "");

    // The menu's rate button opens the store's page; the settings' one opens the rate-us popup,
    // where four stars bring the thanks and the confirm button the store's page; closed, the popup
    // leaves for the map, whose menu button leads back.
    engine::Application::ClearOpenedURLs();
    ASSERT_TRUE(Click("UI/MenuCanvas/RateUs"));
    ASSERT_TRUE(Click("SettingsButton"));
    ASSERT_TRUE(Click("Rate"));
    game::RateUsManager* rate = ui->rateUs.Alive();
    ASSERT_TRUE(rate && rate->gameObject()->activeInHierarchy()) << "the rate-us popup opened";
    ASSERT_TRUE(Click("Star4"));
    ASSERT_TRUE(Click("ConfirmEmail"));
    EXPECT_FALSE(rate->gameObject()->activeInHierarchy());
    ASSERT_EQ(engine::Application::OpenedURLs().size(), 2u);
    for (const std::string& url : engine::Application::OpenedURLs())
        EXPECT_NE(url.find("/store/apps/details?id="), std::string::npos) << url;
    ASSERT_TRUE(Arrive("LevelSelect")) << "still in " << Active();
    Frames(3);
    ASSERT_TRUE(Click("MenuButton"));
    ASSERT_TRUE(Arrive("Menu")) << "still in " << Active();
    EXPECT_EQ(Errors(), "");

    // A restart brings back the stored sensitivity and the bought weapon.
    RestartProgram();
    BootToMenu();
    if (HasFatalFailure()) return;
    ui = game::UIManager::instance.Alive();
    ASSERT_NE(ui, nullptr);
    EXPECT_FLOAT_EQ(ui->GetCameraSensitivity(), camera * 0.1f) << "the stored sensitivity is back";
    EXPECT_EQ(game::BlockCurrency::Balance(), 310 - price);
    EXPECT_TRUE(game::Data::WeaponUnlocked(bought));
    EXPECT_FALSE(Shown("DailyRewardPopUp")) << "no second gift the same day";

    // The map from the play button: its daily power-up offer declined, level 1 at medium started.
    ASSERT_TRUE(Click("Play"));
    ASSERT_TRUE(Arrive("LevelSelect"));
    Frames(3);
    ASSERT_TRUE(Shown("PowerUpPopup")) << "from the menu the first map offers the day's power-up";
    // Declined, or offline closed: the notice says so and only the close button shows.
    ASSERT_TRUE(Click(Shown("PowerUpPopup/Earn/NoThanks") ? "PowerUpPopup/Earn/NoThanks" : "PowerUpPopup/Close"));
    EXPECT_FALSE(Shown("PowerUpPopup"));
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->level == 1 && Map()->alreadyPlayShowInfo; }, 2.0f))
        << "the map zooms to platform 1";
    EXPECT_FALSE(Locked(1));
    EXPECT_TRUE(Locked(2));
    ASSERT_TRUE(Click("MediumButton"));
    ASSERT_TRUE(Click("StartButton"));
    ASSERT_TRUE(Arrive("Level1")) << "still in " << Active();
    Settle();  // the level's start reaches the backend
    Frames(90);

    // The HUD's texts are filled as the level starts.
    auto* info = game::UIInformationManager::Instance();
    auto* counter = engine::FindObjectOfType<game::EnemyCounter>();
    auto* container = engine::FindObjectOfType<game::EnemyManager>();
    ASSERT_TRUE(info && counter && container);
    const int enemies = container->Children();
    EXPECT_EQ(TextOf(info->m_LevelText), "1");
    EXPECT_EQ(TextOf(info->m_EnemyText), std::to_string(enemies));
    EXPECT_NE(TextOf(info->m_TimerText), "");
    // The health and rounds readouts, where the HUD places them, show the player's values.
    for (const engine::Ref<engine::Text>* readout : {&info->m_HealthText, &info->m_AmmoText})
        if (readout->Alive()) {
            EXPECT_NE(TextOf(*readout), "") << (*readout)->gameObject()->name;
        }

    // The pause popup stops time and its resume button starts it again.
    game::PauseManager* pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Click("Resume"));
    EXPECT_FALSE(pause->opened);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The level played to its end with the player's own gun.
    testing_support::LevelPilot pilot;
    ASSERT_TRUE(pilot.Ready());
    engine::Ref<game::EnemyCounter> counterAlive(counter);
    auto* fps = engine::FindObjectOfType<game::FPSPlayer>();
    float health = fps->hitPoints;
    const bool cleared = RunUntil(
        [&] {
            if (!counterAlive.Alive()) return true;
            health = fps->hitPoints;
            pilot.Drive();
            return counter->completed;
        },
        240.0f);
    pilot.Release();
    ASSERT_TRUE(cleared);
    ASSERT_TRUE(counterAlive.Alive()) << "the level ended without its end: now in " << Active() << ", health "
                                       << health << "\n" << Errors();
    EXPECT_GT(pilot.trigger, 0);
    EXPECT_EQ(TextOf(info->m_EnemyText), "0");
    EXPECT_EQ(TextOf(info->m_LevelCompleteEnemyText), "You Killed " + std::to_string(enemies) + " Enemies");
    EXPECT_EQ(TextOf(info->m_LevelCompleteTimerText), "Mission time was: 3:00");
    EXPECT_EQ(TextOf(info->m_LevelCompletedInTimeText).rfind("You took: ", 0), 0u);

    // The result screen opens over the level with every button where a player presses it.
    auto* screen = engine::FindObjectOfType<game::ResultScreenController>();
    ASSERT_NE(screen, nullptr) << "the score scene lies over the level";
    ASSERT_TRUE(RunUntil([&] { return screen->parentCanvas->activeSelf(); }, 12.0f));
    Frames(60);  // the player reads the screen a moment
    for (const char* button : {"HomeButton", "RetryButton", "NextButton", "SkipButton"})
        EXPECT_TRUE(testing_support::Reachable(GameObject::Find(button))) << button;
    ASSERT_TRUE(Click("SkipButton"));
    ASSERT_TRUE(RunUntil([&] { return screen->overallAdded; }, 12.0f)) << "the skip shows the final score";
    EXPECT_EQ(screen->level->text, "Level 1 Cleared!");
    EXPECT_GT(engine::Prefs::GetInt("OverallScore"), 0);
    // The level-complete token panel asks the backend for the level's award as it shows: where the
    // level's end places one, the award is booked by now; where none is placed, nothing asks.
    Settle();
    const bool tokenPanel = !engine::FindObjectsOfType<game::CompletedLevelScript>(true).empty();
    EXPECT_EQ(store->Booked(Account(), "level") > 0, tokenPanel)
        << (tokenPanel ? "the token panel is placed but the level's award was not booked"
                       : "an award was booked without a token panel");

    // The next button leads to the map, which now opens level 2.
    ASSERT_TRUE(Click("NextButton"));
    Frames(2);
    if (game::RateUsManager* asked = game::UIManager::instance->rateUs.Alive(); asked && asked->gameObject()->activeInHierarchy()) {
        ASSERT_TRUE(Click("RateUs/Close"));
    }
    ASSERT_TRUE(Arrive("LevelSelect")) << "still in " << Active();
    ASSERT_TRUE(RunUntil([&] { return Map() && Map()->level == 2; }, 2.0f)) << "the map zooms to the next level";
    EXPECT_FALSE(Locked(2));

    // The other map, and back.
    ASSERT_TRUE(Click("OtherMapButton"));
    ASSERT_TRUE(Arrive("LevelSelect1"));
    Frames(3);
    ASSERT_TRUE(Click("OtherMapButton"));
    ASSERT_TRUE(Arrive("LevelSelect"));
    Frames(3);

    // The survival yard through its button, left through the pause popup's menu button.
    ASSERT_TRUE(Click("SurvivalButton"));
    ASSERT_TRUE(Arrive("Sniper1")) << "still in " << Active();
    Frames(60);
    pause = Pause();
    ASSERT_NE(pause, nullptr);
    ASSERT_TRUE(Click("Menu"));
    ASSERT_TRUE(Arrive("Menu")) << "still in " << Active();
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);

    // The tutorial from the menu, skipped by its button to the map.
    Frames(10);
    ASSERT_TRUE(Click("Tutorial"));
    ASSERT_TRUE(Arrive("Tutorial")) << "still in " << Active();
    Frames(30);
    ASSERT_TRUE(Click("SkipTutorial"));
    ASSERT_TRUE(Arrive("LevelSelect", 15.0f)) << "still in " << Active();
    EXPECT_TRUE(game::Data::ReplayingTutorial());
    EXPECT_EQ(Errors(), "");
}

INSTANTIATE_TEST_SUITE_P(Screens, RoadScenario, ::testing::Values(ScreenSize{1920, 1080}, ScreenSize{2400, 1080}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
