/*
 * Turns HTTP requests into calls on the BackendStore and its answers into JSON replies. Start
 * binds the port and runs the listener on its own thread; each accepted connection goes through
 * GuardedHttp, which counts it against its peer address and serves one request. Login, clock and
 * payment authorization need no session; the other routes share a wrapper that resolves the ticket
 * to an account and parses the body before the handler runs. The store is held by reference and
 * must outlive the server, because worker threads call into it until Stop has returned.
 */
#include "platform/backend/BackendServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>
#include <arpa/inet.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <map>
#include <mutex>

#include <httplib.h>

namespace platform::backend {

namespace {

using SteadyClock = std::chrono::steady_clock;

// Gives the numeric address without the port, so that connections from one host share one key in
// GuardedHttp. The text is empty when getpeername fails or the family is neither IPv4 nor IPv6.
std::string PeerAddress(int sock) {
    sockaddr_storage addr{};
    socklen_t len = sizeof addr;
    if (getpeername(sock, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return "";
    char text[INET6_ADDRSTRLEN] = {};
    if (addr.ss_family == AF_INET)
        inet_ntop(AF_INET, &reinterpret_cast<sockaddr_in*>(&addr)->sin_addr, text, sizeof text);
    else if (addr.ss_family == AF_INET6)
        inet_ntop(AF_INET6, &reinterpret_cast<sockaddr_in6*>(&addr)->sin6_addr, text, sizeof text);
    return text;
}

/// A connection whose whole request must arrive before one deadline: a client that trickles bytes
/// does not win more time with each one.
class DeadlineStream : public httplib::Stream {
public:
    DeadlineStream(int sock, SteadyClock::time_point deadline) : sock(sock), deadline(deadline) {}
    bool is_readable() const override { return Wait(POLLIN, deadline); }
    // A write gets up to five seconds of its own instead of the request deadline, so the reply can
    // still go out when the request arrived only just in time.
    bool is_writable() const override { return Wait(POLLOUT, SteadyClock::now() + std::chrono::seconds(5)); }
    ssize_t read(char* ptr, size_t size) override {
        // A timeout reads as -1, while recv's own 0 still tells httplib that the peer has closed.
        if (!Wait(POLLIN, deadline)) return -1;
        return ::recv(sock, ptr, size, 0);
    }
    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        // With MSG_NOSIGNAL a write to a closed peer returns an error; without it the SIGPIPE
        // would by default end the whole process.
        return ::send(sock, ptr, size, MSG_NOSIGNAL);
    }
    // httplib copies this address into req.remote_addr, which the login route hands to the store
    // for its rate limits.
    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        ip = PeerAddress(sock);
        port = 0;
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        ip.clear();
        port = 0;
    }
    socket_t socket() const override { return sock; }

private:
    // Waits until the socket is ready or the time is up. With 1500 ms left, poll sleeps for at
    // most 1500 ms. At 0 or less it is not called at all, since a negative timeout would make it
    // wait forever.
    bool Wait(short events, SteadyClock::time_point until) const {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - SteadyClock::now()).count();
        if (left <= 0) return false;
        pollfd p{sock, events, 0};
        // A hang-up counts as ready, so the read that follows can report the end of the stream
        // instead of a timeout.
        return ::poll(&p, 1, static_cast<int>(left)) > 0 && (p.revents & (events | POLLHUP)) != 0;
    }

    int sock;
    SteadyClock::time_point deadline;
};

}  // namespace

