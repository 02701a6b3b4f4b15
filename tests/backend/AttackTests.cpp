// A hostile client against the real server on a loopback port. After each attack the balances read
// back equal the sum of their bookings.
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/backend/BackendServer.h"
#include "support/EngineFixture.h"

using namespace std::chrono_literals;
using platform::backend::Json;

namespace {

constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";

// Runs the real server on a store in a temporary folder, with a clock that the tests move.
// Requests go over HTTP, while results are read straight from the store, so a wrong reply cannot
// hide a wrong balance.
class BackendAttack : public ::testing::Test {
protected:
    void Start(platform::backend::Tables t = {}) {
        tables = t;
        // The store asks this function for the time, so a test can let hours pass by adding to
        // now.
        store = std::make_unique<platform::backend::BackendStore>(folder.path() + "/backend.sqlite",
                                                                  [this] { return now.load(); }, tables);
        ASSERT_TRUE(store->ok());
        server = std::make_unique<platform::backend::BackendServer>(*store);
        // Port 0 lets the system pick a free port, so parallel runs do not collide.
        port = server->Start("127.0.0.1", 0);
        ASSERT_GT(port, 0);
    }
    ~BackendAttack() override {
        if (server) server->Stop();  // before the store and the clock it reads
    }

    httplib::Result Post(const std::string& path, const std::string& body, const std::string& ticket = "") {
        // A client of its own for each request means the racing threads share no connection.
        httplib::Client client("127.0.0.1", port);
        client.set_read_timeout(10, 0);
        httplib::Headers headers;
        // An empty ticket sends no header at all, which is how the tests ask without a ticket.
        if (!ticket.empty()) headers.emplace("X-Authorization", ticket);
        return client.Post(path.c_str(), headers, body, "application/json");
    }
    struct Session {
        std::string ticket;
        std::int64_t account = 0;
    };
    Session Login(const std::string& device, const std::string& secret = kSecret) {
        auto res = Post("/Client/LoginWithCustomID",
                        Json{{"CustomId", device}, {"InstallSecret", secret}, {"CreateAccount", true}}.dump());
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        if (!res || res->status != 200) return {};
        const auto ticket = Json::parse(res->body)["data"]["SessionTicket"].get<std::string>();
        // The account comes from the store, not from the reply; 0 means that the store does not
        // know the ticket.
        return {ticket, store->AccountForTicket(ticket).value_or(0)};
    }
    /// The script's function result, or the error reply.
    Json Script(const Session& s, const std::string& name, const Json& args) {
        auto res = Post("/Client/ExecuteCloudScript", Json{{"FunctionName", name}, {"FunctionParameter", args}}.dump(),
                        s.ticket);
        // No answer and an error status both come back as a plain object without "success", so
        // callers can read that field with a default of their choosing.
        if (!res) return Json{{"status", 0}};
        auto body = Json::parse(res->body, nullptr, false);
        if (res->status != 200 || body.is_discarded()) return Json{{"status", res->status}, {"body", res->body}};
        return body["data"]["FunctionResult"];
    }
    void PlayLevel(const Session& s, int level) {
        const Json event = {{"eventId", "level" + std::to_string(level) + "-completion"}};
        Script(s, "levelStarted", event);
        // The completion is paid only after the minimum time since the start, so the clock has to
        // move between the two calls.
        now += tables.minLevelSeconds;
        Script(s, "addTavro", event);
    }
    /// Balances are exactly what their bookings say.
    void ExpectLedger(std::int64_t account) {
        SCOPED_TRACE("ledger of account " + std::to_string(account));
        EXPECT_EQ(store->TavroMicro(account),
                  store->Booked(account, "level") - store->Booked(account, "tavro") - store->Booked(account, "fee"));
        EXPECT_EQ(store->Points(account), store->Booked(account, "link") + store->Booked(account, "wheel") +
                                              store->Booked(account, "item") - store->Booked(account, "sats"));
    }

