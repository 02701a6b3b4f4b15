#pragma once
#include <cstdint>
#include <functional>
#include <map>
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
/// "level1-completion" .. "level<n>-completion": the completion events of levels 1..n.
std::vector<std::string> LevelEvents(int count);
/// A token amount in millionths as decimal text ("5", "0.5", "0.000001").
std::string MicroText(std::int64_t micro);
/// A JSON number as millionths of a token, exactly; nullopt when it has more than six decimals,
/// is not above 0 or is above `max`.
std::optional<std::int64_t> ExactMicro(const Json& amount, std::int64_t max);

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

/// Tokens are kept in millionths, so every booking is a whole number.
inline constexpr std::int64_t kMicroPerTavro = 1'000'000;

struct Tables {
    std::int64_t levelAwardMicro = 5 * kMicroPerTavro;  ///< one level completion
    /// The level completions the server pays: the twelve levels and the survival yard (13). Each pays
    /// once per account, and only after a recorded start of that level at least `minLevelSeconds` before.
    std::vector<std::string> levelEvents = LevelEvents(13);
    std::int64_t minLevelSeconds = 20;
    std::int64_t linkRewardPoints = 10;  ///< one visited link, once per account and link
    /// The follow links the menu shows; no other link pays.
    std::vector<std::string> followLinks = {"https://twitter.com/vantrelgame", "https://t.me/vantrelgame",
                                            "https://www.youtube.com/@vantrelgame"};
    std::int64_t maxTavroMicro = 1'000'000'000 * kMicroPerTavro;  ///< no single amount above this
    std::int64_t maxStatisticValue = 1'000'000'000;               ///< statistics are 0..this
    int maxSessionsPerAccount = 5;                                ///< older sessions end at a new login
    /// Login and account-creation limits, per fixed window of `rateWindowSeconds`.
    int loginsPerAccount = 10;
    int loginsPerAddress = 30;
    int accountsPerAddress = 5;
    std::int64_t rateWindowSeconds = 60;
    /// The HTTP face: `workers` threads; the whole request must arrive within this time, and one
    /// client address holds at most this many connections at once (a game's login opens several).
    int workers = 64;
    int requestDeadlineSeconds = 5;
    int connectionsPerClient = 16;
    std::vector<std::string> paymentRedirects = {"vantrel://zbd-login"};  ///< registered redirect addresses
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
    /// A new secret for a known custom id (a lost or damaged install secret) makes a new account of
    /// its own when `create`, and never opens the old one. `address` is the caller's, for the limits.
    Login LoginWithCustomId(const std::string& customId, const std::string& secret, bool create,
                            const std::string& address = "");

    /// The account a session ticket belongs to; nullopt for an unknown or expired ticket.
    std::optional<std::int64_t> AccountForTicket(const std::string& ticket);

    /// {"PlayFabId", "TitleDisplayName" (null when unset)}.
    Json AccountInfo(std::int64_t account);

    enum class NameResult { Ok, Taken, Invalid };
    NameResult SetDisplayName(std::int64_t account, const std::string& name);

    /// Statistics as the client writes them ({"StatisticName", "Value"} entries): only tournament
    /// statistics the account is enrolled in this period, and "HighScore"; values 0..maxStatisticValue,
    /// and a value never lowers the period's best. Returns "" or the reason of the refusal.
    std::string UpdateStatistics(std::int64_t account, const Json& statistics);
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
    std::int64_t TavroMicro(std::int64_t account);
    /// The sum of an account's bookings of one kind ("level", "link", "tavro", "sats", "wheel", "item",
    /// and "fee" for tournament fees).
    std::int64_t Booked(std::int64_t account, const std::string& kind);
    std::int64_t SessionCount();
    const Tables& table() const { return tables; }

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
    Json LevelStarted(std::int64_t account, const Json& args);
    Json WheelTable() const;
    bool Allow(const std::string& bucket, int limit);
    void Prune(std::int64_t account);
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
    struct Window {
        std::int64_t start = 0;
        int count = 0;
    };
    std::map<std::string, Window> windows;  ///< rate-limit counters (guarded by `lock`)
};

}  // namespace platform::backend