/// httplib's server with two guards of its own on every connection: one request per connection
/// under a whole-request deadline, and a cap on the connections one client address holds at once,
/// so slow or greedy clients cannot hold every worker.
class GuardedHttp : public httplib::Server {
public:
    GuardedHttp(int workers, int deadlineSeconds, int perClient) : deadlineSeconds(deadlineSeconds), perClient(perClient) {
        // httplib calls this factory when it starts to listen and deletes the pool itself, hence
        // the plain new. A configured count of 0 or less still gives one worker.
        new_task_queue = [workers] { return new httplib::ThreadPool(static_cast<std::size_t>(std::max(1, workers))); };
    }

private:
    // Runs on a pool worker and owns the socket from here on: the served and the refused
    // connection both end in the shutdown and close at the bottom.
    bool process_and_close_socket(socket_t sock) override {
        const std::string peer = PeerAddress(sock);
        bool admitted = false;
        {
            // The lock covers only the counter, not the request, so connections are served in
            // parallel. A new peer starts at 0; with perClient 4 and four connections in progress,
            // the fifth is refused.
            std::lock_guard guard(lock);
            if (open[peer] < perClient) {
                ++open[peer];
                admitted = true;
            }
        }
        bool ok = false;
        if (admitted) {
            DeadlineStream stream(sock, SteadyClock::now() + std::chrono::seconds(deadlineSeconds));
            bool closed = false;
            // The true tells httplib to close after this request, so the client has to open a new
            // connection, and be counted again, for the next one.
            ok = process_request(stream, true, closed, [](httplib::Request&) {});
            std::lock_guard guard(lock);
            // The entry goes with the peer's last connection, so the map does not grow with every
            // address that ever called.
            if (--open[peer] <= 0) open.erase(peer);
        } else {
            // No request has been read at this point, so there is no httplib Response to fill and
            // the reply is put together by hand. Content-Length must be the byte size of the body
            // for the client to know where it ends.
            const std::string body = Json{{"code", 429}, {"error", "TooManyConnections"},
                                          {"errorMessage", "too many connections at once"}}.dump();
            const std::string busy = "HTTP/1.1 429 Too Many Requests\r\nContent-Type: application/json\r\n"
                                     "Connection: close\r\nContent-Length: " + std::to_string(body.size()) +
                                     "\r\n\r\n" + body;
            ::send(sock, busy.data(), busy.size(), MSG_NOSIGNAL);
        }
        ::shutdown(sock, SHUT_RDWR);
        ::close(sock);
        return ok;
    }

    int deadlineSeconds;
    int perClient;
    std::mutex lock;
    // Connections in progress by peer address; read and changed only under lock.
    std::map<std::string, int> open;
};

