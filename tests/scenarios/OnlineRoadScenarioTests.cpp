// The online screens of the menu as a player walks them, from the first scene with the backend
// program on a loopback port, by clicks where the widgets are drawn: the satoshi cash-out (the
// payment login in the browser, the day's cap paid once, the cooldown locking the button also after
// a restart until the server's next day), the no-connection notice, the all-time board, the
// six-level boards popup, and the wheel's profile strip and roulette.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "GameTypes.h"
#include "engine/EngineSetup.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/Scene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/ui/Selectable.h"
#include "game/online/AllLeaderboardsManager.h"
#include "game/online/HomeScreen.h"
#include "game/online/FortuneWheel/GameController.h"
#include "game/online/Roulette.h"
#include "game/weapons/BlockCurrency.h"
#include "platform/ads/AdsSdk.h"
#include "support/AnalyticsRecorder.h"
#include "game/online/InternetChecking.h"
#include "game/online/InternetPing.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/ZBDLoginController.h"
#include "online/BackendFixture.h"
#include "support/ProgramRestart.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using game::BackendClient;
using game::PlayfabGameController;

// Walks the online screens from the boot scene with clicks by widget name and checks both what is
// shown and what the server's store has booked. A test starts the backend, prepares an account,
// calls BootToMenu and then opens the screen it is about. Store, server and engine are separate
// pieces: the server can be stopped and replaced, or the whole program restarted, while the store
// keeps the player's balances. The lookups here see shown objects, except Under, which also finds
// hidden ones.
class OnlineRoad : public online_testing::BackendFixture {
protected:
    OnlineRoad() {
        testing_support::RegisterGameTypes();
        engine::InstallEngineSystems(*engine);
        engine::Input::Reset();
        // Browse expects exactly one opened address, so one left over from an earlier test would
        // make it fail.
        engine::Application::ClearOpenedURLs();
        platform::AdsSdk::Reset();
    }
    // Ads, input and time scale are process-wide, so they are put back for whichever test runs
    // next in the same program.
    ~OnlineRoad() override {
        platform::AdsSdk::Reset();
        engine::Input::Reset();
        engine::Time::SetTimeScale(1.0f);
    }

