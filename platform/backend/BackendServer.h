#pragma once
#include <memory>
#include <string>
#include <thread>

#include "platform/backend/BackendStore.h"

namespace httplib {
class Server;
}

namespace platform::backend {

class GuardedHttp;

/// The backend's HTTP+JSON face over a store. Routes (POST, JSON bodies):
///   /Client/LoginWithCustomID      {"CustomId", "InstallSecret", "CreateAccount"}
///   /Client/GetAccountInfo         {}
///   /Client/UpdateUserTitleDisplayName {"DisplayName"}
///   /Client/UpdatePlayerStatistics {"Statistics": [{"StatisticName", "Value"}]}
///   /Client/ExecuteCloudScript     {"FunctionName", "FunctionParameter", "GeneratePlayStreamEvent"}
///   /Client/UpdateUserData         {"Data": {"GamerTag", "Email"}}
///   /Client/GetUserInventory       {} -> {"Inventory": [{"ItemId"}], "VirtualCurrency": {"PT"}}
///   /Client/GetLeaderboard         {"StatisticName", "StartPosition", "MaxResultsCount"}
///   /Client/GetLeaderboardAroundPlayer {"StatisticName", "MaxResultsCount"}
///     both answer {"Leaderboard": [{"PlayFabId", "DisplayName", "StatValue", "Position"}], "NextReset": Unix s}
/// and, without a session, GET /v0/oauth2/authorize (the payment service's browser login) and GET /api/ip, the time service: {"datetime": ISO 8601 in UTC} of the server's clock.
/// Every route but the login needs the session ticket in the "X-Authorization" header. Replies are
/// {"code": 200, "data": {...}} or an error status with {"code", "error", "errorMessage"}.
class BackendServer {
public:
    explicit BackendServer(BackendStore& store);
    ~BackendServer();
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;

    /// Binds to host:port (0 picks a free port) and serves on a thread of its own; returns the port,
    /// or -1 when it cannot bind.
    int Start(const std::string& host = "127.0.0.1", int port = 0);
    void Stop();

private:
    void Routes();

    BackendStore& store;
    std::unique_ptr<GuardedHttp> http;
    std::thread worker;
};

}  // namespace platform::backend
