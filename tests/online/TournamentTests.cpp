/*
 * Runs the tournament offer, the entry fee and the leaderboard against a local backend.
 * ShowTournament asks the server about a period and then shows the low-balance notice, the fee
 * button or, once enrolled, the board; EnrollTournament pays for the period shown last. Tokens are
 * awarded and scores written straight into the store, so the tests can tell what the server holds
 * from what the screen shows. The end of the file covers the countdown texts and the menu's
 * balance displays, which need no tournament.
 */
#include "BackendFixture.h"
#include "engine/system/SystemInfo.h"
#include "game/online/MainMenuLeaderboard.h"
#include "game/online/MyLeaderboardManager.h"
#include "game/online/RedeemPanelController.h"
#include "game/online/fetchBalance.h"
#include "game/weapons/BlockCurrency.h"

using namespace online_testing;
using game::MyLeaderboardManager;
using Type = game::PlayfabGameController::TournamentType;

namespace {

/// A logged-in controller, the tournament offer panel with its three children and the board.
class TournamentTest : public BackendFixture {
protected:
    void SetUp() override {
        // The instance is static and would still point at the previous test's board.
        MyLeaderboardManager::instance = {};
        StartBackend();
        controller = LoggedInController(account);
        ASSERT_NE(account, 0);
        offer = Make("Offer");
        // The order matters, because the children are read by index: 0 is Enrolled, 1 LowBalance,
        // 2 PayFee.
        for (const char* name : {"Enrolled", "LowBalance", "PayFee"}) Make(name)->transform()->SetParent(offer->transform());
        controller->go_leaderboard = engine::Ref<engine::GameObject>(offer);
        lowBalance = Text("LowBalanceText", controller->lowBalanceText);
        prize = Text("PrizeText", controller->winningPrizeText);
        Text("FeeText", controller->entryFeeText);
        Text("RewardText", controller->entryRewardText);

        auto* boardObject = Make("Board");
        board = boardObject->AddComponent<MyLeaderboardManager>();
        panel = Make("BoardPanel");
        // Starts closed, so that an active panel later proves that the controller opened it.
        panel->SetActive(false);
        board->LeaderboardPanel = engine::Ref<engine::GameObject>(panel);
        board->EntryFee = engine::Ref<engine::GameObject>(Make("EntryFee"));
        board->leaderboardContainer = engine::Ref<engine::Transform>(Make("Rows")->transform());
        auto* rowTemplate = Make("RowTemplate");
        auto* row = rowTemplate->AddComponent<game::LeaderboardPlayerContainer>();
        row->rankText = engine::Ref<engine::Text>(rowTemplate->AddComponent<engine::Text>());
        auto* prizeMarker = Make("Prize");
        // The marker hangs under the template, so every copied row brings its own, and the board
        // test can count them row by row.
        prizeMarker->transform()->SetParent(rowTemplate->transform());
        row->prize = engine::Ref<engine::GameObject>(prizeMarker);
        board->leaderboardScoreUI = engine::Ref<game::LeaderboardPlayerContainer>(row);
        Text("OwnRank", board->URankTxt);
        Text("OwnScore", board->UScoreTxt);
        Text("Seconds", board->SecondsText);
    }
    // Creates a text object and puts it in the given slot; the returned pointer lets a test read
    // it without going through the component.
    engine::Text* Text(const char* name, engine::Ref<engine::Text>& slot) {
        auto* t = Make(name)->AddComponent<engine::Text>();
        slot = engine::Ref<engine::Text>(t);
        return t;
    }
    bool Child(int i) { return offer->transform()->GetChild(i)->gameObject()->activeSelf(); }
    // Each level is worth 5 tokens. The controller then fetches the balance, so both sides agree
    // before the test goes on.
    void GiveTavro(int levels) {
        AwardLevels(account, levels);
        controller->GetTavro();
        Settle();
    }

