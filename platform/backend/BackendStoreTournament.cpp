/*
 * Finds tournaments by statistic name, charges their entry fee and reads their rankings. The
 * period key ties this together: entries and statistics are looked up by the key of the current
 * day, week or month, so once the clock crosses a boundary the old rows stop matching and need no
 * deletion. BoardRows takes no lock itself; Leaderboard and LeaderboardAroundPlayer hold it for
 * the whole call.
 */
#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/backend/BackendStore.h"
#include "platform/backend/Sql.h"

namespace platform::backend {

namespace {

std::tm Utc(std::int64_t seconds) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    return tm;
}

/// Weeks start on Monday 00:00 UTC; 1970-01-01 was a Thursday.
std::int64_t WeekIndex(std::int64_t seconds) {
    // Integer division rounds toward zero, so negative times are shifted first to round down:
    // second -1 gives -86400 / 86400 = day -1, not day 0.
    const std::int64_t days = seconds >= 0 ? seconds / 86400 : (seconds - 86399) / 86400;
    // Adding 3 moves the week boundary from Thursday to Monday: day 3 (Sunday) gives 6 / 7 = 0,
    // day 4 (Monday) gives 7 / 7 = 1.
    return (days + 3) >= 0 ? (days + 3) / 7 : (days + 3 - 6) / 7;
}

}  // namespace

// Takes raw Json so that a missing or non-text client value is simply not found. The pointer
// refers into tables.tournaments and is valid only while that list stays unchanged.
const Tournament* BackendStore::FindTournament(const Json& statistic) const {
    if (!statistic.is_string()) return nullptr;
    for (const auto& t : tables.tournaments) {
        if (t.statistic == statistic.get_ref<const std::string&>()) return &t;
    }
    return nullptr;
}

// Names the period the clock is in now. At second 0 the key is 1970-01-01 for a daily reset,
// 1970-01 for a monthly one and W0 for a weekly one. A statistic without a tournament keeps one
// key that does not change.
std::string BackendStore::PeriodKey(const std::string& statistic) const {
    const auto* t = FindTournament(Json(statistic));
    if (!t) return "";
    const auto now = clock();
    const auto tm = Utc(now);
    char buf[24];
    switch (t->reset) {
    case Tournament::Reset::Day: std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm); return buf;
    case Tournament::Reset::Month: std::strftime(buf, sizeof buf, "%Y-%m", &tm); return buf;
    case Tournament::Reset::Week: return "W" + std::to_string(WeekIndex(now));
    }
    return "";
}

std::int64_t BackendStore::NextReset(const std::string& statistic) const {
    const auto* t = FindTournament(Json(statistic));
    if (!t) return 0;
    const auto now = clock();
    switch (t->reset) {
    // The result lies strictly after now: at exactly 86400 it is (1 + 1) * 86400 = 172800.
    case Tournament::Reset::Day: return (now / 86400 + 1) * 86400;
    // Reverses the shift in WeekIndex: in week 0 this is (1 * 7 - 3) = day 4, Monday 5 January
    // 1970.
    case Tournament::Reset::Week: return ((WeekIndex(now) + 1) * 7 - 3) * 86400;
    case Tournament::Reset::Month: {
        auto tm = Utc(now);
        // The day must become 1 before the month advances; 31 January would otherwise turn into 31
        // February, which timegm carries into March.
        tm.tm_mday = 1;
        tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
        tm.tm_mon += 1;  // timegm carries December into January of the next year
        return static_cast<std::int64_t>(timegm(&tm));
    }
    }
    return 0;
}

bool BackendStore::Enrolled(std::int64_t account, const Tournament& t) {
    Stmt find(db, "SELECT 1 FROM tournament_entries WHERE account = ? AND statistic = ? AND period = ?");
    find.Bind(1, account).Bind(2, t.statistic).Bind(3, PeriodKey(t.statistic));
    return find.Row();
}

Json BackendStore::IsEnrolled(const Json& args, std::int64_t account) {
    const char* type = "isEnrolledInTournament";
    const auto* t = FindTournament(args.value("leaderBoard", Json()));
    if (!t) return Result(type, false, "unknown tournament");
    const bool in = Enrolled(account, *t);
    // The success flag is itself the answer, so "not enrolled" and an unknown tournament differ
    // only in the text.
    return Result(type, in, in ? "enrolled" : "not enrolled");
}

