// The menu scene with the backend program running on a loopback port: the controller the scene
// carries logs in, the header and the strip show the server's balances, and the tournament button
// opens the fee offer for a player not enrolled and the board for one who is.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "engine/EngineSetup.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/system/SystemInfo.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/CoreTypes.h"
#include "game/flow/FlowTypes.h"
#include "game/online/FortuneWheel/GameController.h"
#include "game/online/OpenUrl.h"
#include "online/BackendFixture.h"
#include "support/WidgetClicks.h"

namespace {

using engine::GameObject;
using game::PlayfabGameController;

// Drives the menu scene against a backend that runs inside the test. A test starts the backend,
// prepares the player's account straight in the server's store, then opens the menu, so the login
// finds balances and enrolment already there. After that it presses buttons by object name and
// compares what the screen shows with the store and its tables. The steps have to come in that
// order, because Account works on the store and OpenMenu needs a server that answers.
class OnlineMenuScenario : public online_testing::BackendFixture {
protected:
    OnlineMenuScenario() {
        auto& registry = engine::TypeRegistry::Instance();
        game::RegisterCoreTypes(registry);
        game::RegisterFlowTypes(registry);
        engine::InstallEngineSystems(*engine);
        // The board's first-visit tutorial is behind us, so the button goes straight to the server.
        engine::Prefs::SetInt("TutorailData", 2);
    }

    /// The account the game will log in to, made beforehand with `links` rewarded links and
    /// `levels` level awards on it.
    std::int64_t Account(int links, int levels) {
        // The device identifier and install secret are the ones the game itself uses, so its later
        // login lands on this same account. With other values the rewards would sit on an account
        // the menu does not show.
        const auto login = store->LoginWithCustomId(engine::SystemInfo::deviceUniqueIdentifier(),
                                                    game::BackendClient::InstallSecret(), true);
        // A ticket without an account becomes 0, which the next check reports as a failure.
        const auto account = store->AccountForTicket(login.ticket).value_or(0);
        EXPECT_GT(account, 0);
        std::string error;
        const auto& table = store->table();
        // Link i is taken from the server's own list, so `links` must not be larger than that
        // list. The script's error text is not checked here; a refused reward shows up later as a
        // wrong balance.
        for (int i = 0; i < links; ++i) store->RunScript(account, "addPoint", {{"reason", "link"}, {"link", table.followLinks[i]}}, error);
        AwardLevels(account, levels);
        return account;
    }

    /// Opens the menu and waits for the login and the balances it reads.
    void OpenMenu() {
        // The error log is gathered into the message when the load fails, since gtest evaluates
        // the streamed part just for a failed assertion. A failed ASSERT in this helper ends the
        // helper and not the calling test.
        ASSERT_TRUE(engine::SceneManager::LoadSceneNow("Menu")) << [this] {
            std::string errors;
            for (const auto& e : log->Entries())
                if (e.level == engine::LogLevel::Error) errors += e.text + "\n";
            return errors;
        }();
        Step(2);
        ASSERT_NE(PlayfabGameController::Instance.get(), nullptr) << "the menu carries the backend controller";
        // Login is asynchronous, so the frames are stepped until the controller reports it. Settle
        // then gives the balance requests that follow it time to finish.
        ASSERT_TRUE(StepUntil([] { return PlayfabGameController::Instance->loggedIn(); }));
        Settle();
    }

