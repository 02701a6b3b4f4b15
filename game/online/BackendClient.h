#pragma once
#include <functional>
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class Object;
}

namespace game {

/// The game's side of the backend service: a custom-id login bound to this install's secret, then
/// calls that carry the session ticket. Every call is asynchronous; its handler runs on the main
/// thread at the start of a later frame. Neither the secret nor the ticket is ever logged.
class BackendClient {
public:
    using Json = nlohmann::json;
    using OnData = std::function<void(const Json& data)>;
    using OnError = std::function<void(const std::string& error)>;

    /// The one client of the run.
    static BackendClient& Instance();

    /// "VANTREL_BACKEND_URL" from the environment (scripts/run sets it), else the loopback default.
    static std::string DefaultBaseUrl();
    const std::string& baseUrl() const { return base; }
    void SetBaseUrl(std::string url) { base = std::move(url); }

    /// The install's secret: made once from a secure random source and kept in the preferences
    /// ("BackendInstallSecret"); a broken stored value is replaced, which makes a new account.
    static std::string InstallSecret();

    /// Logs in; on success keeps the ticket and hands over the reply's data (SessionTicket removed).
    void LoginWithCustomId(const std::string& customId, bool createAccount, const engine::Object* owner, OnData ok,
                           OnError fail);
    /// A call of a route that needs the session; without one the server refuses it.
    void Call(const std::string& route, Json body, const engine::Object* owner, OnData ok, OnError fail);
    /// Runs a cloud script; `ok` receives its function result.
    void ExecuteCloudScript(const std::string& name, Json args, bool playStreamEvent, const engine::Object* owner,
                            OnData ok, OnError fail);

    bool loggedIn() const { return !ticket.empty(); }
    /// Calls sent and not yet answered (their handlers not yet run or dropped).
    int inFlight() const { return pending; }
    /// Forgets the session (a new engine, a test).
    void Reset();

    float timeoutSeconds = 10.0f;

private:
    void Post(const std::string& route, const Json& body, bool withTicket, const engine::Object* owner, OnData ok,
              OnError fail);

    std::string base = DefaultBaseUrl();
    std::string ticket;
    int pending = 0;
};

}  // namespace game
