#pragma once
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

struct sqlite3;

namespace platform::backend {

using Json = nlohmann::json;

/// Unix seconds (UTC). The server runs on its own clock; tests pass one they can move.
using Clock = std::function<std::int64_t()>;
std::int64_t SystemSeconds();

/// The amounts of value the server books. The client reports events; these tables decide what they
/// are worth, so a changed client cannot choose its own credit.
/// One piece of the fortune wheel as the server pays it.
struct WheelPiece {
    std::string category;  ///< "Money" pays `amount` points; the other categories pay nothing here
    std::int64_t amount = 0;
    int chance = 0;        ///< cumulative threshold against a draw of 0..99
};

/// A token-paid tournament on one statistic; the statistic's values start afresh every period.
struct Tournament {
    enum class Reset { Day, Week, Month };
    std::string statistic;
    std::int64_t feeTavro = 0;
    Reset reset = Reset::Week;
};

struct Tables {
    double levelAwardTavro = 5.0;     ///< one level completion
    std::int64_t linkRewardPoints = 10;  ///< one visited link, once per account and link
    std::int64_t dailySatCap = 200;   ///< satoshis an account may withdraw per UTC day
    std::int64_t sessionSeconds = 24 * 3600;
    std::string paymentClientId = "vantrel-game";  ///< the game's client id at the payment service
    std::int64_t paymentCodeSeconds = 600;         ///< how long a browser login's code stays valid
    int wheelSpinsPerDay = 3;                      ///< free spins per account and UTC day
    std::int64_t referralPoints = 50;  ///< to the player who redeems a friend's code, once per account
    std::vector<Tournament> tournaments = {{"Daily", 10, Tournament::Reset::Day},
                                           {"PlayerScore", 10, Tournament::Reset::Week},
                                           {"Monthly", 500, Tournament::Reset::Month}};
    std::vector<WheelPiece> wheel = {{"Money", 5, 20},  {"Gold", 100, 35}, {"Money", 10, 50}, {"Gem1", 1, 60},
                                     {"Money", 20, 70}, {"Energy", 1, 85}, {"Money", 2, 95},  {"Life", 1, 100}};
};

/// Accounts, balances, statistics and the effects of the cloud scripts, kept in SQLite. Every change of a
/// balance runs in one transaction together with the record that makes it happen once. Thread-safe (the
/// HTTP server calls in from its worker threads).
class BackendStore {
public:
    explicit BackendStore(const std::string& path, Clock clock = SystemSeconds, Tables tables = {});
    ~BackendStore();
    BackendStore(const BackendStore&) = delete;
    BackendStore& operator=(const BackendStore&) = delete;

    /// False when the database could not be opened or set up (the reason is in `error()`).
    bool ok() const { return db != nullptr; }
    const std::string& error() const { return openError; }

    struct Login {
        bool ok = false;
        std::string error;  ///< "InvalidCredentials", "AccountNotFound", "InvalidRequest"
        std::string ticket;
        std::string playerId;
        bool newlyCreated = false;
        std::int64_t pt = 0;
        std::int64_t sr = 0;
        std::optional<std::string> displayName;
    };
    /// Custom-id login. The first login of an id creates the account (when `create`) and binds the
    /// install's secret to it; later logins must present the same secret.
    Login LoginWithCustomId(const std::string& customId, const std::string& secret, bool create);

    /// The account a session ticket belongs to; nullopt for an unknown or expired ticket.
    std::optional<std::int64_t> AccountForTicket(const std::string& ticket);

    /// {"PlayFabId", "TitleDisplayName" (null when unset)}.
    Json AccountInfo(std::int64_t account);

    enum class NameResult { Ok, Taken, Invalid };
    NameResult SetDisplayName(std::int64_t account, const std::string& name);

    /// Statistics as the client writes them ({"StatisticName", "Value"} entries). False on a bad entry.
    bool UpdateStatistics(std::int64_t account, const Json& statistics);
    std::optional<std::int64_t> Statistic(std::int64_t account, const std::string& name);

    /// Board rows of a statistic's current period, best first: {"PlayFabId", "DisplayName" (null when
    /// unset), "StatValue", "Position"}; `max` is clamped to 1..100.
    Json Leaderboard(const std::string& statistic, std::int64_t start, std::int64_t max);
    /// The rows around the account's own (its own row first when `max` is 1); empty without a value.
    Json LeaderboardAroundPlayer(std::int64_t account, const std::string& statistic, std::int64_t max);
    /// Unix seconds of the statistic's next reset, or 0 for a statistic that never resets.
    std::int64_t NextReset(const std::string& statistic) const;

    /// {"Inventory": [{"ItemId"}], "VirtualCurrency": {"PT"}}.
    Json Inventory(std::int64_t account);

    /// The payment service's browser login: a one-time code for a PKCE (S256) challenge, or nullopt
    /// for a wrong client id, redirect address or challenge.
    std::optional<std::string> AuthorizePayment(const std::string& clientId, const std::string& redirectUri,
                                                const std::string& challenge);
    /// The player's record at the realtime database stand-in (gamer tag and e-mail), by session only.
    bool SetUserRecord(std::int64_t account, const std::string& gamerTag, const std::string& email);
    std::optional<std::pair<std::string, std::string>> UserRecord(std::int64_t account);

    /// Runs a cloud script; returns its function result, or nullopt with `error` set when the script is
    /// unknown or its arguments are malformed.
    std::optional<Json> RunScript(std::int64_t account, const std::string& name, const Json& args,
                                  std::string& error);

    /// The server's clock, Unix seconds.
    std::int64_t Now() const { return clock(); }

    // Read-outs for tests and the operator.
    std::int64_t Points(std::int64_t account);
    std::int64_t Redeemed(std::int64_t account);
    double Tavro(std::int64_t account);

private:
    bool Setup();
    bool MigrateStatisticPeriods();
    bool Exec(const char* sql);
    Json Result(const std::string& type, bool success, Json data) const;
    std::string Today() const;
    void ResetDayIfPassed(std::int64_t account);
    std::optional<Json> RunScriptLocked(std::int64_t account, const std::string& name, const Json& args,
                                        std::string& error);

    Json AddPoint(std::int64_t account, const Json& args);
    Json AddTavro(std::int64_t account, const Json& args);
    Json WithdrawTavro(std::int64_t account, const Json& args);
    Json WithdrawSats(std::int64_t account, const Json& args, bool needsPaymentLogin);
    Json HasDayPassed(std::int64_t account);
    Json ExchangePaymentCode(std::int64_t account, const Json& args);
    Json SpinWheel(std::int64_t account);
    const Tournament* FindTournament(const Json& statistic) const;
    std::string PeriodKey(const std::string& statistic) const;
    bool Enrolled(std::int64_t account, const Tournament& t);
    Json IsEnrolled(const Json& args, std::int64_t account);
    Json PayTournamentFee(std::int64_t account, const Json& args);
    Json RedeemReferral(std::int64_t account, const Json& args);
    Json BoardRows(const std::string& statistic, std::int64_t start, std::int64_t max);
    Json PayWheel(std::int64_t account, const std::string& spinId);

    sqlite3* db = nullptr;
    std::string openError;
    Clock clock;
    Tables tables;
    std::mutex lock;
};

}  // namespace platform::backend