    /// The account the game logs in to, with `links` rewarded links on it.
    std::int64_t Account(int links) {
        // Logs in with the device identifier and secret the game will use, so that the boot's
        // login reaches the account prepared here.
        const auto login = store->LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(),
                                                    BackendClient::InstallSecret(), true);
        const auto id = store->AccountForTicket(login.ticket).value_or(0);
        EXPECT_GT(id, 0);
        std::string error;
        // Each pass uses a different link from the server's list, so `links` may not exceed the
        // length of that list.
        for (int i = 0; i < links; ++i)
            store->RunScript(id, "addPoint", {{"reason", "link"}, {"link", store->table().followLinks[i]}}, error);
        return id;
    }

    /// The first scene, its splash, then the menu once the login has answered; the notices that
    /// open by themselves are closed as a player closes them. The connection checks ask the
    /// backend, which is this test's internet.
    void BootToMenu() {
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Boot"));
        // The boot scene moves on to the menu by itself; the objects looked up below are in place
        // after that change.
        ASSERT_TRUE(StepUntil([] { return engine::SceneManager::GetActiveScene().name() == "Menu"; }));
        // Has to be repeated on each boot, because a restart creates the checks anew. Hidden ones
        // are included. With the backend as the probed address, stopping the server is what the
        // game sees as a lost connection.
        for (auto* check : engine::FindObjectsOfType<game::InternetChecking>(true))
            check->probeUrl = BackendClient::Instance().baseUrl() + "/api/ip";
        ASSERT_NE(PlayfabGameController::Instance.get(), nullptr);
        ASSERT_TRUE(StepUntil([] { return PlayfabGameController::Instance->loggedIn(); }));
        Settle();
        // A notice that did not open passes as well, so the same boot serves new and returning
        // players.
        for (const char* notice : {"TutorialPanel", "EarnSatPanel", "UserNamePanel"})
            ASSERT_TRUE(testing_support::CloseIfShown(*engine, notice)) << notice;
        // The gift popup is optional here, but once collected it must be gone before the next
        // click, which it could otherwise cover.
        if (GameObject::Find("Collect")) {
            Click("Collect");
            ASSERT_TRUE(StepUntil([] { return !GameObject::Find("Collect"); })) << "the day's gift popup closes";
        }
    }
    /// Header, wallet screen, cash-out: the clicks that open it.
    void OpenCashOut() {
        Click("WithdrawButton");
        Step(2);
        Click("CashOutSats");
        // The slash tells that the label holds a figure such as "0/200". The text TextOf gives for
        // a label that is not shown has no slash, so the wait cannot end on it.
        ASSERT_TRUE(StepUntil([] { return Shown("SatoshiCashOut") && TextOf("FillText").find('/') != std::string::npos; }));
        Settle();
    }
    void Click(const char* name) { ASSERT_TRUE(testing_support::ClickWidget(*engine, name)) << name; }
    // Relies on Find skipping inactive objects, so a hidden object and a missing one look the same
    // here.
    static bool Shown(const char* name) { return GameObject::Find(name) != nullptr; }
    /// A loaded object of that name under `parent`, shown or hidden.
    static GameObject* Under(const char* parent, const char* name) {
        // The parent's name tells apart objects that share a name, such as the Highlight of each
        // period button. Just the direct parent is compared.
        for (GameObject* o : engine::detail::LoadedObjects(true))
            if (o->name == name && o->ParentObject() && o->ParentObject()->name == parent) return o;
        return nullptr;
    }
    // A label that is not shown gives a text with its name, so an exact comparison fails with a
    // message that says which label it was.
    static std::string TextOf(const char* name) {
        GameObject* o = GameObject::Find(name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : "<no " + std::string(name) + " shown>";
    }
    // Looked up afresh on each call, so no pointer is kept across a restart or a scene change. It
    // is null while the cash-out screen is closed.
    static engine::Button* WithdrawButton() {
        GameObject* o = GameObject::Find("WithdrawSats");
        return o ? o->GetComponent<engine::Button>() : nullptr;
    }
    /// The browser on the opened login address, whose redirect the system hands back to the game.
    void Browse() {
        // Stands in for the player's browser: the address the game opened is followed to its
        // redirect, which goes back into the game as a deep link. The login counts as done when
        // the controller's flag is set. Since the list of opened addresses is not cleared here, a
        // test can use this for one login.
        ASSERT_EQ(engine::Application::OpenedURLs().size(), 1u) << "the payment login opened in the browser";
        engine::Application::ActivateDeepLink(FollowPaymentLogin(engine::Application::OpenedURLs().back()));
        ASSERT_TRUE(StepUntil([] { return game::ZBDLoginController::instance && game::ZBDLoginController::instance->LoggedIn; }));
        Settle();
    }
    // Ends the program and starts it again with the same preferences folder, so saved values such
    // as the cooldown survive. The old server is stopped first to free its port. The new one takes
    // the same store, which keeps the balances, and the same port. The client is given its address
    // after its Reset, and the caller still has to boot to the menu.
    void Restart() {
        if (server) server->Stop();
        testing_support::RestartProgram(engine, prefsFolder);
        BackendClient::Instance().Reset();
        server = std::make_unique<platform::backend::BackendServer>(*store);
        ASSERT_EQ(server->Start("127.0.0.1", boundPort), boundPort);
        BackendClient::Instance().SetBaseUrl("http://127.0.0.1:" + std::to_string(boundPort));
    }
};