    /// Any loaded object of that name, shown or hidden.
    static GameObject* Any(const char* name) {
        // The argument true brings in inactive objects too. Where several objects share a name,
        // the first one in the list is returned.
        for (GameObject* o : engine::detail::LoadedObjects(true))
            if (o->name == name) return o;
        return nullptr;
    }
    // Reads the text of hidden objects as well. A missing object or one without a Text gives a
    // marker with its name, so a failed comparison says which label was not there.
    static std::string TextOf(const char* name) {
        GameObject* o = Any(name);
        auto* t = o ? o->GetComponent<engine::Text>() : nullptr;
        return t ? t->text : std::string("<missing " + std::string(name) + ">");
    }
    // An object that is itself switched on still counts as hidden when a parent is off. A missing
    // object also gives false, so a test that expects a panel to be hidden should check separately
    // that it exists.
    static bool Shown(const char* name) {
        GameObject* o = Any(name);
        return o && o->activeInHierarchy();
    }
    void Press(const char* name) {
        GameObject* o = Any(name);
        ASSERT_NE(o, nullptr) << name;
        ASSERT_TRUE(testing_support::ClickWidget(*engine, o));
    }
};

// The tables are changed from their defaults so that the expected figures can come from nowhere
// but this server: 3 links at 7 points make 21 sats, and 2 levels at 2,500,000 micro make
// 5,000,000 micro, shown as 5.00 tvr.
TEST_F(OnlineMenuScenario, HeaderAndStripShowTheServersBalancesAndOnlyThemShowAtStart) {
    StartBackend(0, [] {
        platform::backend::Tables t;
        t.linkRewardPoints = 7;
        t.levelAwardMicro = 2'500'000;
        return t;
    }());
    Account(3, 2);
    OpenMenu();
    ASSERT_TRUE(StepUntil([] { return TextOf("TavroText") == "5.00 tvr"; })) << TextOf("TavroText");
    EXPECT_EQ(TextOf("MenuSatValueTxt"), "21 sats");
    Step(60);  // the strip refreshes once a second
    EXPECT_NE(TextOf("StripTavro").find('5'), std::string::npos) << TextOf("StripTavro");
    EXPECT_NE(TextOf("StripSats").find("21"), std::string::npos) << TextOf("StripSats");
    EXPECT_TRUE(Shown("MenuHeader"));
    EXPECT_TRUE(Shown("MainMenuLeaderboard"));
    EXPECT_TRUE(Shown("UserNamePanel")) << "the account has no display name yet";
    // Both checks are needed for each panel, since Shown alone would also be false for a panel
    // that was renamed or dropped from the scene.
    for (const char* panel : {"LoadingCanvas", "ReferralPanel", "LeaderboardPanel", "EntryFee",
                              "LowBalance", "WalletScreen", "WheelPanel", "SharePanel", "FollowAndWinPanel",
                              "RedeemPanel", "MethodPanel"}) {
        SCOPED_TRACE(panel);
        EXPECT_NE(Any(panel), nullptr) << "placed";
        EXPECT_FALSE(Shown(panel)) << "hidden after the login";
    }
}

TEST_F(OnlineMenuScenario, EachHeaderButtonOpensItsPanel) {
    StartBackend();
    Account(0, 0);
    OpenMenu();
    const struct {
        const char* button;
        const char* panel;
    } cases[] = {{"WithdrawButton", "WalletScreen"}, {"WheelButton", "WheelPanel"},     {"ShareButton", "SharePanel"},
                 {"LeaderboardButton", "LeaderboardPanel"}, {"ReferralButton", "ReferralPanel"},
                 {"FollowButton", "FollowAndWinPanel"}};
    // Each pass closes the panel it opened, so the next one starts from the bare menu and a panel
    // left open would be noticed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_FALSE(Shown(c.panel));
        Press(c.button);
        Step(2);
        EXPECT_TRUE(Shown(c.panel));
        if (std::string(c.panel) == "WheelPanel") {
            // The wheel's sectors are made from the template when it wakes.
            ASSERT_NE(Any("Wheel"), nullptr);
            EXPECT_EQ(Any("Wheel")->transform()->childCount(), 8);
        }
        // Its own close button, or the wheel's, hides it again.
        GameObject* close = nullptr;
        // Looks through the panel's direct children, so a close button nested deeper is not found
        // and the assertion below fails.
        for (auto* child : Any(c.panel)->transform()->Children())
            if (child->gameObject()->name == "Close" || child->gameObject()->name == "CloseWheel") close = child->gameObject();
        ASSERT_NE(close, nullptr);
        ASSERT_TRUE(testing_support::ClickWidget(*engine, close));
        Step(2);
        EXPECT_FALSE(Shown(c.panel));
    }
}