Json BackendStore::PayTournamentFee(std::int64_t account, const Json& args) {
    // The fee is the tournament's own; an amount the client sends is not read.
    const char* type = "subtractTavroForTournament";
    const auto* t = FindTournament(args.value("leaderBoard", Json()));
    if (!t) return Result(type, false, "unknown tournament");
    // Paying again within the same period reports success without a second charge.
    if (Enrolled(account, *t)) return Result(type, true, "already enrolled");
    const std::int64_t micro = t->feeTavro * kMicroPerTavro;
    Transaction tx(db);
    // The balance test sits inside the update, so testing and debiting are one step and the fee
    // cannot push the balance below zero.
    Stmt debit(db, "UPDATE accounts SET tavro_micro = tavro_micro - ? WHERE id = ? AND tavro_micro >= ?");
    debit.Bind(1, micro).Bind(2, account).Bind(3, micro).Run();
    if (sqlite3_changes(db) == 0) return Result(type, false, "Not enough Tavro");
    Stmt enrol(db, "INSERT INTO tournament_entries (account, statistic, period, fee_micro, at) VALUES (?, ?, ?, ?, ?)");
    enrol.Bind(1, account).Bind(2, t->statistic).Bind(3, PeriodKey(t->statistic)).Bind(4, micro).Bind(5, clock());
    // If the entry or the commit fails, tx rolls the debit back too, so no fee is kept without an
    // entry.
    if (!enrol.Run() || !tx.Commit()) return Result(type, false, "failed");
    return Result(type, true, std::to_string(t->feeTavro));
}

Json BackendStore::BoardRows(const std::string& statistic, std::int64_t start, std::int64_t max) {
    Json rows = Json::array();
    Stmt read(db, "SELECT a.player_id, a.display_name, s.value FROM statistics s JOIN accounts a ON a.id = s.account "
                  "WHERE s.name = ? AND s.period = ? ORDER BY s.value DESC, s.account ASC LIMIT ? OFFSET ?");
    read.Bind(1, statistic).Bind(2, PeriodKey(statistic)).Bind(3, max).Bind(4, start);
    // Positions count from 0 over the whole board, not the page: with start 16 the first row has
    // position 16.
    for (std::int64_t position = start; read.Row(); ++position) {
        rows.push_back({{"PlayFabId", read.Text(0)},
                        {"DisplayName", read.IsNull(1) ? Json(nullptr) : Json(read.Text(1))},
                        {"StatValue", read.Int(2)},
                        {"Position", position}});
    }
    return rows;
}

Json BackendStore::Leaderboard(const std::string& statistic, std::int64_t start, std::int64_t max) {
    std::lock_guard guard(lock);
    return BoardRows(statistic, std::max<std::int64_t>(0, start), std::clamp<std::int64_t>(max, 1, 100));
}

Json BackendStore::LeaderboardAroundPlayer(std::int64_t account, const std::string& statistic, std::int64_t max) {
    std::lock_guard guard(lock);
    max = std::clamp<std::int64_t>(max, 1, 100);
    Stmt own(db, "SELECT value FROM statistics WHERE account = ? AND name = ? AND period = ?");
    own.Bind(1, account).Bind(2, statistic).Bind(3, PeriodKey(statistic));
    if (!own.Row()) return Json::array();
    const auto value = own.Int(0);
    // Counts the rows that BoardRows would sort before this player, so both queries must keep the
    // same tie rule: on equal values the lower account id leads.
    Stmt ahead(db, "SELECT COUNT(*) FROM statistics WHERE name = ? AND period = ? AND "
                   "(value > ? OR (value = ? AND account < ?))");
    ahead.Bind(1, statistic).Bind(2, PeriodKey(statistic)).Bind(3, value).Bind(4, value).Bind(5, account);
    const auto rank = ahead.Row() ? ahead.Int(0) : 0;
    // Puts the player near the middle of the page: rank 20 with max 10 starts at 20 - 4 = 16 and
    // covers 16 to 25. Near the top the start stops at 0.
    return BoardRows(statistic, std::max<std::int64_t>(0, rank - (max - 1) / 2), max);
}

}  // namespace platform::backend