TEST_F(OnlineRoad, TheDaysCapPaysOnceThenTheCooldownLocksTheButtonUntilTheServersNextDay) {
    // At 100 points a link the three links give 300 sats, more than the day's cap of 200, so the
    // test can tell a capped payout from one of the whole balance.
    StartBackend(0, [] {
        platform::backend::Tables t;
        t.linkRewardPoints = 100;
        return t;
    }());
    const auto account = Account(3);  // 300 sats
    BootToMenu();
    OpenCashOut();
    EXPECT_EQ(TextOf("FillText"), "0/200");
    ASSERT_NE(WithdrawButton(), nullptr);
    EXPECT_TRUE(WithdrawButton()->interactable);
    EXPECT_EQ(TextOf("TimeLabel"), "*You can withdraw 200 sats in a day.");

    // The first withdraw of the run logs in to the payment service instead of paying.
    Click("WithdrawSats");
    Settle();
    // Confirms that the first click paid nothing, as it led to the login instead.
    EXPECT_EQ(store->Redeemed(account), 0);
    Browse();
    EXPECT_NE(TextOf("GamerTagText"), "") << "the payment login shows the gamer tag";
    const auto record = store->UserRecord(account);
    ASSERT_TRUE(record.has_value()) << "the gamer tag and e-mail are copied to the player's record";
    EXPECT_EQ(record->first, TextOf("GamerTagText"));

    Click("WithdrawSats");
    ASSERT_TRUE(StepUntil([] { return TextOf("FillText") == "200/200"; })) << TextOf("FillText");
    Settle();
    // The figures are read from the store and not just from the screen: 200 of the 300 are
    // redeemed and 100 remain.
    EXPECT_EQ(store->Redeemed(account), 200) << "the day's cap, booked by the server";
    EXPECT_EQ(store->Points(account), 100);
    EXPECT_TRUE(Shown("CashOutNotice"));
    // A rfind from position 0 is a test for the beginning of the text; the countdown after it
    // changes from second to second and is not compared.
    ASSERT_TRUE(StepUntil([] { return TextOf("TimeLabel").rfind("Come back in ", 0) == 0; })) << TextOf("TimeLabel");
    EXPECT_FALSE(WithdrawButton()->interactable);
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "CashOutNotice"));

    // The locked button takes the click and sends nothing.
    Click("WithdrawSats");
    // Read directly after the click, before any frame is stepped, since a request could already be
    // finished once Settle returns.
    EXPECT_EQ(BackendClient::Instance().inFlight(), 0) << "no request leaves a locked button";
    Settle();
    EXPECT_EQ(store->Redeemed(account), 200);
    EXPECT_EQ(store->Points(account), 100);

    // A restart the same day finds the cooldown where it was.
    now += 3600;
    // The clock has moved one hour, which is not enough to end the cooldown. The restart shows
    // that the lock comes from saved state and not from the memory of the running game.
    Restart();
    BootToMenu();
    OpenCashOut();
    ASSERT_TRUE(StepUntil([] { return TextOf("TimeLabel").rfind("Come back in ", 0) == 0; })) << TextOf("TimeLabel");
    EXPECT_FALSE(WithdrawButton()->interactable);

    // The server's next day frees it.
    now += 86400;
    // With the earlier hour, the clock is now 25 hours past the payout.
    Restart();
    BootToMenu();
    OpenCashOut();
    // The button is checked for null inside the wait because it may not be shown in the first
    // frames.
    ASSERT_TRUE(StepUntil([] { return WithdrawButton() && WithdrawButton()->interactable; })) << TextOf("TimeLabel");
    EXPECT_EQ(TextOf("TimeLabel"), "*You can withdraw 200 sats in a day.");
}

TEST_F(OnlineRoad, WithoutTheServersTimeTheButtonStaysLockedAfterACooldown) {
    StartBackend();
    Account(0);
    // A cooldown started in an earlier run.
    engine::Prefs::SetString("CashOutStart", "10:00:00");
    // The saved cooldown is written before the boot, so the game meets it as it would one from an
    // earlier session.
    engine::Prefs::SetInt("CashOutDay", 20260101);
    BootToMenu();
    // Stopped after the login and before the cash-out screen opens: the menu needs the server to
    // come up, while the cooldown must be judged without it.
    server->Stop();
    OpenCashOut();
    // Two seconds give the button the chance to unlock wrongly before it is looked at.
    RunFor(2.0f);
    ASSERT_NE(WithdrawButton(), nullptr);
    EXPECT_FALSE(WithdrawButton()->interactable) << "nothing is decided without the server's clock";
}

