#include "platform/backend/BackendServer.h"

#include <chrono>
#include <ctime>

#include <httplib.h>

namespace platform::backend {

namespace {

void Reply(httplib::Response& res, int status, const Json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}

void Fail(httplib::Response& res, int status, const std::string& error, const std::string& message) {
    Reply(res, status, Json{{"code", status}, {"error", error}, {"errorMessage", message}});
}

void Ok(httplib::Response& res, Json data) { Reply(res, 200, Json{{"code", 200}, {"data", std::move(data)}}); }

/// The body as a JSON object, or nullopt (with the error reply written).
std::optional<Json> Body(const httplib::Request& req, httplib::Response& res) {
    Json body = Json::parse(req.body, nullptr, false);
    if (body.is_discarded() || !body.is_object()) {
        Fail(res, 400, "InvalidRequest", "the body is not a JSON object");
        return std::nullopt;
    }
    return body;
}

}  // namespace

BackendServer::BackendServer(BackendStore& storeIn) : store(storeIn), http(std::make_unique<httplib::Server>()) {
    Routes();
}

BackendServer::~BackendServer() { Stop(); }

void BackendServer::Routes() {
    http->set_payload_max_length(64 * 1024);
    // Short keep-alive, so a stop is not held up by an idle client connection.
    http->set_keep_alive_timeout(1);
    http->Post("/Client/LoginWithCustomID", [this](const httplib::Request& req, httplib::Response& res) {
        auto body = Body(req, res);
        if (!body) return;
        const auto id = body->value("CustomId", Json()).is_string() ? (*body)["CustomId"].get<std::string>() : "";
        const auto secret =
            body->value("InstallSecret", Json()).is_string() ? (*body)["InstallSecret"].get<std::string>() : "";
        const bool create = body->value("CreateAccount", Json(false)).is_boolean() && (*body)["CreateAccount"].get<bool>();
        const auto login = store.LoginWithCustomId(id, secret, create);
        if (!login.ok) {
            const int status = login.error == "InvalidCredentials" ? 403 : login.error == "InternalError" ? 500 : 400;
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
        gmtime_r(&t, &tm);
        char buf[32];
        std::strftime(buf, sizeof buf, "%Y-%m-%dT%H:%M:%SZ", &tm);
        Reply(res, 200, Json{{"datetime", buf}});
    });
    // The payment service's browser login (the page a browser would show). It answers with the
    // redirect that carries the one-time code and the caller's state back to the game.
    http->Get("/v0/oauth2/authorize", [this](const httplib::Request& req, httplib::Response& res) {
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
                   if (!store.UpdateStatistics(account, body.value("Statistics", Json()))) {
                       Fail(res, 400, "InvalidParams", "malformed statistics");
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
                   const Json data = body.value("Data", Json::object());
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
                   const auto name = body.value("FunctionName", Json()).is_string() ? body["FunctionName"].get<std::string>() : "";
                   std::string error;
                   const auto result = store.RunScript(account, name, body.value("FunctionParameter", Json()), error);
                   if (!result) {
                       Fail(res, 400, error, "cloud script refused");
                       return;
                   }
                   Ok(res, {{"FunctionName", name}, {"FunctionResult", *result}});
               }));
}

int BackendServer::Start(const std::string& host, int port) {
    const int bound = port == 0 ? http->bind_to_any_port(host) : (http->bind_to_port(host, port) ? port : -1);
    if (bound < 0) return -1;
    worker = std::thread([this] { http->listen_after_bind(); });
    for (int i = 0; i < 5000 && !http->is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return bound;
}

void BackendServer::Stop() {
    if (http) http->stop();
    if (worker.joinable()) worker.join();
}

}  // namespace platform::backend