TEST_F(OnlineMenuScenario, TheMenusLinksAndWheelAreTheServersOwn) {
    StartBackend();
    Account(0, 0);
    OpenMenu();
    const auto& table = store->table();
    int rewarding = 0;
    // Hidden objects are included because the follow panel that the links belong to has not been
    // opened yet.
    for (GameObject* o : engine::detail::LoadedObjects(true)) {
        auto* link = o->GetComponent<game::OpenUrl>();
        if (!link || !link->isRewarding) continue;
        ++rewarding;
        EXPECT_NE(std::find(table.followLinks.begin(), table.followLinks.end(), link->url), table.followLinks.end())
            << link->url << " is shown as rewarding but the server does not pay it";
    }
    // The loop shows that the server pays each link marked as rewarding. The count adds the other
    // direction: a link in the server's list with no object in the menu would make the number too
    // small.
    EXPECT_EQ(rewarding, static_cast<int>(table.followLinks.size()));
    Press("WheelButton");
    auto* wheel = game::FortuneWheel::GameController::ins();
    ASSERT_NE(wheel, nullptr);
    // The server's table arrives some frames after the panel opens; comparing earlier could read
    // the pieces the wheel had before it.
    ASSERT_TRUE(StepUntil([&] { return wheel->hasServerTable(); }));
    // Equal sizes are asserted first because the loop uses one index for both lists.
    ASSERT_EQ(wheel->PiecesOfWheel.size(), table.wheel.size());
    for (std::size_t i = 0; i < table.wheel.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(engine::EnumToName(wheel->PiecesOfWheel[i].rewardCategory), table.wheel[i].category);
        EXPECT_EQ(wheel->PiecesOfWheel[i].rewardAmount, table.wheel[i].amount);
        // The objects are numbered from one: index 0 is "Piece 1".
        GameObject* view = Any(("Piece " + std::to_string(i + 1)).c_str());
        ASSERT_NE(view, nullptr);
        auto* piece = view->GetComponent<game::FortuneWheel::PieceObject>();
        ASSERT_NE(piece, nullptr);
        EXPECT_EQ(piece->rewardAmount->text, std::to_string(table.wheel[i].amount)) << "the piece shows what it pays";
    }
}

// One starting state of the player and the panel the tournament button should lead to, with the
// panels that must stay closed.
struct TournamentCase {
    const char* name;
    int levels;  ///< level awards of 5 tokens; the weekly fee is 10
    bool enrolled;
    const char* shown;
    std::vector<const char*> hidden;
};

// gtest finds this by the type's namespace and prints the case's name in its messages; without it
// the struct would be printed as raw bytes.
void PrintTo(const TournamentCase& c, std::ostream* os) { *os << c.name; }

// WithParamInterface adds just the parameter, since the fixture already brings testing::Test
// through its base.
class OnlineMenuTournament : public OnlineMenuScenario, public testing::WithParamInterface<TournamentCase> {};

TEST_P(OnlineMenuTournament, TournamentButtonOpensTheOfferOrTheBoardAsTheServerSays) {
    const auto& c = GetParam();
    StartBackend();
    const auto account = Account(0, c.levels);
    // Enrolment goes through the same server script that takes the fee, and is done before the
    // menu logs in.
    if (c.enrolled) {
        std::string error;
        store->RunScript(account, "subtractTavroForTournament", {{"leaderBoard", "PlayerScore"}}, error);
    }
    OpenMenu();
    // Checked before the press so that the wait below cannot be met by a panel that was already
    // open.
    EXPECT_FALSE(Shown(c.shown));
    Press("TournamentButton");
    EXPECT_TRUE(StepUntil([&] { return Shown(c.shown); }));
    for (const char* other : c.hidden) EXPECT_FALSE(Shown(other)) << other;
}

// With 5 tokens a level and a fee of 10, one level gives 5 and is too little, while three give 15
// and are enough. The enrolled player has paid 10 of the 15 and holds 5, less than another fee,
// yet still gets the board. The last argument names the tests after the cases, so the names must
// be unique and usable in a test name.
INSTANTIATE_TEST_SUITE_P(
    Cases, OnlineMenuTournament,
    testing::Values(TournamentCase{"TooFewTokens", 1, false, "LowBalance", {"EntryFee", "LeaderboardPanel"}},
                    TournamentCase{"EnoughForTheFee", 3, false, "EntryFee", {"LowBalance", "LeaderboardPanel"}},
                    TournamentCase{"AlreadyEnrolled", 3, true, "LeaderboardPanel", {"EntryFee", "LowBalance"}}),
    [](const testing::TestParamInfo<TournamentCase>& i) { return std::string(i.param.name); });

}  // namespace