TEST_F(OnlineRoad, TheNoConnectionNoticeShowsWhileTheServerIsGoneAndClosesByItsButton) {
    StartBackend();
    Account(0);
    BootToMenu();
    // The notice would also be absent directly after the boot; running on for some seconds lets
    // the connection check do its work first.
    RunFor(6.0f);
    EXPECT_FALSE(Shown("InternetConnectionPanel")) << "connected";
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "LeaderboardTutorial")) << "the tournament's first-run tutorial";
    server->Stop();
    ASSERT_TRUE(StepUntil([] { return Shown("InternetConnectionPanel"); }, std::chrono::seconds(15)));
    // The menu stays usable under the notice.
    for (const char* button : {"Play", "Tutorial", "Weapons", "WithdrawButton", "TournamentButton"})
        EXPECT_TRUE(testing_support::Reachable(GameObject::Find(button))) << button;
    // Closing the notice does not stop the checks, which is why the wait below expects it again
    // while the server is still down.
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "InternetConnectionPanel"));
    EXPECT_FALSE(Shown("InternetConnectionPanel"));
    // It comes back with the next failed check.
    ASSERT_TRUE(StepUntil([] { return Shown("InternetConnectionPanel"); }, std::chrono::seconds(15)));
    // The same port is needed because the probe address was set during the boot. The notice must
    // now go away without a click.
    server = std::make_unique<platform::backend::BackendServer>(*store);
    ASSERT_EQ(server->Start("127.0.0.1", boundPort), boundPort);
    ASSERT_TRUE(StepUntil([] { return !Shown("InternetConnectionPanel"); }, std::chrono::seconds(15)))
        << "the first check that reaches the server hides it";
}

TEST_F(OnlineRoad, TheAllTimeBoardShowsTheServersTopScoresWithTheOwnRow) {
    StartBackend();
    const auto me = Account(0);
    // Another player with a better score; both are enrolled in this week's tournament.
    const auto other = store->AccountForTicket(store->LoginWithCustomId("other-device", std::string(64, 'a'), true).ticket).value_or(0);
    // Without a second account the board could not show an order, so the test stops here if the
    // login failed.
    ASSERT_GT(other, 0);
    // Two level awards at the default 5 tokens give each player 10, exactly the weekly fee. The
    // score is sent after the enrolment, and an empty string from UpdateStatistics means it was
    // accepted.
    for (const auto& [account, name, score] : {std::tuple{me, "Ines", 1234}, std::tuple{other, "Tomas", 5000}}) {
        AwardLevels(account, 2);
        std::string error;
        store->RunScript(account, "subtractTavroForTournament", {{"leaderBoard", "PlayerScore"}}, error);
        store->SetDisplayName(account, name);
        EXPECT_EQ(store->UpdateStatistics(account, {{{"StatisticName", "PlayerScore"}, {"Value", score}}}), "");
    }
    BootToMenu();
    Click("LeaderboardButton");
    Step(2);
    Click("AllTimeButton");
    // The own row is filled from the server's answer, so its name marks the moment when the board
    // can be read.
    ASSERT_TRUE(StepUntil([] { return TextOf("UName") == "Ines"; })) << TextOf("UName");
    Settle();
    // Tomas with 5000 stands before Ines with 1234, so the own row repeats rank 2. The third row
    // has no player and must be blank, not filled with sample text from the scene.
    const struct {
        const char* text;
        const char* shows;
    } cells[] = {{"WinnerTxt", "Tomas"}, {"Rank1", "1."},    {"Name1", "Tomas"},  {"Score1", "5000"}, {"Rank2", "2."},
                 {"Name2", "Ines"},      {"Score2", "1234"}, {"Name3", ""},       {"UNameRank", "2."}, {"UNameScore", "1234"}};
    for (const auto& c : cells) EXPECT_EQ(TextOf(c.text), c.shows) << c.text;
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "AllTimeBoard"));
    EXPECT_TRUE(Shown("LeaderboardPanel")) << "the tournament board it came from";
}