    // The server's threads read the clock, the store and the folder: declared first, they outlive it.
    testing_support::TempFolder folder;
    // Atomic because the test moves the clock while the server's threads may be reading it.
    std::atomic<std::int64_t> now{1'798'000'000};
    platform::backend::Tables tables;
    std::unique_ptr<platform::backend::BackendStore> store;
    std::unique_ptr<platform::backend::BackendServer> server;
    int port = 0;
};

TEST_F(BackendAttack, ForgedForeignAndMissingTicketsOpenNothing) {
    Start();
    const auto me = Login("device-me");
    // One played level gives the account 5 tokens, so there is something to steal.
    PlayLevel(me, 1);
    // A ticket of another server's database, a made-up one, a truncated real one, none at all.
    platform::backend::BackendStore other(folder.path() + "/other.sqlite");
    // The device and secret are the same as above, but the ticket was issued by another database,
    // so matching credentials must not make it valid here.
    const auto foreign = other.LoginWithCustomId("device-me", kSecret, true).ticket;
    const Json steal = {{"FunctionName", "withdrawTavro"},
                        {"FunctionParameter", {{"requestId", "steal"}, {"amountInTavro", 5}, {"address", "0xthief"}}}};
    for (const std::string& ticket : {foreign, std::string(64, 'a'), me.ticket.substr(0, 63), std::string()}) {
        auto res = Post("/Client/ExecuteCloudScript", steal.dump(), ticket);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401);
    }
    // The 5 tokens are still there, counted in millionths.
    EXPECT_EQ(store->TavroMicro(me.account), 5'000'000);
    ExpectLedger(me.account);
}

TEST_F(BackendAttack, MadeUpEventsLinksAndAmountsMintNothing) {
    Start();
    const auto me = Login("device-me");
    for (int i = 0; i < 40; ++i) {
        const Json event = {{"eventId", "level" + std::to_string(100 + i) + "-completion"}, {"score", 1000}};
        // The start is sent as well, so the refusal below is not for a missing one.
        Script(me, "levelStarted", event);
        now += 60;
        // The default of true makes the check strict: a reply without "success", such as an HTTP
        // error, fails it, so the script itself has to say no.
        EXPECT_FALSE(Script(me, "addTavro", event).value("success", true));
        EXPECT_FALSE(Script(me, "addPoint", {{"reason", "link"}, {"link", "https://x.test/" + std::to_string(i)},
                                             {"amount", 10}})
                         .value("success", true));
    }
    // Client-chosen amounts: a score, a point amount, a fee, a coin conversion.
    Script(me, "addTavro", {{"eventId", "level1-completion"}, {"score", 1'000'000}});  // no start yet
    Script(me, "addPoint", {{"amount", 5000}});
    Script(me, "addPoint", {{"reason", "coins"}, {"amount", 5000}});
    // A negative fee taken at face value would add to the balance: 0 - (-1000) is 1000. The
    // balance checks below show that it does not.
    Script(me, "subtractTavroForTournament", {{"amount", -1000}, {"leaderBoard", "PlayerScore"}});
    EXPECT_EQ(store->TavroMicro(me.account), 0);
    EXPECT_EQ(store->Points(me.account), 0);
    // A level too fast, then played: 5 tokens once, whatever the replays.
    Script(me, "levelStarted", {{"eventId", "level2-completion"}});
    // The clock has not moved since the start, so no time has been played.
    EXPECT_EQ(Script(me, "addTavro", {{"eventId", "level2-completion"}})["data"], "level finished too soon");
    // The level is not started again: the early attempt must leave the start usable.
    now += tables.minLevelSeconds;
    // Five completions pay 5,000,000 once, not 25,000,000, and the score sent along changes
    // nothing.
    for (int i = 0; i < 5; ++i) Script(me, "addTavro", {{"eventId", "level2-completion"}, {"score", 99}});
    for (int i = 0; i < 5; ++i) Script(me, "addPoint", {{"reason", "link"}, {"link", tables.followLinks[0]}});
    EXPECT_EQ(store->TavroMicro(me.account), 5'000'000);
    EXPECT_EQ(store->Points(me.account), tables.linkRewardPoints);
    ExpectLedger(me.account);
}

TEST_F(BackendAttack, RacingAndReplayedWithdrawalsNeverOverdraw) {
    Start();  // eight racers from one address, within its share
    const auto me = Login("device-me");
    for (int level = 1; level <= 3; ++level) PlayLevel(me, level);  // 15 tokens
    ASSERT_EQ(store->TavroMicro(me.account), 15'000'000);
    std::atomic<int> booked{0};
    std::vector<std::thread> racers;
    // Eight threads with five ids each ask for 40 times 0.5, or 20 tokens, from a balance of 15,
    // so ten requests have to be refused whatever the order.
    for (int t = 0; t < 8; ++t) {
        racers.emplace_back([&, t] {
            for (int i = 0; i < 5; ++i) {
                // Each id twice: the replay is acknowledged with the first booking, never booked again.
                const Json args = {{"requestId", "r" + std::to_string(t) + "-" + std::to_string(i)},
                                   {"amountInTavro", 0.5}, {"address", "0xme"}};
                const auto first = Script(me, "withdrawTavro", args);
                const auto again = Script(me, "withdrawTavro", args);
                if (first.value("success", false)) {
                    ++booked;
                    // A replay of a booked id reports the booked amount, 0.5 tokens, rather than
                    // an error, so a client that lost the first answer can ask again.
                    EXPECT_EQ(again.value("amountMicro", Json()), 500'000) << again.dump();
                }
            }
        });
    }
    // The balance is read only after the threads have ended, when no booking is still under way.
    for (auto& r : racers) r.join();
    EXPECT_EQ(booked.load(), 30) << "exactly what 15 tokens cover, in halves";
    EXPECT_EQ(store->TavroMicro(me.account), 0);
    ExpectLedger(me.account);
}

TEST_F(BackendAttack, BrokenBodiesGetAClearRefusal) {
    Start();
    const auto me = Login("device-me");
    struct Case {
        const char* name;
        std::string path, body;
        int status;
        const char* message;  ///< part of the error message, or ""
    };
    // The two PlayerScore rows differ only in value: the huge one is refused for its size with
    // 400, while 10 is within bounds and gets as far as the enrolment check, which answers 403.
    const Case cases[] = {
        {"login without CreateAccount", "/Client/LoginWithCustomID",
         Json{{"CustomId", "d"}, {"InstallSecret", kSecret}}.dump(), 400, "CreateAccount is required"},
        {"login with a number as id", "/Client/LoginWithCustomID",
         Json{{"CustomId", 5}, {"InstallSecret", kSecret}, {"CreateAccount", true}}.dump(), 400, "CustomId"},
        {"not JSON", "/Client/ExecuteCloudScript", "{oops", 400, "not a JSON object"},
        {"an array", "/Client/ExecuteCloudScript", "[1,2]", 400, "not a JSON object"},
        {"deep nesting", "/Client/ExecuteCloudScript", std::string(20000, '[') + std::string(20000, ']'), 400, ""},
        {"oversize", "/Client/ExecuteCloudScript", "{\"x\":\"" + std::string(100 * 1024, 'a') + "\"}", 413, ""},
        {"no function name", "/Client/ExecuteCloudScript", "{}", 400, "FunctionName is required"},
        {"arguments of the wrong kind", "/Client/ExecuteCloudScript",
         Json{{"FunctionName", "addPoint"}, {"FunctionParameter", {{"reason", 3}}}}.dump(), 400, "addPoint"},
        {"statistics missing", "/Client/UpdatePlayerStatistics", "{}", 400, "Statistics is required"},
        {"statistics not enrolled", "/Client/UpdatePlayerStatistics",
         Json{{"Statistics", {{{"StatisticName", "PlayerScore"}, {"Value", INT64_MAX}}}}}.dump(), 400, "bounds"},
        {"a statistic not enrolled in", "/Client/UpdatePlayerStatistics",
         Json{{"Statistics", {{{"StatisticName", "PlayerScore"}, {"Value", 10}}}}}.dump(), 403, "not enrolled"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A valid ticket goes with every case, so the refusal is about the body and not about who
        // sent it.
        auto res = Post(c.path, c.body, me.ticket);
        // An answer must come at all: a server that fell over on the deep nesting would give none.
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status) << res->body;
        if (*c.message) {
            EXPECT_NE(res->body.find(c.message), std::string::npos) << res->body;
        }
    }
    // The refused statistics must not have left a row behind.
    EXPECT_TRUE(store->Leaderboard("PlayerScore", 0, 10).empty());
    ExpectLedger(me.account);
}

TEST_F(BackendAttack, OnlyRegisteredRedirectsGetACode) {
    Start();
    httplib::Client client("127.0.0.1", port);
    // An S256 challenge is a 32-byte hash in base64url without padding, which is 43 characters.
    const std::string challenge(43, 'c');
    // The last address is the registered one with a suffix, so a comparison by prefix would let it
    // through.
    for (const auto& [redirect, status] : {std::pair<std::string, int>{"vantrel://zbd-login", 302},
                                           {"https://evil.test/steal", 400}, {"vantrel://zbd-login.evil", 400}}) {
        SCOPED_TRACE(redirect);
        // The address holds characters with a meaning in a query, so it is encoded. The client
        // does not follow redirects unless told to, so the 302 itself can be checked.
        auto res = client.Get(("/v0/oauth2/authorize?response_type=code&code_challenge_method=S256&state=s&client_id=" +
                               tables.paymentClientId + "&code_challenge=" + challenge +
                               "&redirect_uri=" + httplib::detail::encode_query_param(redirect))
                                  .c_str());
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, status);
        if (status == 302) {
            // Searching backwards from position 0 tests only the beginning, so this asks whether
            // Location starts with the address and a code.
            EXPECT_EQ(res->get_header_value("Location").rfind(redirect + "?code=", 0), 0u);
        }
    }
}

TEST_F(BackendAttack, LoginsAreLimitedAndOldSessionsPruned) {
    platform::backend::Tables t;
    t.loginsPerAccount = 20;
    t.accountsPerAddress = 3;
    // The limit per address is set far above the 40 tries, so the limit per account is the one
    // that is met.
    t.loginsPerAddress = 1000;
    Start(t);
    int refused = 0;
    for (int i = 0; i < 40; ++i) {
        auto res = Post("/Client/LoginWithCustomID",
                        Json{{"CustomId", "device-me"}, {"InstallSecret", kSecret}, {"CreateAccount", true}}.dump());
        ASSERT_TRUE(res);
        // Of 40 tries 20 are let in, which leaves 20 refusals.
        if (res->status == 429) ++refused;
    }
    EXPECT_EQ(refused, 20) << "20 logins a minute per account";
    EXPECT_LE(store->SessionCount(), t.maxSessionsPerAccount) << "older sessions end";
    int created = 0;
    // Six new devices ask, but the address may create three accounts and device-me was the first.
    for (int i = 0; i < 6; ++i) {
        auto res = Post("/Client/LoginWithCustomID", Json{{"CustomId", "bot-" + std::to_string(i)},
                                                          {"InstallSecret", kSecret}, {"CreateAccount", true}}
                                                         .dump());
        if (res && res->status == 200) ++created;
    }
    EXPECT_EQ(created, 2) << "one account above, then two more from this address within the window";
    now += 25 * 3600;  // every session is now expired; the next login prunes them
    Login("device-me");
    EXPECT_EQ(store->SessionCount(), 1);
}

/// A raw connection that sends its request a byte at a time.
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(static_cast<std::uint16_t>(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        ::close(fd);
        // The socket is closed before -1 is returned, so a caller has nothing to clean up after a
        // failure.
        return -1;
    }
    // The open socket belongs to the caller, who has to close it.
    return fd;
}

TEST_F(BackendAttack, SlowClientsAreCutAtTheDeadlineAndCappedPerAddress) {
    platform::backend::Tables t;
    t.requestDeadlineSeconds = 1;
    // The cap lies above the 20 slow connections and the honest one, so the deadline is what cuts
    // them and not the cap.
    t.connectionsPerClient = 64;
    t.workers = 8;
    Start(t);
    // 20 clients trickle header bytes (more than the server's workers); each byte would reset a
    // read time-out, but not the whole-request deadline.
    std::atomic<int> cut{0};
    std::vector<std::thread> slow;
    for (int i = 0; i < 20; ++i) {
        slow.emplace_back([&] {
            const int fd = Connect(port);
            if (fd < 0) return;
            // The blank line that ends the headers is never sent, so the request stays unfinished
            // and each further byte only lengthens X-Slow.
            const std::string head = "POST /Client/LoginWithCustomID HTTP/1.1\r\nHost: x\r\nX-Slow: ";
            ::send(fd, head.data(), head.size(), MSG_NOSIGNAL);
            for (int k = 0; k < 100; ++k) {  // at most 5 s
                // MSG_NOSIGNAL turns a write to a closed connection into an error return; without
                // it the signal would end the whole test program. A first write after the close
                // can still succeed, so the loop goes on until one fails.
                if (::send(fd, "a", 1, MSG_NOSIGNAL) < 0) {
                    ++cut;
                    break;
                }
                std::this_thread::sleep_for(50ms);
            }
            ::close(fd);
        });
    }
    // Gives the slow connections time to occupy the workers before the honest login.
    std::this_thread::sleep_for(200ms);
    const auto asked = std::chrono::steady_clock::now();
    const auto me = Login("device-honest");
    const auto waited = std::chrono::steady_clock::now() - asked;
    EXPECT_GT(me.account, 0) << "an honest client is answered while slow ones trickle";
    // The slow clients trickle for about 5 s if nobody cuts them, so an answer within 4 s did not
    // simply wait for them to give up.
    EXPECT_LT(waited, 4s);
    for (auto& s : slow) s.join();
    EXPECT_EQ(cut.load(), 20) << "every trickling connection is closed at its deadline";
}

TEST_F(BackendAttack, OneAddressHoldsOnlyItsShareOfConnections) {
    platform::backend::Tables t;
    t.connectionsPerClient = 3;
    t.requestDeadlineSeconds = 2;
    Start(t);
    std::vector<int> idle;
    for (int i = 0; i < 3; ++i) idle.push_back(Connect(port));
    // The wait is far below the 2 s deadline, so the three still hold their places when the fourth
    // arrives.
    std::this_thread::sleep_for(200ms);  // the three are being served (waiting for their request)
    const int extra = Connect(port);
    // If the server stays silent, recv gives up after 3 s and the test fails instead of hanging.
    timeval wait{3, 0};
    ::setsockopt(extra, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    char reply[256] = {};
    // One byte less than the zeroed buffer is read, so the reply always ends in a null.
    const auto n = ::recv(extra, reply, sizeof reply - 1, 0);
    EXPECT_GT(n, 0);
    // The extra connection has sent nothing, so the refusal is for the connection itself and not
    // for a request.
    EXPECT_NE(std::string(reply).find(" 429 "), std::string::npos) << reply;
    ::close(extra);
    for (int fd : idle) ::close(fd);
}

}  // namespace
