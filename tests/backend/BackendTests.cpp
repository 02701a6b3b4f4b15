/*
 * Drives the backend store through its public calls and, in one test, over HTTP, checking that
 * amounts, times and limits come from the server and not from the client's arguments. The tests
 * share a fixture with a database file in a temporary folder, a table of rules, and a clock that
 * moves when a test moves it. Balances are built the way a player would earn them: helpers log in,
 * start and finish levels or visit links through cloud scripts, and the test then reads the store
 * back. Order matters within a test, because a level, a link, a payment code or a request id pays
 * once per account. Opening the store again on the same file stands for a server restart.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include <sqlite3.h>

#include "platform/backend/BackendServer.h"
#include "engine/system/Crypto.h"
#include "support/EngineFixture.h"

using platform::backend::BackendServer;
using platform::backend::BackendStore;
using platform::backend::Json;

namespace {

// Thirty-two characters, long enough to be accepted as an install secret. Several devices use it
// in these tests and still get separate accounts, because an account is found by device id and
// secret together.
constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

/// A store on a file of a temporary folder, with a clock the test moves.
class BackendStoreTest : public ::testing::Test {
protected:
    // The constructor body runs after the member initializers, so the folder, the rules and the
    // clock are ready when the store is opened. Open returns void, which the fatal assertion
    // inside it requires; googletest skips the test body if that assertion fails here.
    BackendStoreTest() { Open(); }

    void Open() {
        // Closes the previous store before the next one opens the same file. Without this,
        // make_unique would build the new store while the old one still held the database.
        store.reset();
        store = std::make_unique<BackendStore>(folder.path() + "/backend.sqlite", [this] { return now.load(); }, tables);
        ASSERT_TRUE(store->ok()) << store->error();
    }
    // Calling this twice with the same device returns the same account, since the secret is fixed.
    // Tests that need several accounts must pass different device names.
    std::int64_t NewAccount(const std::string& device = "device-1") {
        const auto login = store->LoginWithCustomId(device, kSecret, true);
        EXPECT_TRUE(login.ok) << login.error;
        return *store->AccountForTicket(login.ticket);
    }
    // A refusal by the rules is still a reply, with success false, and passes here. A missing
    // result means the call itself was rejected, for example an unknown script name, and fails the
    // test. Tests that expect such a rejection call RunScript directly.
    Json Run(std::int64_t account, const std::string& script, const Json& args) {
        std::string error;
        auto result = store->RunScript(account, script, args, error);
        EXPECT_TRUE(result.has_value()) << script << ": " << error;
        return result.value_or(Json::object());
    }
    /// The payment service's login done: what a browser round trip leaves behind.
    void LinkPayment(std::int64_t account) {
        // PKCE asks for a verifier of at least 43 characters, so this is the shortest one allowed.
        const std::string verifier(43, 'v');
        const auto digest = engine::Crypto::Sha256(verifier);
        // The URL-safe Base64 alphabet, with '-' and '_' in the last two places; the PKCE
        // challenge is the SHA-256 digest written in it without padding.
        static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
        std::string challenge;
        for (std::size_t i = 0; i < digest.size(); i += 3) {
            // Packs up to three bytes into 24 bits and puts zeros where the digest has ended. The
            // digest has 32 bytes, so the last round starts at 30 and has two real bytes and one
            // zero.
            const unsigned v = (digest[i] << 16) | ((i + 1 < digest.size() ? digest[i + 1] : 0) << 8) |
                               (i + 2 < digest.size() ? digest[i + 2] : 0);
            // Three bytes give four characters, two give three, one gives two. For 32 bytes that
            // is ten rounds of four and one of three, 43 characters in all, with no '=' at the
            // end.
            for (int k = 0; k < (i + 2 < digest.size() ? 4 : i + 1 < digest.size() ? 3 : 2); ++k)
                challenge += alphabet[(v >> (18 - 6 * k)) & 63];
        }
        // The challenge is handed over first and the verifier follows in the exchange, so the
        // store can tie the code to whoever started the login. The redirect address has to be one
        // listed in the fixture's tables.
        const auto code = store->AuthorizePayment("vantrel-game", "vantrel://zbd", challenge);
        ASSERT_TRUE(code.has_value());
        const Json exchange = {{"client_id", "vantrel-game"}, {"code_verifier", verifier}, {"grant_type", "authorization_code"},
                               {"redirect_uri", "vantrel://zbd"}, {"code", *code}};
        // The wrong verifier is tried before the right one on purpose: the exchange after it
        // succeeds, which shows that a failed attempt does not use up the code.
        auto wrong = exchange;
        wrong["code_verifier"] = std::string(43, 'w');
        EXPECT_FALSE(Run(account, "getUserData", wrong)["success"].get<bool>()) << "a verifier that does not match";
        EXPECT_TRUE(Run(account, "getUserData", exchange)["success"].get<bool>());
        EXPECT_FALSE(Run(account, "getUserData", exchange)["success"].get<bool>()) << "a code is good once";
    }
    /// Plays and finishes the first `levels` levels: 5 tokens each.
    void GiveTavro(std::int64_t account, int levels) {
        // Numbering starts at level 1, so a second call for the same account would meet levels
        // that have already paid and fail the expectation below.
        for (int i = 1; i <= levels; ++i) {
            const auto event = "level" + std::to_string(i) + "-completion";
            Run(account, "levelStarted", {{"eventId", event}});
            // A level must have lasted tables.minLevelSeconds before it pays, and a minute covers
            // that. The shared clock therefore moves 60 seconds per level: four levels for three
            // accounts take 720 seconds.
            now += 60;
            EXPECT_TRUE(Run(account, "addTavro", {{"eventId", event}})["success"].get<bool>());
        }
    }
    /// Visits every follow link the server pays.
    void GivePoints(std::int64_t account) {
        for (const auto& link : tables.followLinks) Run(account, "addPoint", {{"reason", "link"}, {"link", link}});
    }
    // The store counts in whole millionths of a token, so 9'500'000 becomes 9.5 here. Comparisons
    // that must be exact use TavroMicro instead.
    double Tavro(std::int64_t account) { return static_cast<double>(store->TavroMicro(account)) / 1e6; }
    // The account must already hold the entry fee, so call GiveTavro first: two levels give 10
    // tokens, exactly the weekly fee.
    void Enrol(std::int64_t account, const char* statistic) {
        EXPECT_TRUE(Run(account, "subtractTavroForTournament", {{"leaderBoard", statistic}})["success"].get<bool>());
    }

    // Members are destroyed in reverse order of declaration: the store goes first, while the clock
    // it reads and the folder with its file still exist. Keep the store last.
    testing_support::TempFolder folder;
    platform::backend::Tables tables = [] {
        platform::backend::Tables t;
        t.linkRewardPoints = 100;  // three links make 300 points
        t.paymentRedirects = {"vantrel://zbd"};
        return t;
    }();
    // Atomic because the HTTP test has the server read this clock from a thread of its own. The
    // next UTC midnight is 70'400 seconds ahead, so small steps stay within the same day.
    std::atomic<std::int64_t> now{1'798'000'000};  // 2026-12-23, mid-morning UTC
    std::unique_ptr<BackendStore> store;
};

TEST_F(BackendStoreTest, LoginBindsTheInstallSecretToTheAccount) {
    const auto first = store->LoginWithCustomId("device-1", kSecret, true);
    ASSERT_TRUE(first.ok);
    EXPECT_TRUE(first.newlyCreated);
    EXPECT_FALSE(first.displayName.has_value());

    struct Case {
        const char* name;
        const char* device;
        std::string secret;
        bool create;
        bool ok;
        const char* error;
        bool firstAccount;  ///< the login opens the device's first account
    };
    const std::string lost(32, 'x');  // the install lost its secret and made this one
    // The rows build on each other and must keep their order. The second finds no account for the
    // lost secret, the third creates one, and the fourth gets that one back.
    const Case cases[] = {
        {"same secret", "device-1", kSecret, true, true, "", true},
        {"another secret without creation", "device-1", lost, false, false, "InvalidCredentials", false},
        {"another secret makes an account of its own", "device-1", lost, true, true, "", false},
        {"and finds it again", "device-1", lost, false, true, "", false},
        {"the first secret still opens the first account", "device-1", kSecret, false, true, "", true},
        {"a third secret opens neither", "device-1", std::string(32, 'y'), false, false, "InvalidCredentials", false},
        {"unknown device without creation", "device-2", kSecret, false, false, "AccountNotFound", false},
        {"secret too short", "device-3", "short", true, false, "InvalidRequest", false},
        {"empty device id", "", kSecret, true, false, "InvalidRequest", false},
    };
    std::string second;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto login = store->LoginWithCustomId(c.device, c.secret, c.create);
        EXPECT_EQ(login.ok, c.ok);
        EXPECT_EQ(login.error, c.error);
        // A refused login has no ticket or player to compare, so its row ends here.
        if (!login.ok) continue;
        EXPECT_NE(login.ticket, first.ticket);
        EXPECT_EQ(login.playerId == first.playerId, c.firstAccount);
        // The first login that lands outside the first account must be newly created, and its id
        // is kept. Later ones must return that same id, so a repeated login does not open a third
        // account.
        if (!c.firstAccount && second.empty()) {
            EXPECT_TRUE(login.newlyCreated);
            second = login.playerId;
        } else if (!c.firstAccount) {
            EXPECT_EQ(login.playerId, second);
        }
    }
}

TEST_F(BackendStoreTest, TicketsExpire) {
    const auto login = store->LoginWithCustomId("device-1", kSecret, true);
    EXPECT_TRUE(store->AccountForTicket(login.ticket).has_value());
    EXPECT_FALSE(store->AccountForTicket("not-a-ticket").has_value());
    // One hour past a full day; the same ticket was good at the start of the test.
    now += 25 * 3600;
    EXPECT_FALSE(store->AccountForTicket(login.ticket).has_value());
}

TEST_F(BackendStoreTest, LevelAwardIsTheServersAmountOncePerPlayedLevel) {
    const auto account = NewAccount();
    const Json level3 = {{"eventId", "level3-completion"}};
    EXPECT_EQ(Run(account, "addTavro", level3)["data"], "no level start recorded");
    EXPECT_TRUE(Run(account, "levelStarted", level3)["success"].get<bool>());
    // One second short of the minimum is refused, and the next second pays without a new
    // levelStarted. So the limit is inclusive, and a refusal leaves the recorded start in place.
    now += tables.minLevelSeconds - 1;
    EXPECT_EQ(Run(account, "addTavro", level3)["data"], "level finished too soon");
    now += 1;
    // The client's "score" is not what is credited.
    auto reply = Run(account, "addTavro",
                     {{"score", 100000}, {"type", "Add 5 Tavro"}, {"timestamp", now.load()}, {"isTournamentFee", false},
                      {"eventId", "level3-completion"}});
    EXPECT_TRUE(reply["success"].get<bool>());
    EXPECT_EQ(reply["data"], "5");
    EXPECT_EQ(store->TavroMicro(account), 5'000'000);
    EXPECT_FALSE(Run(account, "addTavro", level3)["success"].get<bool>()) << "each level pays once per account";

    // Events the server did not issue pay nothing, started or not.
    for (const Json& refused : {Json{{"score", 5}}, Json{{"eventId", "level3-completion"}, {"isTournamentFee", true}},
                                Json{{"eventId", "level14-completion"}}, Json{{"eventId", "level0-completion"}},
                                Json{{"eventId", "made-up"}}, Json{{"eventId", 7}}}) {
        SCOPED_TRACE(refused.dump());
        Run(account, "levelStarted", refused);
        now += 60;
        EXPECT_FALSE(Run(account, "addTavro", refused)["success"].get<bool>());
    }
    EXPECT_EQ(store->TavroMicro(account), 5'000'000);
    // The amount booked under "level" equals the whole balance, so the refused claims left no
    // trace in either figure.
    EXPECT_EQ(store->Booked(account, "level"), 5'000'000);

    const auto reread = Run(account, "getTavro", Json::object());
    EXPECT_EQ(reread["type"], "getTavro");
    EXPECT_DOUBLE_EQ(reread["data"].get<double>(), 5.0);
    // The same balance as an integer in millionths, free of the rounding a decimal number may
    // bring.
    EXPECT_EQ(reread["dataMicro"], 5'000'000);
}

TEST_F(BackendStoreTest, TokenWithdrawalBooksEachRequestOnceAndOnlyWhileCovered) {
    const auto account = NewAccount();
    GiveTavro(account, 2);  // 10 tokens
    // The caller chooses the request id, and the store uses it to tell a repeat from a new
    // withdrawal.
    auto withdraw = [&](const char* id, double amount) {
        return Run(account, "withdrawTavro",
                   {{"address", "0xabc"}, {"amountInTavro", amount}, {"symbol", "TAVRO"}, {"market", "ethereum"},
                    {"timestamp", now.load()}, {"requestId", id}});
    };
    EXPECT_TRUE(withdraw("w1", 0.5)["success"].get<bool>());
    EXPECT_DOUBLE_EQ(Tavro(account), 9.5) << "0.5 is a valid amount and is booked exactly";
    EXPECT_TRUE(withdraw("w1", 0.5)["success"].get<bool>()) << "a repeated answer is acknowledged";
    EXPECT_DOUBLE_EQ(Tavro(account), 9.5) << "but booked once";
    EXPECT_FALSE(withdraw("w2", 9.6)["success"].get<bool>());
    EXPECT_DOUBLE_EQ(Tavro(account), 9.5) << "a refused withdrawal changes nothing";
    EXPECT_TRUE(withdraw("w2", 9.5)["success"].get<bool>()) << "a refused id stays free for a covered retry";
    EXPECT_DOUBLE_EQ(Tavro(account), 0.0);
    // The balance is 0 by now, so an amount of 0 would be covered; it is refused because an amount
    // must be positive.
    for (double bad : {0.0, -3.0}) EXPECT_FALSE(withdraw("w3", bad)["success"].get<bool>());
}

TEST_F(BackendStoreTest, TokenAmountsAreExactMillionthsOrRefused) {
    struct Case {
        Json amount;
        std::optional<std::int64_t> micro;
    };
    const std::int64_t max = tables.maxTavroMicro;
    // An amount passes if it is a whole number of millionths above zero and within the maximum.
    // 12.5 gives 12'500'000, while 100.0000001 would need a tenth of a millionth and is refused.
    // 16777217 is the first whole number a 32-bit float cannot hold, so it would expose a loss of
    // precision. 1e9 is accepted and one token more is not. The text "5" is not a number.
    for (const Case& c : {Case{100.000001, 100'000'001}, Case{0.000001, 1}, Case{16777217, 16'777'217'000'000},
                          Case{12.5, 12'500'000}, Case{1e-7, std::nullopt}, Case{100.0000001, std::nullopt},
                          Case{0, std::nullopt}, Case{-1, std::nullopt}, Case{1e300, std::nullopt},
                          Case{"5", std::nullopt}, Case{Json(1'000'000'001), std::nullopt}, Case{1e9, 1'000'000'000'000'000}}) {
        SCOPED_TRACE(c.amount.dump());
        EXPECT_EQ(platform::backend::ExactMicro(c.amount, max), c.micro);
    }
    EXPECT_EQ(platform::backend::MicroText(100'000'001), "100.000001");
    EXPECT_EQ(platform::backend::MicroText(500'000), "0.5");
    EXPECT_EQ(platform::backend::MicroText(5'000'000), "5");

    const auto account = NewAccount();
    GiveTavro(account, 1);
    const auto sub = Run(account, "withdrawTavro", {{"address", "0xabc"}, {"amountInTavro", 1e-7}, {"requestId", "tiny"}});
    EXPECT_FALSE(sub["success"].get<bool>()) << "below a millionth is refused, not booked as 0";
    // One level gave 5'000'000 millionths; taking 4'999'999 leaves exactly 1, which a balance kept
    // in rounded decimals could lose.
    const auto exact = Run(account, "withdrawTavro", {{"address", "0xabc"}, {"amountInTavro", 4.999999}, {"requestId", "e"}});
    EXPECT_TRUE(exact["success"].get<bool>());
    EXPECT_EQ(exact["requestId"], "e");
    EXPECT_EQ(exact["amountMicro"], 4'999'999) << "the reply names what the server booked";
    EXPECT_EQ(store->TavroMicro(account), 1);
}

TEST_F(BackendStoreTest, SatoshiWithdrawalKeepsTheDailyCapOnTheServersClockAcrossRestarts) {
    const auto account = NewAccount();
    GivePoints(account);
    ASSERT_EQ(store->Points(account), 300);
    auto withdraw = [&](const char* id, int amount) {
        return Run(account, "withdraw", {{"amount", amount}, {"requestId", id}})["success"].get<bool>();
    };
    // The points would cover this, so the refusal comes from the missing payment login alone.
    EXPECT_EQ(Run(account, "withdraw", {{"amount", 10}, {"requestId", "s0"}})["data"], "please login with ZEBEDEE");
    LinkPayment(account);
    EXPECT_TRUE(withdraw("s1", 150));
    // The account still has 150 points, so the balance covers 60 and it is the daily cap that
    // refuses.
    EXPECT_FALSE(withdraw("s2", 60)) << "150 + 60 passes the day's 200";
    EXPECT_EQ(store->Points(account), 150);
    EXPECT_EQ(store->Redeemed(account), 150);
    EXPECT_FALSE(Run(account, "hasDayPassed", Json::object())["success"].get<bool>());

    Open();  // the server restarts: the day's total is kept
    EXPECT_FALSE(withdraw("s3", 60));
    EXPECT_EQ(store->Redeemed(account), 150);

    now += 86400;
    const auto passed = Run(account, "hasDayPassed", Json::object());
    EXPECT_TRUE(passed["success"].get<bool>());
    EXPECT_EQ(store->Redeemed(account), 0);
    // The id s3 was refused the day before and is free to use again. The payment login is not
    // repeated after the restart, so it too was kept in the file.
    EXPECT_TRUE(withdraw("s3", 150));
    EXPECT_EQ(store->Points(account), 0);
}

TEST_F(BackendStoreTest, PointsComeOnlyFromEventsTheServerCounts) {
    const auto account = NewAccount();
    auto add = [&](const Json& args) { return Run(account, "addPoint", args); };
    const auto& link = tables.followLinks[0];
    EXPECT_TRUE(add({{"amount", 10}, {"reason", "link"}, {"link", link}})["success"].get<bool>());
    EXPECT_FALSE(add({{"amount", 10}, {"reason", "link"}, {"link", link}})["success"].get<bool>())
        << "one reward per account and link";
    // A link must match the table exactly: the known one with "?again" added is refused, so a
    // changed address cannot earn the reward twice.
    for (const Json& refused : {Json{{"amount", 5000}}, Json{{"reason", "link"}, {"link", "https://made-up.test"}},
                                Json{{"reason", "link"}, {"link", link + "?again"}}, Json{{"reason", "coins"}, {"amount", 9}},
                                Json{{"reason", "link"}}}) {
        SCOPED_TRACE(refused.dump());
        EXPECT_FALSE(add(refused)["success"].get<bool>());
    }
    EXPECT_EQ(add({{"reason", "link"}, {"link", "https://made-up.test"}})["data"], "unknown link");
    // The one accepted call asked for 10 and was credited the table's 100, so the client's amount
    // has no effect.
    EXPECT_EQ(store->Points(account), 100);
    EXPECT_EQ(Run(account, "getPoints", Json::object())["data"], "100") << "the data of a count is decimal text";

    // Goes past Run, which would fail the test on a missing result. A reason of the wrong type and
    // an unknown script are call errors with a name, not replies with success false.
    std::string error;
    EXPECT_FALSE(store->RunScript(account, "addPoint", {{"reason", 3}}, error).has_value());
    EXPECT_EQ(error, "InvalidArguments");
    EXPECT_FALSE(store->RunScript(account, "mintMoney", Json::object(), error).has_value());
    EXPECT_EQ(error, "CloudScriptNotFound");
    EXPECT_EQ(store->Points(account), 100);
}

TEST_F(BackendStoreTest, TheWheelIsDrawnAndPaidByTheServerOncePerSpin) {
    const auto account = NewAccount();
    std::int64_t expected = 0;
    std::vector<std::string> spins;
    for (int i = 0; i < 3; ++i) {
        const auto spin = Run(account, "spinWheel", Json::object());
        ASSERT_TRUE(spin["success"].get<bool>());
        // The index arrives as decimal text and is range-checked before it is used on the wheel
        // table.
        const int index = std::stoi(spin["data"].get<std::string>());
        ASSERT_GE(index, 0);
        ASSERT_LT(index, 8);
        const auto& piece = tables.wheel[static_cast<std::size_t>(index)];
        EXPECT_EQ(spin["rewardCategory"], piece.category) << "the reply names the piece it pays";
        EXPECT_EQ(spin["rewardAmount"], piece.amount);
        // The draw differs from run to run, so the expected sum is built from the pieces actually
        // drawn. Only the "Money" category adds points; claiming another piece must leave them
        // unchanged.
        if (piece.category == "Money") expected += piece.amount;
        spins.push_back(spin["spinId"].get<std::string>());
    }
    EXPECT_FALSE(Run(account, "spinWheel", Json::object())["success"].get<bool>()) << "three free spins a day";
    for (const auto& id : spins) {
        // For a wheel claim the link field carries the spin id. The amount of 100000 is there to
        // show that it is ignored.
        Run(account, "addPoint", {{"amount", 100000}, {"reason", "wheel"}, {"link", id}});
        Run(account, "addPoint", {{"amount", 100000}, {"reason", "wheel"}, {"link", id}});  // a second claim
    }
    EXPECT_EQ(store->Points(account), expected) << "each spin pays its own piece once";
    EXPECT_FALSE(Run(account, "addPoint", {{"reason", "wheel"}, {"link", "made-up"}})["success"].get<bool>());
    now += 86400;
    EXPECT_TRUE(Run(account, "spinWheel", Json::object())["success"].get<bool>()) << "a new day, new spins";
}

TEST_F(BackendStoreTest, DisplayNamesAreUnique) {
    const auto a = NewAccount("device-a");
    const auto b = NewAccount("device-b");
    EXPECT_EQ(store->SetDisplayName(a, "Blocky"), BackendStore::NameResult::Ok);
    EXPECT_EQ(store->SetDisplayName(b, "Blocky"), BackendStore::NameResult::Taken);
    EXPECT_EQ(store->SetDisplayName(b, "x"), BackendStore::NameResult::Invalid);
    EXPECT_EQ(store->AccountInfo(a)["TitleDisplayName"], "Blocky");
    // The refused attempts, one taken and one too short, left the second account without a name.
    EXPECT_TRUE(store->AccountInfo(b)["TitleDisplayName"].is_null());
}

TEST_F(BackendStoreTest, HttpRoutesRefuseCallsWithoutAValidTicket) {
    BackendServer server(*store);
    const int port = server.Start();
    ASSERT_GT(port, 0);
    httplib::Client client("127.0.0.1", port);
    auto post = [&](const char* path, const Json& body, const std::string& ticket) {
        httplib::Headers headers;
        // An empty ticket sends no header at all, so the loop below covers both a missing ticket
        // and an unknown one.
        if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
        return client.Post(path, headers, body.dump(), "application/json");
    };
    auto login = post("/Client/LoginWithCustomID", {{"CustomId", "device-h"}, {"InstallSecret", kSecret}, {"CreateAccount", true}}, "");
    // A httplib result is false when no response came back, so this must hold before the status
    // and body are read.
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200);
    const auto reply = Json::parse(login->body);
    const auto ticket = reply["data"]["SessionTicket"].get<std::string>();
    EXPECT_EQ(reply["data"]["InfoResultPayload"]["UserVirtualCurrency"]["PT"], 0);

    const Json script = {{"FunctionName", "getPoints"}, {"FunctionParameter", Json::object()}};
    for (const std::string bad : {"", "forged-ticket"}) {
        auto res = post("/Client/ExecuteCloudScript", script, bad);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401);
    }
    auto ok = post("/Client/ExecuteCloudScript", script, ticket);
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->status, 200);
    EXPECT_EQ(Json::parse(ok->body)["data"]["FunctionResult"]["type"], "getPoints");

    // The ticket is valid here, so the 400 can come only from the broken body and not from the
    // login check.
    auto notJson = client.Post("/Client/GetAccountInfo", httplib::Headers{{"X-Authorization", ticket}}, "{oops", "application/json");
    ASSERT_TRUE(notJson);
    EXPECT_EQ(notJson->status, 400);
    server.Stop();
}

TEST_F(BackendStoreTest, TournamentFeeIsTheServersOncePerPeriodAndOnlyWhileCovered) {
    const auto account = NewAccount();
    GiveTavro(account, 3);  // 15 tokens
    struct Case {
        const char* statistic;
        bool paid;
        double left;
    };
    // The client's amount is not read: the weekly fee is 10, the monthly 500 (refused here).
    for (const Case c : {Case{"PlayerScore", true, 5.0}, Case{"PlayerScore", true, 5.0}, Case{"Monthly", false, 5.0},
                         Case{"Daily", false, 5.0}, Case{"Nonsense", false, 5.0}}) {
        SCOPED_TRACE(c.statistic);
        const auto reply =
            Run(account, "subtractTavroForTournament", {{"amount", 1}, {"isTournamentFee", true}, {"leaderBoard", c.statistic}});
        EXPECT_EQ(reply["success"].get<bool>(), c.paid) << reply.dump();
        EXPECT_DOUBLE_EQ(Tavro(account), c.left);
    }
    EXPECT_TRUE(Run(account, "isEnrolledInTournament", {{"leaderBoard", "PlayerScore"}})["success"].get<bool>());
    EXPECT_FALSE(Run(account, "isEnrolledInTournament", {{"leaderBoard", "Daily"}})["success"].get<bool>());
    // Eight days always pass a Monday, whatever weekday the clock started on.
    now += 8 * 86400;  // a new week: enrolment and fee start afresh
    EXPECT_FALSE(Run(account, "isEnrolledInTournament", {{"leaderBoard", "PlayerScore"}})["success"].get<bool>());
}

TEST_F(BackendStoreTest, BoardsRankTheCurrentPeriodAndResetOnTime) {
    const std::int64_t a = NewAccount("device-a"), b = NewAccount("device-b"), c = NewAccount("device-c");
    ASSERT_EQ(store->SetDisplayName(a, "Alpha"), BackendStore::NameResult::Ok);
    // Four levels give 20 tokens, which must cover both entries. Without them the scores posted
    // below would be refused.
    for (const auto who : {a, b, c}) {
        GiveTavro(who, 4);
        Enrol(who, "PlayerScore");
        Enrol(who, "Daily");
    }
    const auto post = [&](std::int64_t who, std::int64_t value) {
        ASSERT_EQ(store->UpdateStatistics(who, Json::array({{{"StatisticName", "PlayerScore"}, {"Value", value}}})), "");
    };
    post(a, 300);
    post(b, 500);
    post(c, 300);
    const auto top = store->Leaderboard("PlayerScore", 0, 50);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0]["StatValue"], 500);
    EXPECT_EQ(top[0]["Position"], 0);
    EXPECT_EQ(top[1]["DisplayName"], "Alpha") << "ties keep the older account first";
    EXPECT_TRUE(top[2]["DisplayName"].is_null());
    // With room for a single row the answer is the player's own. Account c ties with a at 300 but
    // is newer, so it stands at position 2, counted from 0.
    const auto own = store->LeaderboardAroundPlayer(c, "PlayerScore", 1);
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0]["Position"], 2);
    EXPECT_EQ(store->Leaderboard("Daily", 0, 50).size(), 3u) << "the weekly score fills the daily board";

    // 2026-12-23 is a Wednesday: the week resets on Monday 2026-12-28, the day at midnight, the month on
    // the first of January.
    EXPECT_EQ(store->NextReset("PlayerScore"), 1'798'416'000);
    EXPECT_EQ(store->NextReset("Daily"), 1'798'070'400);
    EXPECT_EQ(store->NextReset("Monthly"), 1'798'761'600);
    EXPECT_EQ(store->NextReset("HighScore"), 0);

    // Set to the exact second of the reset: that moment already belongs to the new week, whose
    // board starts empty.
    now = 1'798'416'000;
    EXPECT_TRUE(store->Leaderboard("PlayerScore", 0, 50).empty());
    EXPECT_TRUE(store->LeaderboardAroundPlayer(a, "PlayerScore", 1).empty());
    EXPECT_TRUE(store->Leaderboard("Monthly", 0, 50).empty()) << "none of them entered the monthly tournament";
}

TEST_F(BackendStoreTest, StatisticsAreWrittenOnlyByEnrolledAccountsWithinBoundsAndNeverLowered) {
    const auto account = NewAccount();
    GiveTavro(account, 2);
    auto write = [&](const char* name, Json value) {
        // The store answers with an empty text on success and a reason otherwise, so empty() means
        // accepted.
        return store->UpdateStatistics(account, Json::array({{{"StatisticName", name}, {"Value", value}}}));
    };
    EXPECT_EQ(write("PlayerScore", 50), "not enrolled in the tournament");
    EXPECT_TRUE(store->Leaderboard("PlayerScore", 0, 5).empty());
    Enrol(account, "PlayerScore");
    struct Case {
        const char* name;
        Json value;
        bool ok;
        std::int64_t weekly;  ///< the account's weekly statistic afterwards
    };
    // A lower score is accepted but does not replace the better one: 20 after 50 leaves 50. Values
    // that are negative or too large, and boards the account has not entered, are refused and
    // leave 80 standing.
    for (const Case& c : {Case{"PlayerScore", 50, true, 50}, Case{"PlayerScore", 20, true, 50},
                          Case{"PlayerScore", 80, true, 80}, Case{"PlayerScore", INT64_MAX, false, 80},
                          Case{"PlayerScore", -1, false, 80}, Case{"PlayerScore", 1'000'000'001, false, 80},
                          Case{"Daily", 10, false, 80}, Case{"SomethingElse", 10, false, 80}}) {
        SCOPED_TRACE(std::string(c.name) + " = " + c.value.dump());
        EXPECT_EQ(write(c.name, c.value).empty(), c.ok);
        EXPECT_EQ(store->Statistic(account, "PlayerScore"), c.weekly);
    }
    EXPECT_FALSE(store->Statistic(account, "Daily").has_value()) << "the daily board is not filled without its entry";
    // The high score needs no tournament entry, unlike the weekly and daily boards.
    EXPECT_EQ(write("HighScore", 40), "");
    EXPECT_EQ(write("HighScore", 3), "");
    EXPECT_EQ(store->Statistic(account, "HighScore"), 40) << "the high score is the maximum";
    // The cloud script is a second way to the same statistic and must keep the maximum as well.
    Run(account, "UpdateHighScore", {{"amount", 7}});
    EXPECT_EQ(store->Statistic(account, "HighScore"), 40);
}

TEST_F(BackendStoreTest, StatisticsOfAnOlderDatabaseSurviveTheUpgrade) {
    const auto account = NewAccount();
    // Closes the store so that the table can be dropped and rebuilt over a separate connection.
    store.reset();
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder.path() + "/backend.sqlite").c_str(), &db), SQLITE_OK);
        // The table as it was before boards had periods.
        sqlite3_exec(db, "DROP TABLE statistics; CREATE TABLE statistics (account INTEGER NOT NULL, name TEXT NOT NULL, "
                         "value INTEGER NOT NULL, PRIMARY KEY (account, name)); "
                         "INSERT INTO statistics VALUES (1, 'HighScore', 77);", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    Open();
    // The row was inserted for account 1, the first one in a fresh database, so it must come back
    // under the account created above.
    EXPECT_EQ(store->Statistic(account, "HighScore"), 77);
    // Beyond reading old rows, the upgraded table must also take new scores that belong to a
    // period.
    GiveTavro(account, 2);
    Enrol(account, "PlayerScore");
    EXPECT_EQ(store->UpdateStatistics(account, Json::array({{{"StatisticName", "PlayerScore"}, {"Value", 9}}})), "");
    EXPECT_EQ(store->Leaderboard("PlayerScore", 0, 5).size(), 1u);
}

TEST_F(BackendStoreTest, AReferralCodeIsAFriendsIdRedeemedOncePerAccount) {
    const auto friendLogin = store->LoginWithCustomId("device-friend", kSecret, true);
    const auto me = NewAccount("device-me");
    const auto myId = store->AccountInfo(me)["PlayFabId"].get<std::string>();
    struct Case {
        std::string code;
        bool ok;
        std::int64_t points;
    };
    // The player's own id and an unknown one are refused without using up the redemption, as the
    // friend's id still pays 50 afterwards. The same code a second time is refused and the points
    // stay at 50.
    for (const Case& c : {Case{myId, false, 0}, Case{"NOSUCHPLAYER", false, 0}, Case{friendLogin.playerId, true, 50},
                          Case{friendLogin.playerId, false, 50}}) {
        SCOPED_TRACE(c.code);
        const auto reply = Run(me, "RedeemReferral", {{"referralCode", c.code}});
        EXPECT_EQ(reply["success"].get<bool>(), c.ok) << reply.dump();
        // The array is expected in refusals too, so a client can read it without checking success
        // first.
        EXPECT_TRUE(reply["MyArray"].is_array());
        EXPECT_EQ(store->Points(me), c.points);
    }
    EXPECT_EQ(store->Inventory(me)["Inventory"][0]["ItemId"], "referralBadge");
    EXPECT_EQ(store->Inventory(me)["VirtualCurrency"]["PT"], 50);
}

}  // namespace