TEST_F(OnlineRoad, TheSixLevelBoardsPageByClicksAndPayCubesOncePerAdReward) {
    StartBackend();
    Account(0);
    testing_support::AnalyticsRecorder events;
    BootToMenu();
    // Opened and closed twice, then a third time: the plus-cubes button still pays once a press.
    for (int i = 0; i < 3; ++i) {
        Click("LevelBoardsButton");
        Step(2);
        ASSERT_TRUE(Shown("SixLevelsLeaderboard"));
        if (i < 2) {
            ASSERT_TRUE(testing_support::CloseIfShown(*engine, "SixLevelsLeaderboard"));
        }
    }
    const auto names = events.Names();
    // One event for each of the three openings; the recorder was created before the boot so that
    // none is missed.
    EXPECT_EQ(std::count(names.begin(), names.end(), "SixLevelsLeaderboard"), 3);
    auto* boards = game::AllLeaderboardsManager::_ALM.get();
    ASSERT_NE(boards, nullptr);
    auto page = [] { return TextOf("LevelBoardInfo"); };
    // Writes one digit for each level button in order, 1 for selected, so "001000" means that
    // level 3 and no other is marked. An empty slot counts as not selected.
    auto selected = [boards] {
        std::string marks;
        for (auto& t : boards->buttonSelected) marks += t && t->isOn() ? '1' : '0';
        return marks;
    };
    EXPECT_EQ(selected(), "100000");
    Click("Lvl3Btn");
    EXPECT_EQ(page(), "Level 3");
    EXPECT_EQ(selected(), "001000");
    Click("NextPage");
    EXPECT_EQ(page(), "Level 4");
    // Jumps to the last level so that a single step forward tests the wrap from 6 to 1.
    Click("Lvl6Btn");
    Click("NextPage");
    EXPECT_EQ(page(), "Level 1") << "paging past the sixth level starts again";
    EXPECT_EQ(selected(), "100000");
    Click("LdrBrdWeekBtn");
    EXPECT_EQ(boards->currentMode, "Week");
    // All three marks are checked, so a highlight that stays on the period chosen before would be
    // caught.
    for (const char* period : {"LdrBrdTodayBtn", "LdrBrdWeekBtn", "LdrBrdAllTimeBtn"}) {
        GameObject* mark = Under(period, "Highlight");
        ASSERT_NE(mark, nullptr) << period;
        EXPECT_EQ(mark->activeInHierarchy(), std::string(period) == "LdrBrdWeekBtn") << period;
    }

    // The balance is taken before the ad so that the check is on the difference and does not
    // depend on what the player starts with.
    const int cubes = game::BlockCurrency::Balance();
    // The ad loads in its own time, and the button can pay only when one is ready to show.
    ASSERT_TRUE(StepUntil([] { return game::HomeScreen::instance && game::HomeScreen::instance->IsRewardedAdReady(); }));
    Click("PlusCubes");
    ASSERT_TRUE(StepUntil([] { return !game::HomeScreen::instance->IsRewardedAdShowing(); }));
    // Half a second more lets a second payment, if there were one, arrive before the balance is
    // compared.
    RunFor(0.5f);
    EXPECT_EQ(game::BlockCurrency::Balance(), cubes + boards->rewaredCubes);
    EXPECT_EQ(TextOf("LevelBoardCubes"), "x " + std::to_string(cubes + boards->rewaredCubes));
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "SixLevelsLeaderboard"));
}