    game::PlayfabGameController* controller = nullptr;
    std::int64_t account = 0;
    engine::GameObject* offer = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Text* lowBalance = nullptr;
    engine::Text* prize = nullptr;
    MyLeaderboardManager* board = nullptr;
};

TEST_F(TournamentTest, OfferFollowsTheServersBalanceAndTheFeeEnrolsOnce) {
    // Nine and a half tokens on the server, though the device still remembers none.
    std::string error;
    AwardLevels(account, 2);
    store->RunScript(account, "withdrawTavro", {{"requestId", "w"}, {"amountInTavro", 0.5}, {"address", "x"}}, error);
    // The controller has not fetched the balance since the award, so the right notice depends on
    // the server's 9.5 and not on its own figure.
    controller->ShowTournament("weekly");
    ASSERT_TRUE(StepUntil([&] { return !lowBalance->text.empty(); }));
    EXPECT_FALSE(Child(0));
    EXPECT_TRUE(Child(1)) << "9.5 tokens: the low-balance notice";
    EXPECT_FALSE(Child(2));
    EXPECT_EQ(lowBalance->text, "10 Tavro \nneeds to participate");

    AwardLevels(account, 1, 3);  // 14.5
    controller->ShowTournament("weekly");
    ASSERT_TRUE(StepUntil([&] { return Child(2); }));
    EXPECT_FALSE(Child(1));

    board->EnrollTournament();
    // Sent before any frame runs, while the first request is still open. One fee of 10 leaves 14.5
    // - 10 = 4.5; a second one could not be covered.
    board->EnrollTournament();  // a second tap before the answer
    ASSERT_TRUE(StepUntil([&] { return controller->TotalTavro == 4.5f; }));
    Settle();
    EXPECT_DOUBLE_EQ(static_cast<double>(store->TavroMicro(account)) / 1e6, 4.5) << "the fee is taken once";

    // Now that the fee is paid, the same call skips the offer and opens the board, with its entry
    // fee hidden.
    controller->ShowTournament("weekly");
    ASSERT_TRUE(StepUntil([&] { return panel->activeSelf(); }));
    EXPECT_FALSE(board->EntryFee->activeSelf());
    EXPECT_EQ(prize->text, "17000 SATS");
}

TEST_F(TournamentTest, ThePeriodAskedForIsTheOneShownAndPaid) {
    GiveTavro(3);  // 15 tokens: enough for the daily fee, not for the monthly one
    struct Case {
        const char* text;
        Type type;
        const char* prize;
        double left;
    };
    // With 15 tokens the monthly entry is refused and leaves 15; the daily fee of 10 then leaves
    // 5. The monthly case runs first, so a fee wrongly taken there would show at once.
    for (const Case c : {Case{"monthly", Type::MONTHLY, "80000 SATS = 30$", 15.0}, Case{"daily", Type::DAILY, "12500 SATS = 5$", 5.0}}) {
        SCOPED_TRACE(c.text);
        // Emptied in each round, so the wait below ends on this period's reply and not on the text
        // of the last one.
        prize->text.clear();
        controller->ShowTournament(c.text);
        ASSERT_TRUE(StepUntil([&] { return !prize->text.empty(); }));
        EXPECT_EQ(controller->tournamentType, c.type) << "the reply does not switch the period";
        EXPECT_EQ(prize->text, c.prize);
        board->EnrollTournament();
        Settle();
        EXPECT_DOUBLE_EQ(static_cast<double>(store->TavroMicro(account)) / 1e6, c.left);
    }
    // The loop ended on the daily period, so that is the value an unknown name must leave in
    // place.
    controller->ShowTournament("yearly");
    EXPECT_EQ(controller->tournamentType, Type::DAILY) << "an unknown period changes nothing";
}

TEST_F(TournamentTest, BoardShowsTheTopListWithOnePrizeAndTheOwnRow) {
    for (int i = 0; i < 3; ++i) {
        const auto other = store->LoginWithCustomId("rival-" + std::to_string(i), std::string(32, 'r'), true);
        const auto rival = *store->AccountForTicket(other.ticket);
        // Four levels give 20 tokens, exactly enough for the two entries of 10 made below.
        AwardLevels(rival, 4);
        std::string error;
        // The board opens on the daily tournament, which the weekly score fills for its entrants.
        for (const char* t : {"PlayerScore", "Daily"}) store->RunScript(rival, "subtractTavroForTournament", {{"leaderBoard", t}}, error);
        // The rivals score 100, 200 and 300, so the player's later 250 falls between the top two.
        // An empty text means the update was accepted.
        EXPECT_EQ(store->UpdateStatistics(rival, platform::backend::Json::array(
                                                     {{{"StatisticName", "PlayerScore"}, {"Value", 100 * (i + 1)}}})),
                  "");
    }
    // Asked for before the player has any score: a missing own row must not keep the three rivals
    // from showing.
    board->GetPlayerLeaderboardData();
    Settle();
    EXPECT_EQ(board->leaderboardContainer->childCount(), 3) << "no own row: the top list still loads";
    EXPECT_TRUE(board->URankTxt->text.empty());

    controller->PostScoreToLeaderboard(250);
    Settle();
    EXPECT_FALSE(store->Statistic(account, "PlayerScore").has_value()) << "not enrolled: the score is refused";
    AwardLevels(account, 4);
    std::string error;
    // Both entries are needed: the score is posted under PlayerScore, while the board opens on the
    // daily list.
    for (const char* t : {"PlayerScore", "Daily"}) store->RunScript(account, "subtractTavroForTournament", {{"leaderBoard", t}}, error);
    controller->PostScoreToLeaderboard(250);
    Settle();
    panel->SetActive(true);
    board->GetPlayerLeaderboardData();
    // The rows must be replaced too: the wait below expects 3 rivals and the player, 4 rows, not
    // twice as many.
    board->GetPlayerLeaderboardData();  // a second opening replaces the countdown
    ASSERT_TRUE(StepUntil([&] { return board->leaderboardContainer->childCount() == 4; }));
    Settle();
    // The own rank is written with a dot, unlike the plain "1" of the list rows.
    EXPECT_EQ(board->URankTxt->text, "2.");
    EXPECT_EQ(board->UScoreTxt->text, "250");
    int prizes = 0;
    for (int i = 0; i < board->leaderboardContainer->childCount(); ++i) {
        auto* row = board->leaderboardContainer->GetChild(i)->gameObject()->GetComponent<game::LeaderboardPlayerContainer>();
        // Adds 1 for each visible marker, so the total shows that a single row carries the prize.
        prizes += row->prize->activeSelf();
        if (i == 0) {
            EXPECT_EQ(row->rank(), "1");
        }
    }
    EXPECT_EQ(prizes, 1);
    // The countdown writes its first text only some time after the rows are there, so this wait
    // gets a limit of 3 s.
    ASSERT_TRUE(StepUntil([&] { return !board->SecondsText->text.empty(); }, std::chrono::seconds(3)));
    panel->SetActive(false);  // the board closes: its countdown stops
    // Zero running routines also shows that the first opening's countdown did not survive the
    // second one.
    ASSERT_TRUE(StepUntil([&] { return board->RunningRoutines("Countdown") == 0; }, std::chrono::seconds(3)));
    EXPECT_FALSE(board->isTimerActive);
}

TEST(TournamentCountdown, TextsAreTwoDigitsAndStopAtZero) {
    struct Case {
        std::int64_t seconds;
        const char *d, *h, *m, *s;
    };
    // 90061 s is 86400 + 3600 + 60 + 1, one of each unit. A negative time reads as zero, as for a
    // tournament already over. 12 days and 3599 s show that days go past one digit and that 59:59
    // does not round up to an hour. The colon belongs to the first three texts.
    for (const Case c : {Case{90061, "01 :", "01 :", "01 :", "01"}, Case{59, "00 :", "00 :", "00 :", "59"},
                         Case{-30, "00 :", "00 :", "00 :", "00"}, Case{12 * 86400 + 3599, "12 :", "00 :", "59 :", "59"}}) {
        SCOPED_TRACE(c.seconds);
        std::string d, h, m, s;
        MyLeaderboardManager::CountdownTexts(c.seconds, d, h, m, s);
        EXPECT_EQ(d, c.d);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(m, c.m);
        EXPECT_EQ(s, c.s);
    }
}

using MenuWalletTest = BackendFixture;

// The alias gives this test a suite name of its own on the plain fixture. No backend is started
// here, so balances are written directly into the controller.
TEST_F(MenuWalletTest, HeaderStripAndRedeemPanelShowBalancesAndKeepTheCubes) {
    auto* c = MakeController();
    Step();
    auto* header = Make("Header");
    auto* anim = header->AddComponent<engine::Animator>();
    auto* tavro = header->AddComponent<engine::Text>();
    auto* hb = header->AddComponent<game::fetchBalance>();
    hb->tavroText = engine::Ref<engine::Text>(tavro);
    hb->anim = engine::Ref<engine::Animator>(anim);
    // The header takes the balance over from the controller frame by frame, and its animation runs
    // only while there is something to show: off at 0, on from as little as 0.01.
    for (const auto& [balance, text, runs] : {std::tuple{0.0f, "0.00 tvr", false}, std::tuple{0.01f, "0.01 tvr", true}}) {
        c->TotalTavro = balance;
        Step();
        EXPECT_EQ(tavro->text, text);
        EXPECT_EQ(anim->enabled(), runs);
    }

    auto* timerButton = Make("TimerButton");
    timerButton->SetActive(false);
    hb->LeaderboardTimerBtn = engine::Ref<engine::GameObject>(timerButton);
    auto* strip = Make("Strip")->AddComponent<game::MainMenuLeaderboard>();
    strip->userProfileName = engine::Ref<engine::Text>(strip->gameObject()->AddComponent<engine::Text>());
    // Set after the strip exists, so the repeating name check has to pick it up; the 40 frames
    // give it 0.8 s to do so.
    engine::Prefs::SetString("DisplayName", "BlockHead");
    Step(40, 0.02f);
    EXPECT_EQ(strip->userProfileName->text, "BlockHead");
    EXPECT_TRUE(timerButton->activeSelf());
    EXPECT_FALSE(strip->IsInvoking("CheckName")) << "the name check stops once it found a name";

    // One value on either side of 10000, with the same outcome: a notice appears and the stored
    // cubes stay as they are.
    for (const int cubes : {9999, 10001}) {
        SCOPED_TRACE(cubes);
        engine::Prefs::SetInt(game::BlockCurrency::Data, cubes);
        auto* redeem = Make("Redeem")->AddComponent<game::RedeemPanelController>();
        redeem->noticeTxt = engine::Ref<engine::Text>(Make("Notice")->AddComponent<engine::Text>());
        Step();
        redeem->onRequestRedeem();
        EXPECT_EQ(engine::Prefs::GetInt(game::BlockCurrency::Data), cubes) << "nothing is paid out, nothing is taken";
        EXPECT_FALSE(redeem->noticeTxt->text.empty());
    }
}

}  // namespace