namespace {

void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

// The status goes out twice, on the HTTP status line and as "code" in the body, so a client that
// looks only at the JSON sees it too.
void Fail(httplib::Response& res, int status, const std::string& error, const std::string& message) {
    Reply(res, status, Json{{"code", status}, {"error", error}, {"errorMessage", message}});
}

void Ok(httplib::Response& res, Json data) { Reply(res, 200, Json{{"code", 200}, {"data", std::move(data)}}); }

/// The body as a JSON object, or nullopt (with the error reply written).
std::optional<Json> Body(const httplib::Request& req, httplib::Response& res) {
    // With exceptions switched off, malformed text gives a discarded value. An empty body is
    // malformed as well, so a caller without arguments must send {}. Arrays and bare values are
    // refused too, which lets the handlers look up keys without a further check.
    Json body = Json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Fail(res, 400, "InvalidRequest", "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

}  // namespace

BackendServer::BackendServer(BackendStore& storeIn)
    : store(storeIn),
      http(std::make_unique<GuardedHttp>(storeIn.table().workers, storeIn.table().requestDeadlineSeconds,
                                         storeIn.table().connectionsPerClient)) {
    // The routes must be in place before Start, because httplib reads its handler tables without a
    // lock while it serves.
    Routes();
}

// A std::thread that is still joinable when destroyed terminates the process, so the listener has
// to be stopped and joined first.
BackendServer::~BackendServer() { Stop(); }

void BackendServer::Routes() {
    // httplib itself refuses a body above 65536 bytes, so no handler gets to parse it.
    http->set_payload_max_length(64 * 1024);
    // Short keep-alive, so a stop is not held up by an idle client connection.
    http->set_keep_alive_timeout(1);
    // A handler that throws answers 500 with a message, never an empty body.
    http->set_exception_handler([](const httplib::Request&, httplib::Response& res, std::exception_ptr) {
        Fail(res, 500, "InternalError", "the request could not be handled");
    });
    http->Post("/Client/LoginWithCustomID", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = Body(req, res);
        if (!body) return;
        // Pairs each key with the Json member function that tests its type, called through the
        // pointer in the loop. A CreateAccount sent as the text "true" fails is_boolean and gets a
        // 400, so the typed get calls after the loop cannot throw.
        for (const auto& [key, isKind] : {std::pair<const char*, bool (Json::*)() const noexcept>{"CustomId", &Json::is_string},
                                          {"InstallSecret", &Json::is_string},
                                          {"CreateAccount", &Json::is_boolean}}) {
            if (!body->contains(key) || !((*body)[key].*isKind)()) {
                Fail(res, 400, "InvalidParams", std::string(key) + " is required");
                return;
            }
        }
        const auto login = store.LoginWithCustomId((*body)["CustomId"].get<std::string>(),
                                                   (*body)["InstallSecret"].get<std::string>(),
                                                   (*body)["CreateAccount"].get<bool>(), req.remote_addr);
        if (!login.ok) {
            // Errors without a status of their own here, such as InvalidRequest and
            // AccountNotFound, are answered with 400.
            const int status = login.error == "InvalidCredentials"  ? 403
                               : login.error == "TooManyRequests" ? 429
                               : login.error == "InternalError"   ? 500
                                                                  : 400;
            Fail(res, status, login.error, "login refused");
            return;
        }
        Json info = {{"UserVirtualCurrency", {{"PT", login.pt}, {"SR", login.sr}}},
                     {"PlayerProfile", {{"DisplayName", login.displayName ? Json(*login.displayName) : Json(nullptr)}}}};
        Ok(res, {{"SessionTicket", login.ticket}, {"PlayFabId", login.playerId}, {"NewlyCreated", login.newlyCreated},
                 {"InfoResultPayload", info}});
    });
    // The time service: the server's own clock, so every screen that counts days agrees with it.
    http->Get("/api/ip", [this](const httplib::Request&, httplib::Response& res) {
        const std::time_t t = static_cast<std::time_t>(store.Now());
        std::tm tm{};
        // gmtime_r fills a local tm; gmtime would share one static buffer among the worker
        // threads.
        gmtime_r(&t, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
        // This reply goes out bare, without the code and data wrapper that Ok adds.
        Reply(res, 200, Json{{"datetime", buf}});
    });
    // The payment service's browser login (the page a browser would show). It answers with the
    // redirect that carries the one-time code and the caller's state back to the game.
    http->Get("/v0/oauth2/authorize", [this](const httplib::Request& req, httplib::Response& res) {
        // An absent parameter reads as an empty string, so the checks that follow treat missing
        // and empty alike.
        const auto param = [&](const char* key) { return req.has_param(key) ? req.get_param_value(key) : std::string(); };
        if (param("response_type") != "code" || param("code_challenge_method") != "S256" || param("state").empty()) {
            Fail(res, 400, "invalid_request", "unsupported authorization request");
            return;
        }
        const auto code = store.AuthorizePayment(param("client_id"), param("redirect_uri"), param("code_challenge"));
        if (!code) {
            Fail(res, 400, "invalid_request", "unknown client, redirect or challenge");
            return;
        }
        // The redirect can be used as it stands because AuthorizePayment has matched it against
        // the registered list, and the code is plain hex. The state is the caller's own text and
        // must be encoded, or an & in it would begin a new parameter.
        const std::string target = param("redirect_uri") + "?code=" + *code + "&state=" +
                                   httplib::detail::encode_query_param(param("state"));
        res.set_redirect(target);
    });
    // Everything else belongs to a session.
    auto authed = [this](auto handler) {
        return [this, handler](const httplib::Request& req, httplib::Response& res) {
            const auto account = store.AccountForTicket(req.get_header_value("X-Authorization"));
            if (!account) {
                Fail(res, 401, "NotAuthenticated", "a valid session ticket is required");
                return;
            }
            auto body = Body(req, res);
            if (!body) return;
            handler(*account, *body, res);
        };
    };
    http->Post("/Client/GetAccountInfo", authed([this](std::int64_t account, const Json&, httplib::Response& res) {
                   // The fallbacks serve the empty object that AccountInfo returns for an account
                   // without a row: an empty PlayFabId and a null name.
                   const auto info = store.AccountInfo(account);
                   Ok(res, {{"AccountInfo", {{"PlayFabId", info.value("PlayFabId", "")},
                                             {"TitleInfo", {{"DisplayName", info.value("TitleDisplayName", Json())}}}}}});
               }));
    http->Post("/Client/UpdateUserTitleDisplayName",
               authed([this](std::int64_t account, const Json& body, httplib::Response& res) {
                   if (!body.contains("DisplayName") || !body["DisplayName"].is_string()) {
                       Fail(res, 400, "InvalidParams", "DisplayName is required");
                       return;
                   }
                   const auto name = body["DisplayName"].get<std::string>();
                   switch (store.SetDisplayName(account, name)) {
                   case BackendStore::NameResult::Ok: Ok(res, {{"DisplayName", name}}); break;
                   case BackendStore::NameResult::Taken: Fail(res, 409, "NameNotAvailable", "name taken"); break;
                   case BackendStore::NameResult::Invalid: Fail(res, 400, "InvalidParams", "name not allowed"); break;
                   }
               }));
    http->Post("/Client/UpdatePlayerStatistics",
               authed([this](std::int64_t account, const Json& body, httplib::Response& res) {
                   if (!body.contains("Statistics")) {
                       Fail(res, 400, "InvalidParams", "Statistics is required");
                       return;
                   }
                   const auto refused = store.UpdateStatistics(account, body["Statistics"]);
                   if (!refused.empty()) {
                       // The status depends on the wording of the store's message: a text that
                       // starts with "not enrolled" gives 403, the other refusals 400. Changing
                       // that text in UpdateStatistics changes the status here.
                       Fail(res, refused.starts_with("not enrolled") ? 403 : 400, "InvalidParams", refused);
                       return;
                   }
                   Ok(res, Json::object());
               }));
    // Boards: the statistic's current period, with the time of its next reset for tournaments.
    auto board = [this](bool aroundPlayer) {
        return [this, aroundPlayer](std::int64_t account, const Json& body, httplib::Response& res) {
            if (!body.contains("StatisticName") || !body["StatisticName"].is_string()) {
                Fail(res, 400, "InvalidParams", "StatisticName is required");
                return;
            }
            const auto name = body["StatisticName"].get<std::string>();
            // A missing or non-integer value takes the fallback instead of failing the request:
            // MaxResultsCount sent as the text "20" asks for 10 rows of the full board, or 1
            // around the player.
            const auto number = [&](const char* key, std::int64_t fallback) {
                return body.contains(key) && body[key].is_number_integer() ? body[key].get<std::int64_t>() : fallback;
            };
            Json data = {{"Leaderboard", aroundPlayer ? store.LeaderboardAroundPlayer(account, name, number("MaxResultsCount", 1))
                                                      : store.Leaderboard(name, number("StartPosition", 0),
                                                                          number("MaxResultsCount", 10))}};
            if (const auto reset = store.NextReset(name)) data["NextReset"] = reset;
            Ok(res, std::move(data));
        };
    };
    http->Post("/Client/GetUserInventory", authed([this](std::int64_t account, const Json&, httplib::Response& res) {
                   Ok(res, store.Inventory(account));
               }));
    http->Post("/Client/GetLeaderboard", authed(board(false)));
    http->Post("/Client/GetLeaderboardAroundPlayer", authed(board(true)));
    http->Post("/Client/UpdateUserData", authed([this](std::int64_t account, const Json& body, httplib::Response& res) {
                   // A missing Data becomes null and ends in the 400. The is_string tests must
                   // stand before SetUserRecord in the && chain, because converting another JSON
                   // type to a string would throw.
                   const Json data = body.contains("Data") ? body["Data"] : Json();
                   const bool ok = data.is_object() && data.value("GamerTag", Json()).is_string() &&
                                   data.value("Email", Json()).is_string() &&
                                   store.SetUserRecord(account, data["GamerTag"], data["Email"]);
                   if (!ok) {
                       Fail(res, 400, "InvalidParams", "malformed user record");
                       return;
                   }
                   Ok(res, Json::object());
               }));
    http->Post("/Client/ExecuteCloudScript",
               authed([this](std::int64_t account, const Json& body, httplib::Response& res) {
                   if (!body.contains("FunctionName") || !body["FunctionName"].is_string()) {
                       Fail(res, 400, "InvalidParams", "FunctionName is required");
                       return;
                   }
                   const auto name = body["FunctionName"].get<std::string>();
                   std::string error;
                   // Only an unknown function or unusable arguments give a 400. A script that
                   // refuses, for want of balance say, still answers 200 and reports "success":
                   // false inside FunctionResult.
                   const auto result = store.RunScript(
                       account, name, body.contains("FunctionParameter") ? body["FunctionParameter"] : Json(), error);
                   if (!result) {
                       Fail(res, 400, error, error == "CloudScriptNotFound" ? "no cloud script " + name.substr(0, 64)
                                                                            : "malformed arguments of " + name.substr(0, 64));
                       return;
                   }
                   Ok(res, {{"FunctionName", name}, {"FunctionResult", *result}});
               }));
}

int BackendServer::Start(const std::string& host, int port) {
    // Binding runs on the caller's thread, so a port already taken shows up here as -1.
    // bind_to_any_port returns the chosen port, bind_to_port only a bool, which is brought into
    // the same form.
    const int bound = port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
    if (bound < 0) return -1;
    worker = std::thread([this] { http->listen_after_bind(); });
    // Gives the listener about five seconds, 5000 waits of a millisecond, to come up. The caller
    // can then connect at once, and a quick Stop meets a running server.
    for (int i = 0; i < 5000 && !http->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

// The stop has to come before the join, which would otherwise wait for a loop that nothing ends. A
// second call, such as the destructor's after an explicit Stop, finds no joinable thread and
// returns.
void BackendServer::Stop() {
    if (http) http->stop();
    if (worker.joinable()) worker.join();
}

}  // namespace platform::backend