TEST_F(OnlineRoad, TheWheelsProfileStripShowsItsCategoriesAndTheRoulettePaysNothing) {
    StartBackend();
    const auto account = Account(0);
    BootToMenu();
    Click("WheelButton");
    Step(2);
    auto* wheel = game::FortuneWheel::GameController::ins();
    ASSERT_NE(wheel, nullptr);
    // A set, because several pieces can offer the same category and the strip has one element for
    // each.
    std::set<std::string> offered;
    for (const auto& piece : wheel->PiecesOfWheel) offered.insert(std::string(engine::EnumToName(piece.rewardCategory)));
    for (const char* category : {"Gold", "Energy", "Life", "Gem1", "Gem2", "Gem3", "Gem4", "Money"}) {
        GameObject* element = Under("ProfileStrip", category);
        ASSERT_NE(element, nullptr) << category;
        // Works in both directions: an offered category must be shown and one that is not offered
        // must be hidden. Under is used because it also finds the hidden elements.
        EXPECT_EQ(element->activeInHierarchy(), offered.count(category) == 1) << category;
    }

    Click("RouletteButton");
    Step(2);
    ASSERT_TRUE(Shown("RoulettePanel"));
    auto* roulette = game::Roulette::instance.get();
    ASSERT_NE(roulette, nullptr);
    // Cubes and the server's points are both noted before the spin, since the test must show that
    // neither of them moves.
    const int cubes = game::BlockCurrency::Balance();
    const auto points = store->Points(account);
    ASSERT_TRUE(StepUntil([] { return game::HomeScreen::instance && game::HomeScreen::instance->IsRewardedAdReady(); }));
    Click("SpinRoulette");
    // The spin starts from the ad's reward and not from the click, so inRotate becomes 1 some time
    // later.
    ASSERT_TRUE(StepUntil([&] { return roulette->inRotate == 1; })) << "the ad's reward pushes it round";
    float fastest = 0.0f;
    // The condition runs on each step of the wait, which makes it a place to sample the speed as
    // well. The absolute value is used because the sign gives just the direction. The highest
    // value then shows that the wheel turned and stayed within its limit.
    ASSERT_TRUE(StepUntil([&] {
        fastest = std::max(fastest, std::abs(roulette->rbody->angularVelocity()));
        return roulette->inRotate == 0;
    }, std::chrono::seconds(30))) << "it brakes to a stop and is ready again";
    EXPECT_GT(fastest, 0.0f);
    EXPECT_LE(fastest, 1440.0f);
    Settle();
    EXPECT_EQ(game::BlockCurrency::Balance(), cubes);
    EXPECT_EQ(store->Points(account), points);
    ASSERT_TRUE(testing_support::CloseIfShown(*engine, "RoulettePanel"));
    EXPECT_TRUE(Shown("WheelPanel"));
}

TEST_F(OnlineRoad, TheCashOutWorksAgainWhenThePlayerComesBackFromTheMap) {
    StartBackend();
    const auto account = Account(3);  // 30 sats
    BootToMenu();
    // To the map and back: the menu comes anew, the online layer's kept objects stay.
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("LevelSelect"));
    Step(5);
    ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu"));
    Step(5);
    Settle();
    // The reloaded menu can open its notices again, and BootToMenu, which normally closes them, is
    // not run a second time.
    for (const char* notice : {"TutorialPanel", "EarnSatPanel", "UserNamePanel"})
        ASSERT_TRUE(testing_support::CloseIfShown(*engine, notice)) << notice;
    OpenCashOut();
    EXPECT_EQ(TextOf("FillText"), "0/200");
    // Logging in by its own button beforehand means that the withdraw click below pays at once and
    // is not spent on the login.
    Click("ZBDLoginButton");
    Browse();
    EXPECT_NE(TextOf("GamerTagText"), "");
    Click("WithdrawSats");
    // Three links at the default 10 points make 30 sats. That is under the cap of 200, so the
    // whole balance is paid and the label reads "30/200".
    ASSERT_TRUE(StepUntil([] { return TextOf("FillText") == "30/200"; })) << TextOf("FillText");
    Settle();
    EXPECT_EQ(store->Redeemed(account), 30);
    EXPECT_TRUE(Shown("CashOutNotice")) << "the payout answers in its notice";
}

TEST_F(OnlineRoad, TheCubeRedeemShowsValuesAndItsDayLineAndTakesNoCubes) {
    StartBackend();
    Account(0);
    BootToMenu();
    Click("WithdrawButton");
    Step(2);
    Click("RedeemCubes");
    Step(2);
    Click("LightningMethod");
    ASSERT_TRUE(StepUntil([] { return Shown("RedeemPanel") && !TextOf("RedeemDayText").empty(); }));
    Settle();
    EXPECT_FALSE(Shown("MethodPanel"));
    EXPECT_EQ(TextOf("RedeemDayText"), "*You can Cash Out once in a day.");
    // Kept for comparison, because the request must be answered without taking any cubes.
    const int cubes = game::BlockCurrency::Balance();
    Click("RequestRedeem");
    // A countdown of one day that has just begun reads 23 hours and some minutes, so the text is
    // compared up to the hour. The day line starts to count even though the notice reports too
    // small a balance.
    ASSERT_TRUE(StepUntil([] { return TextOf("RedeemDayText").rfind("Next day in: 23:", 0) == 0; })) << TextOf("RedeemDayText");
    EXPECT_EQ(TextOf("RedeemNotice"), "NOT ENOUGH BALANCE!");
    EXPECT_EQ(game::BlockCurrency::Balance(), cubes);
    Click("CloseRedeem");
    Step(2);
    EXPECT_FALSE(Shown("RedeemPanel"));
    EXPECT_TRUE(Shown("WalletScreen")) << "back on the wallet it came from";
}

// A screen size in pixels, with the name that the test gets in the output.
struct ScreenCase {
    const char* name;
    int width, height;
};

class OnlineScreens : public OnlineRoad, public testing::WithParamInterface<ScreenCase> {
protected:
    // The resolution is process-wide, so it is set back to 1920 by 1080 for the tests that follow.
    ~OnlineScreens() override { engine::Screen::SetResolution(1920, 1080); }
};

TEST_P(OnlineScreens, EachOnlineScreenOpensByItsButtonsAndClosesByItsOwnAndOpensAgain) {
    // Set before the boot, so the scenes are laid out for this size from the start.
    engine::Screen::SetResolution(GetParam().width, GetParam().height);
    StartBackend();
    Account(0);
    BootToMenu();
    // The two lists of a road go together by index: after button i, panel i must be shown. They
    // therefore need the same length.
    const struct {
        std::vector<const char*> path;  ///< the buttons clicked, in order
        std::vector<const char*> shown;  ///< what they open, innermost last, each closed by its own button
    } roads[] = {
        {{"WithdrawButton", "CashOutSats"}, {"WalletScreen", "SatoshiCashOut"}},
        {{"WithdrawButton", "RedeemCubes"}, {"WalletScreen", "MethodPanel"}},
        {{"LeaderboardButton", "AllTimeButton"}, {"LeaderboardPanel", "AllTimeBoard"}},
        {{"LevelBoardsButton"}, {"SixLevelsLeaderboard"}},
        {{"WheelButton", "RouletteButton"}, {"WheelPanel", "RoulettePanel"}},
    };
    // The second round goes over all roads again and catches a panel that opens once but was not
    // closed properly or cannot be opened a second time.
    for (int round = 0; round < 2; ++round)
        for (const auto& road : roads) {
            SCOPED_TRACE(std::string(road.shown.back()) + (round ? ", again" : ""));
            for (std::size_t i = 0; i < road.path.size(); ++i) {
                Click(road.path[i]);
                Step(2);
                ASSERT_TRUE(Shown(road.shown[i]));
            }
            // Goes backwards because the innermost panel lies over the one it was opened from. For
            // the first road SatoshiCashOut is closed first and WalletScreen after it, which
            // leaves the bare menu for the next road.
            for (auto it = road.shown.rbegin(); it != road.shown.rend(); ++it) {
                GameObject* panel = GameObject::Find(*it);
                ASSERT_NE(panel, nullptr);
                engine::Transform* close = panel->transform()->Find("Close");
                // The wheel's button has its own name, so it is tried when the panel has no child
                // called Close.
                if (!close) close = panel->transform()->Find("CloseWheel");
                ASSERT_NE(close, nullptr) << *it;
                ASSERT_TRUE(testing_support::ClickWidget(*engine, close->gameObject()));
                Step(2);
                EXPECT_FALSE(Shown(*it)) << "closed by its own button";
            }
        }
}

// Runs the same walk on a 16:9 and a wider 20:9 screen, since the clicks land where the widgets
// are drawn and a layout that fits one shape may push a button out of reach on the other.
INSTANTIATE_TEST_SUITE_P(Sizes, OnlineScreens,
                         testing::Values(ScreenCase{"Wide16x9", 1920, 1080}, ScreenCase{"Phone20x9", 2400, 1080}),
                         [](const testing::TestParamInfo<ScreenCase>& i) { return std::string(i.param.name); });

}  // namespace
