/*
 * Keeps accounts, sessions, balances, statistics and payment codes in one SQLite database. Entry
 * points such as LoginWithCustomId and RunScript take the lock around their work on the shared
 * connection; helpers such as Allow, Prune and the script functions expect it to be held already.
 * Rewards and withdrawals follow one pattern: inside a transaction a booking row is inserted with
 * OR IGNORE, the balance changes only if that row was new, and a return before Commit undoes both.
 * Repeating a request therefore never moves a balance twice.
 */
#include "platform/backend/BackendStore.h"
#include "platform/backend/Sql.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <ctime>
#include <cstdlib>
#include <limits>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

namespace platform::backend {

// Whole Unix seconds. The day arithmetic in this store, with gmtime_r and 86400 seconds to a day,
// relies on a clock in this unit.
std::int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

// Two lowercase digits per byte, high half first: the bytes 0x0a 0xff give "0aff".
std::string Hex(const unsigned char* bytes, std::size_t n) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    out.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        out += digits[bytes[i] >> 4];
        out += digits[bytes[i] & 15];
    }
    return out;
}

// The text is twice as long as the byte count: RandomHex(32) gives 64 digits. It is empty when the
// random source fails, and a caller must test for that before it stores or hands out the value.
std::string RandomHex(std::size_t bytes) {
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1) return {};
    return Hex(reinterpret_cast<const unsigned char*>(raw.data()), bytes);
}

// SHA-256 yields 32 bytes, so the text has 64 digits.
std::string Sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(text.data(), text.size(), digest, &n, EVP_sha256(), nullptr);
    return Hex(digest, n);
}

/// A whole positive number of a JSON value, or nullopt.
std::optional<std::int64_t> PositiveInt(const Json& v) {
    // Only JSON integers pass: 5.0 is a float and is refused although it is whole, and so is the
    // text "5".
    if (!v.is_number_integer()) return std::nullopt;
    // An unsigned value above INT64_MAX turns negative in this conversion and is then caught by
    // the n > 0 test.
    const auto n = v.get<std::int64_t>();
    return n > 0 ? std::optional(n) : std::nullopt;
}

/// A request or event id: 1 to 64 characters of letters, digits and "-_.".
bool ValidKey(const Json& v) {
    if (!v.is_string()) return false;
    const auto& s = v.get_ref<const std::string&>();
    if (s.empty() || s.size() > 64) return false;
    for (char c : s) {
        // isalnum is undefined for negative arguments, so a char above 127 has to be cast to
        // unsigned first.
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.')) return false;
    }
    return true;
}

}  // namespace

// Numbering starts at 1: a count of 2 gives "level1-completion" and "level2-completion", and 0
// gives an empty list. AddTavro and LevelStarted compare event ids with such names exactly.
std::vector<std::string> LevelEvents(int count) {
    std::vector<std::string> events;
    for (int i = 1; i <= count; ++i) events.push_back("level" + std::to_string(i) + "-completion");
    return events;
}

// Writes millionths as a decimal number using integers only, so nothing is rounded: 1250000 gives
// "1.25", 3000000 gives "3" and -500000 gives "-0.5".
std::string MicroText(std::int64_t micro) {
    const bool negative = micro < 0;
    // Negating in unsigned arithmetic also works for INT64_MIN, whose positive counterpart does
    // not fit into int64_t.
    const std::uint64_t m = negative ? 0 - static_cast<std::uint64_t>(micro) : static_cast<std::uint64_t>(micro);
    std::string text = std::to_string(m / kMicroPerTavro);
    std::string fraction = std::to_string(m % kMicroPerTavro);
    if (fraction != "0") {
        // to_string drops leading zeros, so they are put back up to six places: 50 becomes
        // "000050", and cutting the trailing zero leaves "00005". Without the padding, 50
        // millionths would read as 0.5.
        fraction.insert(0, 6 - fraction.size(), '0');
        while (fraction.back() == '0') fraction.pop_back();
        text += "." + fraction;
    }
    return negative ? "-" + text : text;
}

// Converts an amount in tokens into millionths, with max given in millionths too. The result is
// nullopt for zero, negative or non-numeric input, for anything above max and for amounts finer
// than one millionth.
std::optional<std::int64_t> ExactMicro(const Json& amount, std::int64_t max) {
    if (!amount.is_number()) return std::nullopt;
    if (amount.is_number_integer()) {
        // Tested as unsigned first, because a number above INT64_MAX would turn negative in the
        // signed get that follows.
        if (amount.is_number_unsigned() && amount.get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return std::nullopt;
        const auto whole = amount.get<std::int64_t>();
        // Dividing max instead of multiplying whole keeps the product from overflowing. With a max
        // of 5500000 the quotient is 5, so 5 passes and 6 does not.
        if (whole <= 0 || whole > max / kMicroPerTavro) return std::nullopt;
        return whole * kMicroPerTavro;
    }
    // The shortest text that reads back as this double is the amount the client meant; a value
    // with more than six decimals is refused instead of rounded.
    const double value = amount.get<double>();
    if (!std::isfinite(value) || value <= 0) return std::nullopt;
    // The digits are gathered into one integer and the decimal point is only counted. 0.25 gives
    // mantissa 25 and 2 decimals, so the shift is 6 - 2 = 4 and the result 250000.
    const std::string text = amount.dump();
    std::int64_t mantissa = 0;
    int decimals = 0, exponent = 0, digits = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            point = true;
        } else if (c >= '0' && c <= '9') {
            // Seventeen decimal digits stay below 10^17, so the mantissa cannot overflow an
            // int64_t.
            if (++digits > 17) return std::nullopt;
            mantissa = mantissa * 10 + (c - '0');
            if (point) ++decimals;
        } else {
            break;
        }
    }
    if (i < text.size()) {
        if (text[i] != 'e' && text[i] != 'E') return std::nullopt;
        // atoi reads the sign along with the digits. One millionth is dumped as "1e-06": mantissa
        // 1, no decimals, exponent -6, so the shift is 0 and the result 1.
        exponent = std::atoi(text.c_str() + i + 1);
    }
    int shift = 6 - decimals + exponent;  // millionths = mantissa * 10^shift
    // A negative shift may only remove zeros. 0.1234567 has seven decimals, so the shift is -1 and
    // the last digit, 7, would be lost: the amount is refused.
    while (shift < 0) {
        if (mantissa % 10 != 0) return std::nullopt;
        mantissa /= 10;
        ++shift;
    }
    for (; shift > 0; --shift) {
        // Tested before each step, so the multiplication cannot overflow. An amount like 1e300
        // also leaves here after a few rounds instead of running through its whole exponent.
        if (mantissa > max / 10) return std::nullopt;
        mantissa *= 10;
    }
    // The loop does not cover this: with a shift of 0 it never ran, and the mantissa has not been
    // compared with max yet.
    if (mantissa <= 0 || mantissa > max) return std::nullopt;
    return mantissa;
}

BackendStore::BackendStore(const std::string& path, Clock clockFn, Tables tablesIn)
    : clock(std::move(clockFn)), tables(tablesIn) {
    // A failed open usually still yields a handle, which carries the error message and has to be
    // closed. Afterwards a null db together with openError marks a store that could not be opened.
    if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
        openError = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        db = nullptr;
        return;
    }
    // Another connection to the same file may hold the write lock; SQLite then retries for up to
    // two seconds before it reports the database as busy.
    sqlite3_busy_timeout(db, 2000);
    if (!Setup()) {
        // The message must be copied before the close, since it belongs to the connection.
        openError = sqlite3_errmsg(db);
        sqlite3_close(db);
        db = nullptr;
    }
}

// sqlite3_close accepts the null pointer that a failed open leaves behind.
BackendStore::~BackendStore() { sqlite3_close(db); }

bool BackendStore::Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

// Runs at every open. IF NOT EXISTS leaves existing tables as they are, so a column added to a
// statement here does not reach older databases; that takes a step such as
// MigrateStatisticPeriods. The primary key of bookings, account with kind and key, is what lets
// INSERT OR IGNORE recognise a repeated reward or withdrawal. The UNIQUE on display_name still
// admits many accounts without a name, because SQLite treats NULLs as distinct.
bool BackendStore::Setup() {
    return Exec("PRAGMA journal_mode=WAL") && Exec(R"(
        CREATE TABLE IF NOT EXISTS accounts (
            id INTEGER PRIMARY KEY,
            player_id TEXT NOT NULL UNIQUE,
            custom_id TEXT NOT NULL UNIQUE,
            secret_hash TEXT NOT NULL,
            display_name TEXT UNIQUE,
            pt INTEGER NOT NULL DEFAULT 0,
            sr INTEGER NOT NULL DEFAULT 0,
            sr_day TEXT NOT NULL DEFAULT '',
            tavro_micro INTEGER NOT NULL DEFAULT 0,
            tavro_user INTEGER NOT NULL DEFAULT 0,
            zbd_tag TEXT NOT NULL DEFAULT '',
            zbd_email TEXT NOT NULL DEFAULT '',
            created INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS sessions (
            ticket TEXT PRIMARY KEY,
            account INTEGER NOT NULL REFERENCES accounts(id),
            expires INTEGER NOT NULL);
        CREATE TABLE IF NOT EXISTS statistics (
            account INTEGER NOT NULL REFERENCES accounts(id),
            name TEXT NOT NULL,
            value INTEGER NOT NULL,
            PRIMARY KEY (account, name));
        CREATE TABLE IF NOT EXISTS bookings (
            account INTEGER NOT NULL REFERENCES accounts(id),
            kind TEXT NOT NULL,
            key TEXT NOT NULL,
            amount INTEGER NOT NULL,
            at INTEGER NOT NULL,
            PRIMARY KEY (account, kind, key));
        CREATE TABLE IF NOT EXISTS payment_codes (
            code TEXT PRIMARY KEY,
            challenge TEXT NOT NULL,
            redirect_uri TEXT NOT NULL,
            created INTEGER NOT NULL,
            used INTEGER NOT NULL DEFAULT 0);
        CREATE TABLE IF NOT EXISTS user_records (
            account INTEGER PRIMARY KEY REFERENCES accounts(id),
            gamer_tag TEXT NOT NULL,
            email TEXT NOT NULL);
        CREATE TABLE IF NOT EXISTS tournament_entries (
            account INTEGER NOT NULL REFERENCES accounts(id),
            statistic TEXT NOT NULL,
            period TEXT NOT NULL,
            fee_micro INTEGER NOT NULL,
            at INTEGER NOT NULL,
            PRIMARY KEY (account, statistic, period));
        CREATE TABLE IF NOT EXISTS level_starts (
            account INTEGER NOT NULL REFERENCES accounts(id),
            event TEXT NOT NULL,
            at INTEGER NOT NULL,
            PRIMARY KEY (account, event));
        CREATE INDEX IF NOT EXISTS sessions_by_account ON sessions (account, expires);)") &&
           MigrateStatisticPeriods();
}

// The date in UTC as YYYY-MM-DD text, so the day changes at the same moment for every player,
// wherever they are.
std::string BackendStore::Today() const {
    const std::time_t t = static_cast<std::time_t>(clock());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[16];
    std::strftime(buf, sizeof buf, "%Y-%m-%d", &tm);
    return buf;
}

bool BackendStore::MigrateStatisticPeriods() {
    // Databases made before the tournaments keep their statistics, in the "never resets" period.
    Stmt info(db, "SELECT 1 FROM pragma_table_info('statistics') WHERE name = 'period'");
    // The column is there already, and adding it a second time would make ALTER TABLE, and with it
    // Setup, fail.
    if (info.Row()) return true;
    return Exec("ALTER TABLE statistics ADD COLUMN period TEXT NOT NULL DEFAULT ''");
}

// The common shape of the script replies. A refusal is an ordinary reply with success false and
// the reason in data; it is not an error of RunScript.
Json BackendStore::Result(const std::string& type, bool success, Json data) const {
    return Json{{"type", type}, {"success", success}, {"data", std::move(data)}};
}

// Counts calls per bucket in a fixed window. With a limit of 3, the fourth call within
// rateWindowSeconds returns false, and the bucket opens again once the window has run out. Refused
// calls are counted but do not prolong the window. The counters are kept in memory, so they start
// afresh with the process and are not rolled back with a transaction.
bool BackendStore::Allow(const std::string& bucket, int limit) {
    const std::int64_t now = clock();
    // Sweeping is put off until there are more than 100000 buckets, and it removes only windows
    // that have run out, so a running count is not lost.
    if (windows.size() > 100000) {
        for (auto it = windows.begin(); it != windows.end();)
            it = now - it->second.start >= tables.rateWindowSeconds ? windows.erase(it) : std::next(it);
    }
    auto& w = windows[bucket];
    if (now - w.start >= tables.rateWindowSeconds) w = Window{now, 0};
    return ++w.count <= limit;
}

// Called from the login inside its transaction, so the clean-up is committed or undone together
// with the new session. Expired sessions and spent payment codes go for all accounts, the session
// limit applies to this one.
void BackendStore::Prune(std::int64_t account) {
    Stmt expired(db, "DELETE FROM sessions WHERE expires <= ?");
    expired.Bind(1, clock()).Run();
    // Keeps the sessions that expire last. With a limit of 5, a sixth login pushes out the session
    // that would have ended first, and its ticket stops working.
    Stmt oldest(db, "DELETE FROM sessions WHERE account = ?1 AND ticket NOT IN "
                    "(SELECT ticket FROM sessions WHERE account = ?1 ORDER BY expires DESC LIMIT ?2)");
    oldest.Bind(1, account).Bind(2, static_cast<std::int64_t>(tables.maxSessionsPerAccount)).Run();
    Stmt codes(db, "DELETE FROM payment_codes WHERE used = 1 OR created + ? < ?");
    codes.Bind(1, tables.paymentCodeSeconds).Bind(2, clock()).Run();
}

// Finds or creates the account for an install and opens a session on it. Sizes and rate limits are
// checked before the database is touched; lookup, account, session and pruning then share one
// transaction. ok is set only at the very end, so every earlier return reads as a refusal with its
// reason in error.
BackendStore::Login BackendStore::LoginWithCustomId(const std::string& customId, const std::string& secret,
                                                    bool create, const std::string& address) {
    Login out;
    if (customId.empty() || customId.size() > 128 || secret.size() < 16 || secret.size() > 256) {
        out.error = "InvalidRequest";
        return out;
    }
    std::lock_guard guard(lock);
    // Each login attempt counts against its custom id and its address, whether it succeeds or not.
    // An empty address, as the server passes when the peer is unknown, leaves out the address
    // limits here and at account creation.
    if (!Allow("login-id:" + customId, tables.loginsPerAccount) ||
        (!address.empty() && !Allow("login-address:" + address, tables.loginsPerAddress))) {
        out.error = "TooManyRequests";
        return out;
    }
    Transaction tx(db);
    std::int64_t account = 0;
    std::string playerId;
    // The install's first account sits under its custom id; an account made after the install lost
    // its secret sits under the custom id and a digest of the new secret, so the new secret finds it
    // again and the old account stays closed to it.
    const std::string ownKey = customId + "#" + Sha256Hex(secret).substr(0, 16);
    // Remembers that a row exists under one of the keys even though the secret did not fit. It
    // decides between InvalidCredentials and AccountNotFound, and under which key a new account is
    // stored.
    bool known = false;
    for (const std::string& key : {customId, ownKey}) {
        Stmt find(db, "SELECT id, player_id, secret_hash FROM accounts WHERE custom_id = ?");
        find.Bind(1, key);
        if (!find.Row()) continue;
        known = true;
        // The hash covers the player id and the secret together, so the same secret gives
        // different hashes in different accounts. The player id therefore has to be read first,
        // and account creation must join the two in the same order.
        if (Sha256Hex(find.Text(1) + ":" + secret) == find.Text(2)) {
            account = find.Int(0);
            playerId = find.Text(1);
            break;
        }
    }
    // 0 can stand for "not found" because SQLite numbers the rows from 1 when the id is left out
    // of the insert.
    if (account == 0) {
        if (!create) {
            out.error = known ? "InvalidCredentials" : "AccountNotFound";
            return out;
        }
        // Creating accounts has a limit of its own per address, used up only when a login is
        // really about to add one.
        if (!address.empty() && !Allow("create-address:" + address, tables.accountsPerAddress)) {
            out.error = "TooManyRequests";
            return out;
        }
        // Eight random bytes become 16 characters, turned to upper case below. If the random
        // source fails the id is empty, which is caught before the insert runs.
        playerId = RandomHex(8);
        for (auto& c : playerId) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        Stmt add(db, "INSERT INTO accounts (player_id, custom_id, secret_hash, created) VALUES (?, ?, ?, ?)");
        // A known custom id whose secret did not fit is already taken, and UNIQUE would refuse a
        // second row under it, so the new account goes under ownKey.
        add.Bind(1, playerId).Bind(2, known ? ownKey : customId).Bind(3, Sha256Hex(playerId + ":" + secret)).Bind(4, clock());
        if (playerId.empty() || !add.Run()) {
            out.error = "InternalError";
            return out;
        }
        account = sqlite3_last_insert_rowid(db);
        out.newlyCreated = true;
    }
    out.ticket = RandomHex(32);
    Stmt session(db, "INSERT INTO sessions (ticket, account, expires) VALUES (?, ?, ?)");
    // The plain ticket is only returned to the caller. The row holds its hash, and
    // AccountForTicket has to hash a ticket the same way to find it.
    session.Bind(1, Sha256Hex(out.ticket)).Bind(2, account).Bind(3, clock() + tables.sessionSeconds);
    if (out.ticket.empty() || !session.Run()) {
        // Starting over from an empty Login keeps the ticket and the newlyCreated flag of an
        // undone attempt out of the reply.
        out = Login{};
        out.error = "InternalError";
        return out;
    }
    Prune(account);
    if (!tx.Commit()) {
        out = Login{};
        out.error = "InternalError";
        return out;
    }
    Stmt read(db, "SELECT pt, sr, display_name FROM accounts WHERE id = ?");
    read.Bind(1, account);
    if (read.Row()) {
        out.pt = read.Int(0);
        out.sr = read.Int(1);
        // displayName stays unset while the column is NULL, which the login route sends as a JSON
        // null.
        if (!read.IsNull(2)) out.displayName = read.Text(2);
    }
    out.ok = true;
    out.playerId = playerId;
    return out;
}

std::optional<std::int64_t> BackendStore::AccountForTicket(const std::string& ticket) {
    // Tickets are 64 characters long, so the limit of 128 turns away oversized header values
    // before they are hashed.
    if (ticket.empty() || ticket.size() > 128) return std::nullopt;
    std::lock_guard guard(lock);
    // Only the ticket's hash is stored: a copy of the database opens no session.
    Stmt find(db, "SELECT account FROM sessions WHERE ticket = ? AND expires > ?");
    // The condition expires > now is the exact opposite of the expires <= now in Prune: a session
    // is either usable or due for removal.
    find.Bind(1, Sha256Hex(ticket)).Bind(2, clock());
    if (!find.Row()) return std::nullopt;
    return find.Int(0);
}

Json BackendStore::AccountInfo(std::int64_t account) {
    std::lock_guard guard(lock);
    Stmt read(db, "SELECT player_id, display_name FROM accounts WHERE id = ?");
    read.Bind(1, account);
    if (!read.Row()) return Json::object();
    return Json{{"PlayFabId", read.Text(0)},
                {"TitleDisplayName", read.IsNull(1) ? Json(nullptr) : Json(read.Text(1))}};
}

BackendStore::NameResult BackendStore::SetDisplayName(std::int64_t account, const std::string& name) {
    // The length is counted in bytes, not characters: an accented letter takes two bytes in UTF-8,
    // so thirteen of them, 26 bytes, are already too many.
    if (name.size() < 3 || name.size() > 25) return NameResult::Invalid;
    for (char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) return NameResult::Invalid;
    }
    std::lock_guard guard(lock);
    Stmt set(db, "UPDATE accounts SET display_name = ? WHERE id = ?");
    set.Bind(1, name).Bind(2, account);
    return set.Run() ? NameResult::Ok : NameResult::Taken;  // the UNIQUE constraint refuses a taken name
}

// Returns an empty string on success and the reason otherwise. The whole list is checked for form
// and range before the first write, and all writes share one transaction, so an entry that fails
// later, an unknown name for instance, leaves nothing of the list stored.
std::string BackendStore::UpdateStatistics(std::int64_t account, const Json& statistics) {
    if (!statistics.is_array() || statistics.empty() || statistics.size() > 16) return "malformed statistics";
    for (const auto& s : statistics) {
        if (!s.is_object() || !s.contains("StatisticName") || !s["StatisticName"].is_string() ||
            !s.contains("Value") || !s["Value"].is_number_integer())
            return "malformed statistics";
        // As in ExactMicro, a number above INT64_MAX has to be caught as unsigned before the
        // signed get would turn it negative.
        if (s["Value"].is_number_unsigned() && s["Value"].get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
            return "value out of bounds";
        const auto value = s["Value"].get<std::int64_t>();
        if (value < 0 || value > tables.maxStatisticValue) return "value out of bounds";
    }
    std::lock_guard guard(lock);
    Transaction tx(db);
    int written = 0;
    for (const auto& s : statistics) {
        const auto& name = s["StatisticName"].get_ref<const std::string&>();
        std::vector<std::string> names;
        if (name == "HighScore") {
            names.push_back(name);
        } else if (FindTournament(Json(name))) {
            // The weekly score also fills the daily and monthly tournaments of the same play, each
            // only for an account enrolled in it this period.
            names.push_back(name);
            if (name == "PlayerScore") names.insert(names.end(), {"Daily", "Monthly"});
            // Names without an enrolment drop out without an error. A PlayerScore from an account
            // enrolled in PlayerScore and Daily is written to these two and not to Monthly.
            std::erase_if(names, [&](const std::string& n) { return !Enrolled(account, *FindTournament(Json(n))); });
        } else {
            return "unknown statistic " + name;
        }
        for (const auto& target : names) {
            // A score board keeps each account's best of the period.
            Stmt put(db, "INSERT INTO statistics (account, name, value, period) VALUES (?, ?, ?, ?) "
                         "ON CONFLICT (account, name) DO UPDATE SET value = CASE WHEN period = excluded.period "
                         "THEN MAX(value, excluded.value) ELSE excluded.value END, period = excluded.period");
            // There is one row per account and board. Within the same period MAX keeps the better
            // score, while a new period key replaces it: with 500 stored, a 300 changes nothing
            // this period but becomes the score in the next.
            put.Bind(1, account).Bind(2, target).Bind(3, s["Value"].get<std::int64_t>()).Bind(4, PeriodKey(target));
            if (!put.Run()) return "failed";
            ++written;
        }
    }
    // One stored entry is enough for success: a HighScore sent along with a tournament the account
    // is not enrolled in is kept, and the tournament entry is passed over.
    if (written == 0) return "not enrolled in the tournament";
    return tx.Commit() ? "" : "failed";
}

std::optional<std::int64_t> BackendStore::Statistic(std::int64_t account, const std::string& name) {
    std::lock_guard guard(lock);
    // The value is returned whatever period it belongs to, so a tournament score can still be that
    // of an earlier period.
    Stmt read(db, "SELECT value FROM statistics WHERE account = ? AND name = ?");
    read.Bind(1, account).Bind(2, name);
    if (!read.Row()) return std::nullopt;
    return read.Int(0);
}

std::int64_t BackendStore::Points(std::int64_t account) {
    std::lock_guard guard(lock);
    Stmt read(db, "SELECT pt FROM accounts WHERE id = ?");
    read.Bind(1, account);
    return read.Row() ? read.Int(0) : 0;
}

std::int64_t BackendStore::Redeemed(std::int64_t account) {
    std::lock_guard guard(lock);
    // The day change has to be applied before the read, or the amount redeemed yesterday would be
    // reported as today's.
    ResetDayIfPassed(account);
    Stmt read(db, "SELECT sr FROM accounts WHERE id = ?");
    read.Bind(1, account);
    return read.Row() ? read.Int(0) : 0;
}

std::int64_t BackendStore::TavroMicro(std::int64_t account) {
    std::lock_guard guard(lock);
    Stmt read(db, "SELECT tavro_micro FROM accounts WHERE id = ?");
    read.Bind(1, account);
    return read.Row() ? read.Int(0) : 0;
}

// Adds up what was booked under one kind; COALESCE turns the NULL that SUM gives for no rows into
// 0. Kinds have different units, and in 'spin' rows the amount is the index of the landed piece,
// so a sum over that kind is not an amount of money.
std::int64_t BackendStore::Booked(std::int64_t account, const std::string& kind) {
    std::lock_guard guard(lock);
    if (kind == "fee") {  // tournament fees are booked with their entry
        Stmt fees(db, "SELECT COALESCE(SUM(fee_micro), 0) FROM tournament_entries WHERE account = ?");
        fees.Bind(1, account);
        return fees.Row() ? fees.Int(0) : 0;
    }
    Stmt sum(db, "SELECT COALESCE(SUM(amount), 0) FROM bookings WHERE account = ? AND kind = ?");
    sum.Bind(1, account).Bind(2, kind);
    return sum.Row() ? sum.Int(0) : 0;
}

std::int64_t BackendStore::SessionCount() {
    std::lock_guard guard(lock);
    // Expired sessions are counted as well until the next login prunes them.
    Stmt count(db, "SELECT COUNT(*) FROM sessions");
    return count.Row() ? count.Int(0) : 0;
}

// The test on sr_day makes repeated calls harmless: the first one on a new UTC day sets sr to 0,
// the later ones match no row. It has to run before sr is read or compared with the daily cap.
void BackendStore::ResetDayIfPassed(std::int64_t account) {
    Stmt reset(db, "UPDATE accounts SET sr = 0, sr_day = ? WHERE id = ? AND sr_day <> ?");
    const auto today = Today();
    reset.Bind(1, today).Bind(2, account).Bind(3, today);
    reset.Run();
}

std::optional<Json> BackendStore::RunScript(std::int64_t account, const std::string& name, const Json& argsIn,
                                            std::string& error) {
    // Null counts as no arguments, which is what the HTTP route passes when FunctionParameter is
    // missing. An array or a text is refused.
    const Json args = argsIn.is_null() ? Json::object() : argsIn;
    if (!args.is_object()) {
        error = "InvalidArguments";
        return std::nullopt;
    }
    // Locked once for the whole script, so the balance checks and bookings of two scripts cannot
    // interleave. The script functions therefore do not lock again.
    std::lock_guard guard(lock);
    try {
        return RunScriptLocked(account, name, args, error);
    } catch (const Json::exception&) {
        // A key of the wrong kind (a text where a flag belongs, say).
        error = "InvalidArguments";
        return std::nullopt;
    }
}

std::optional<Json> BackendStore::RunScriptLocked(std::int64_t account, const std::string& name, const Json& args,
                                                  std::string& error) {
    // A column name cannot be bound as a parameter, so it is joined into the SQL. Only literals
    // from this function may be passed, never text from the client.
    auto readInt = [&](const char* column) {
        std::string sql = std::string("SELECT ") + column + " FROM accounts WHERE id = ?";
        Stmt read(db, sql.c_str());
        read.Bind(1, account);
        return read.Row() ? read.Int(0) : 0;
    };
    if (name == "createUser") {
        Stmt mark(db, "UPDATE accounts SET tavro_user = 1 WHERE id = ? AND tavro_user = 0");
        mark.Bind(1, account).Run();
        // The WHERE matches only while the flag is still 0, so the first call changes one row and
        // answers "created"; later calls change none and answer "exists".
        return Result(name, true, sqlite3_changes(db) > 0 ? "created" : "exists");
    }
    if (name == "getPoints") return Result(name, true, std::to_string(readInt("pt")));
    if (name == "getsatRedeemed" || name == "setsatRedeemed") {
        // The withdraw script books the redeemed amount itself; setting it is only a read-back.
        ResetDayIfPassed(account);
        return Result(name, true, std::to_string(readInt("sr")));
    }
    if (name == "getTavro") {
        // "data" is the number the records read; "dataMicro" the exact balance.
        const auto micro = readInt("tavro_micro");
        auto reply = Result(name, true, static_cast<double>(micro) / static_cast<double>(kMicroPerTavro));
        reply["dataMicro"] = micro;
        return reply;
    }
    if (name == "levelStarted") return LevelStarted(account, args);
    if (name == "getWheel") return WheelTable();
    if (name == "hasDayPassed") return HasDayPassed(account);
    if (name == "addPoint") return AddPoint(account, args);
    if (name == "addTavro") return AddTavro(account, args);
    if (name == "withdrawTavro") return WithdrawTavro(account, args);
    // Both names draw on the same points and the same daily cap. The flag only decides whether a
    // linked payment account is required.
    if (name == "withdraw") return WithdrawSats(account, args, true);
    if (name == "subtractPoint") return WithdrawSats(account, args, false);
    if (name == "getUserData") return ExchangePaymentCode(account, args);
    if (name == "spinWheel") return SpinWheel(account);
    if (name == "RedeemReferral") return RedeemReferral(account, args);
    if (name == "isEnrolledInTournament") return IsEnrolled(args, account);
    if (name == "subtractTavroForTournament") return PayTournamentFee(account, args);
    if (name == "UpdateHighScore") {
        const auto amount = args.contains("amount") ? PositiveInt(args["amount"]) : std::nullopt;
        if (!amount || *amount > tables.maxStatisticValue) return Result(name, false, "invalid amount");
        Stmt put(db, "INSERT INTO statistics (account, name, value) VALUES (?, 'HighScore', ?) "
                     "ON CONFLICT (account, name) DO UPDATE SET value = MAX(value, excluded.value)");
        put.Bind(1, account).Bind(2, *amount).Run();
        // The reply repeats the amount that was sent, which can be lower than the best score MAX
        // has kept.
        return Result(name, true, std::to_string(*amount));
    }
    error = "CloudScriptNotFound";
    return std::nullopt;
}

// Here success is the answer to the question, not a sign of failure. The first call on a new UTC
// day resets the redeemed amount and answers true; further calls that day answer false with the
// time left. An account without a row is treated as if its day had not passed.
Json BackendStore::HasDayPassed(std::int64_t account) {
    const auto today = Today();
    Stmt read(db, "SELECT sr_day FROM accounts WHERE id = ?");
    read.Bind(1, account);
    const std::string day = read.Row() ? read.Text(0) : today;
    if (day != today) {
        ResetDayIfPassed(account);
        return Result("hasDayPassed", true, "0");
    }
    const std::int64_t now = clock();
    // The time to the next UTC midnight. At 06:00, now % 86400 is 21600, which leaves 64800
    // seconds. The result lies between 1 and 86400 and is never 0.
    const std::int64_t left = 86400 - now % 86400;
    return Result("hasDayPassed", false, std::to_string(left) + " s left");
}

namespace {
// Compares whole strings exactly. A JSON value of another type is simply not in the table, so
// callers can pass a client's value without testing its type.
bool InTable(const std::vector<std::string>& table, const Json& key) {
    return key.is_string() && std::find(table.begin(), table.end(), key.get_ref<const std::string&>()) != table.end();
}
}  // namespace

Json BackendStore::AddPoint(std::int64_t account, const Json& args) {
    // Points are credited for events the server issued, never for an amount the client names.
    const std::string reason = args.value("reason", "");
    // For the wheel, "link" carries the spin id from SpinWheel, and PayWheel looks up what that
    // spin is worth.
    if (reason == "wheel" && args.contains("link") && ValidKey(args["link"])) return PayWheel(account, args["link"]);
    if (reason != "link") return Result("addPoint", false, "no reward for this request");
    if (!args.contains("link") || !InTable(tables.followLinks, args["link"]))
        return Result("addPoint", false, "unknown link");
    const std::int64_t amount = tables.linkRewardPoints;
    Transaction tx(db);
    Stmt book(db, "INSERT OR IGNORE INTO bookings (account, kind, key, amount, at) VALUES (?, 'link', ?, ?, ?)");
    book.Bind(1, account).Bind(2, args["link"].get<std::string>()).Bind(3, amount).Bind(4, clock()).Run();
    // The booking's key is the link, so a second claim is ignored by the insert and changes no
    // row. The count belongs to the latest change on the connection and must be read before the
    // credit runs.
    if (sqlite3_changes(db) == 0) return Result("addPoint", false, "already rewarded");
    Stmt credit(db, "UPDATE accounts SET pt = pt + ? WHERE id = ?");
    if (!credit.Bind(1, amount).Bind(2, account).Run() || !tx.Commit()) return Result("addPoint", false, "failed");
    return Result("addPoint", true, std::to_string(amount));
}

Json BackendStore::LevelStarted(std::int64_t account, const Json& args) {
    const char* type = "levelStarted";
    if (!args.contains("eventId") || !InTable(tables.levelEvents, args["eventId"]))
        return Result(type, false, "unknown level event");
    // A repeated start overwrites the time, so AddTavro measures from the latest start of the
    // level and not from the first.
    Stmt put(db, "INSERT INTO level_starts (account, event, at) VALUES (?, ?, ?) "
                 "ON CONFLICT (account, event) DO UPDATE SET at = excluded.at");
    if (!put.Bind(1, account).Bind(2, args["eventId"].get<std::string>()).Bind(3, clock()).Run())
        return Result(type, false, "failed");
    return Result(type, true, "recorded");
}

Json BackendStore::AddTavro(std::int64_t account, const Json& args) {
    const char* type = "addTavro";
    if (args.value("isTournamentFee", false)) return Result(type, false, "fees are booked by the tournament");
    if (!args.contains("eventId") || !InTable(tables.levelEvents, args["eventId"]))
        return Result(type, false, "unknown level event");
    const auto event = args["eventId"].get<std::string>();
    // A completion pays only after a start the server saw, long enough ago to have played it.
    Stmt started(db, "SELECT at FROM level_starts WHERE account = ? AND event = ?");
    started.Bind(1, account).Bind(2, event);
    if (!started.Row()) return Result(type, false, "no level start recorded");
    // With minLevelSeconds at 30 and a start at second 1000, a completion at 1029 is refused and
    // one at 1030 is accepted. The time comes from the store's clock on both ends.
    if (clock() - started.Int(0) < tables.minLevelSeconds) return Result(type, false, "level finished too soon");
    const std::int64_t micro = tables.levelAwardMicro;
    Transaction tx(db);
    Stmt book(db, "INSERT OR IGNORE INTO bookings (account, kind, key, amount, at) VALUES (?, 'level', ?, ?, ?)");
    // The level event is the key, so a level pays each account once, however often it is played
    // again.
    book.Bind(1, account).Bind(2, event).Bind(3, micro).Bind(4, clock()).Run();
    if (sqlite3_changes(db) == 0) return Result(type, false, "already booked");
    Stmt credit(db, "UPDATE accounts SET tavro_micro = tavro_micro + ? WHERE id = ?");
    if (!credit.Bind(1, micro).Bind(2, account).Run() || !tx.Commit()) return Result(type, false, "failed");
    return Result(type, true, MicroText(micro));
}

/// The booking of a withdrawal: the reply names the request and the amount the server booked under
/// it, which is the amount the wallet may pay.
static Json WithRequest(Json reply, const std::string& requestId, std::int64_t amount, const char* amountKey) {
    reply["requestId"] = requestId;
    reply[amountKey] = amount;
    return reply;
}

// Debits the token balance under a request id chosen by the client. A retry after a lost reply
// finds the earlier booking and is answered from it without a second debit.
Json BackendStore::WithdrawTavro(std::int64_t account, const Json& args) {
    const char* type = "withdrawTavro";
    if (!args.contains("requestId") || !ValidKey(args["requestId"])) return Result(type, false, "no request id");
    if (!args.contains("address") || !args["address"].is_string() || args["address"].get_ref<const std::string&>().empty() ||
        args["address"].get_ref<const std::string&>().size() > 256)
        return Result(type, false, "no address");
    const auto micro = args.contains("amountInTavro") ? ExactMicro(args["amountInTavro"], tables.maxTavroMicro)
                                                      : std::nullopt;
    if (!micro) return Result(type, false, "invalid amount: whole millionths of a token above 0 only");
    const auto requestId = args["requestId"].get<std::string>();
    Transaction tx(db);
    Stmt book(db, "INSERT OR IGNORE INTO bookings (account, kind, key, amount, at) VALUES (?, 'tavro', ?, ?, ?)");
    book.Bind(1, account).Bind(2, requestId).Bind(3, *micro).Bind(4, clock()).Run();
    if (sqlite3_changes(db) == 0) {
        Stmt earlier(db, "SELECT amount FROM bookings WHERE account = ? AND kind = 'tavro' AND key = ?");
        earlier.Bind(1, account).Bind(2, requestId);
        // The first booking decides, whatever the retry asks for: with 2 tokens booked and 5 in
        // the repeated request, the answer is still "2" and 2000000 millionths.
        const auto amount = earlier.Row() ? earlier.Int(0) : 0;
        return WithRequest(Result(type, true, MicroText(amount)), requestId, amount, "amountMicro");
    }
    Stmt debit(db, "UPDATE accounts SET tavro_micro = tavro_micro - ? WHERE id = ? AND tavro_micro >= ?");
    // The UPDATE carries the balance test in its WHERE, so test and debit are one step and the
    // balance cannot go below zero. No changed row means the balance was too small.
    debit.Bind(1, *micro).Bind(2, account).Bind(3, *micro).Run();
    if (sqlite3_changes(db) == 0) return Result(type, false, "Insufficient balance");  // rolls the booking back
    if (!tx.Commit()) return Result(type, false, "failed");
    return WithRequest(Result(type, true, MicroText(*micro)), requestId, *micro, "amountMicro");
}

// Moves points from the balance into the amount redeemed today. As with WithdrawTavro, the request
// id makes a retry repeat the first result.
Json BackendStore::WithdrawSats(std::int64_t account, const Json& args, bool needsPaymentLogin) {
    const char* type = needsPaymentLogin ? "withdraw" : "subtractPoint";
    if (needsPaymentLogin) {
        Stmt linked(db, "SELECT zbd_tag FROM accounts WHERE id = ?");
        linked.Bind(1, account);
        // zbd_tag is filled by ExchangePaymentCode, so that script has to succeed once before
        // "withdraw" gets past this test.
        if (!linked.Row() || linked.Text(0).empty()) return Result(type, false, "please login with ZEBEDEE");
    }
    if (!args.contains("requestId") || !ValidKey(args["requestId"])) return Result(type, false, "no request id");
    const auto amount = args.contains("amount") ? PositiveInt(args["amount"]) : std::nullopt;
    // An amount above the whole daily cap could not pass the debit on any day, so it is refused
    // before a booking is tried.
    if (!amount || *amount > tables.dailySatCap) return Result(type, false, "invalid amount");
    const auto requestId = args["requestId"].get<std::string>();
    Transaction tx(db);
    // Must stand before the debit, which compares sr with the cap: otherwise yesterday's
    // withdrawals would count against today.
    ResetDayIfPassed(account);
    Stmt book(db, "INSERT OR IGNORE INTO bookings (account, kind, key, amount, at) VALUES (?, 'sats', ?, ?, ?)");
    book.Bind(1, account).Bind(2, requestId).Bind(3, *amount).Bind(4, clock()).Run();
    if (sqlite3_changes(db) == 0) {
        Stmt earlier(db, "SELECT amount FROM bookings WHERE account = ? AND kind = 'sats' AND key = ?");
        earlier.Bind(1, account).Bind(2, requestId);
        const auto booked = earlier.Row() ? earlier.Int(0) : 0;
        // Reports success with the amount of the first booking, so the caller learns what was
        // granted even if the retry names another figure.
        return WithRequest(Result(type, true, "already booked"), requestId, booked, "amount");
    }
    // The daily cap is the server's, on its own clock.
    Stmt debit(db, "UPDATE accounts SET pt = pt - ?1, sr = sr + ?1 WHERE id = ?2 AND pt >= ?1 AND sr + ?1 <= ?3");
    // Balance and cap are tested in the UPDATE itself. With a cap of 1000 and 800 redeemed today,
    // 300 would make 1100: no row changes, and the return undoes the booking. 200 reaches the cap
    // exactly and passes if the points suffice.
    debit.Bind(1, *amount).Bind(2, account).Bind(3, tables.dailySatCap).Run();
    if (sqlite3_changes(db) == 0) return Result(type, false, "Insufficient balance or daily limit reached");
    if (!tx.Commit()) return Result(type, false, "failed");
    return WithRequest(Result(type, true, std::to_string(*amount)), requestId, *amount, "amount");
}

// Issues a one-time code tied to the redirect and the challenge, both of which ExchangePaymentCode
// checks again. A SHA-256 digest in unpadded Base64url has 43 characters, 256 bits at six per
// character rounded up, so a challenge of another length cannot match any verifier.
std::optional<std::string> BackendStore::AuthorizePayment(const std::string& clientId, const std::string& redirectUri,
                                                          const std::string& challenge) {
    // Only a registered redirect: the code must never travel to an address the game does not own.
    if (clientId != tables.paymentClientId || !InTable(tables.paymentRedirects, Json(redirectUri)) ||
        challenge.size() != 43)
        return std::nullopt;
    const std::string code = RandomHex(16);
    std::lock_guard guard(lock);
    Stmt add(db, "INSERT INTO payment_codes (code, challenge, redirect_uri, created) VALUES (?, ?, ?, ?)");
    add.Bind(1, code).Bind(2, challenge).Bind(3, redirectUri).Bind(4, clock());
    // An empty code means the random source failed; it is tested first, so no row is stored under
    // an empty key.
    if (code.empty() || !add.Run()) return std::nullopt;
    return code;
}

// Trades the code from AuthorizePayment for a linked payment account. The caller proves that it
// began the login by sending the verifier whose hash was given as the challenge.
Json BackendStore::ExchangePaymentCode(std::int64_t account, const Json& args) {
    const char* type = "getUserData";
    // Testing all five keys up front means the string reads further down cannot throw, and the
    // reply names the first key that is missing.
    for (const char* key : {"client_id", "code_verifier", "grant_type", "redirect_uri", "code"}) {
        if (!args.contains(key) || !args[key].is_string()) return Result(type, false, std::string("missing ") + key);
    }
    if (args["client_id"] != tables.paymentClientId || args["grant_type"] != "authorization_code")
        return Result(type, false, "invalid client");
    Transaction tx(db);
    Stmt find(db, "SELECT challenge, redirect_uri, created FROM payment_codes WHERE code = ? AND used = 0");
    find.Bind(1, args["code"].get<std::string>());
    // A code still counts in the second created + paymentCodeSeconds and only with the redirect it
    // was issued for. Unknown, used, expired and mismatched codes share one answer, so the caller
    // is not told which test failed.
    if (!find.Row() || find.Int(2) + tables.paymentCodeSeconds < clock() ||
        find.Text(1) != args["redirect_uri"].get<std::string>())
        return Result(type, false, "invalid code");
    // S256: the challenge is the Base64url (unpadded) SHA-256 of the verifier.
    const auto& verifier = args["code_verifier"].get_ref<const std::string&>();
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_Digest(verifier.data(), verifier.size(), digest, &n, EVP_sha256(), nullptr);
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    std::string expected;
    // Three bytes form 24 bits and give four characters. The 32 bytes of the digest make ten full
    // rounds, and the last one, at i = 30, has two bytes left and gives three characters: 10 * 4 +
    // 3 = 43.
    for (unsigned int i = 0; i < n; i += 3) {
        const unsigned v = (digest[i] << 16) | ((i + 1 < n ? digest[i + 1] : 0) << 8) | (i + 2 < n ? digest[i + 2] : 0);
        expected += alphabet[(v >> 18) & 63];
        expected += alphabet[(v >> 12) & 63];
        if (i + 1 < n) expected += alphabet[(v >> 6) & 63];
        if (i + 2 < n) expected += alphabet[v & 63];
    }
    if (expected != find.Text(0)) return Result(type, false, "invalid code");
    // A wrong verifier has returned before this, so the code stays unused. Otherwise the mark and
    // the link to the account are committed together.
    Stmt use(db, "UPDATE payment_codes SET used = 1 WHERE code = ?");
    use.Bind(1, args["code"].get<std::string>()).Run();
    Stmt who(db, "SELECT player_id FROM accounts WHERE id = ?");
    who.Bind(1, account);
    const std::string tag = who.Row() ? "player" + who.Text(0) : "player";
    const std::string email = tag + "@payments.invalid";
    Stmt link(db, "UPDATE accounts SET zbd_tag = ?, zbd_email = ? WHERE id = ?");
    link.Bind(1, tag).Bind(2, email).Bind(3, account).Run();
    if (!tx.Commit()) return Result(type, false, "failed");
    return Result(type, true, Json{{"email", email}, {"gamertag", tag}});
}

// Draws a piece and books the spin without paying anything. The credit comes from a later addPoint
// call with the spin id, which PayWheel answers.
Json BackendStore::SpinWheel(std::int64_t account) {
    const char* type = "spinWheel";
    if (tables.wheel.empty()) return Result(type, false, "no wheel");
    // Rounds down to the last UTC midnight: 100000 % 86400 is 13600, so the day began at 86400.
    // Spins booked from that second on count towards the daily limit.
    const std::int64_t dayStart = clock() - clock() % 86400;
    Stmt count(db, "SELECT COUNT(*) FROM bookings WHERE account = ? AND kind = 'spin' AND at >= ?");
    count.Bind(1, account).Bind(2, dayStart);
    if (count.Row() && count.Int(0) >= tables.wheelSpinsPerDay) return Result(type, false, "no spins left today");
    // The draw is the server's: the chance thresholds against 0..99 from the secure random source.
    unsigned char byte = 0;
    int draw = 0;
    // A byte has 256 values, and taking % 100 of all of them would favour 0 to 55. Drawing again
    // from 200 up leaves exactly two sources for each result, 7 and 107 for a 7.
    do {
        RAND_bytes(&byte, 1);
    } while (byte >= 200);  // 200 = 2 x 100: no bias
    draw = byte % 100;
    // The first piece whose chance is at least the draw wins, so chance is a running threshold and
    // the table has to be in ascending order. With 9, 39 and 99, the draws 0 to 9 hit piece 0, 10
    // to 39 piece 1 and the rest piece 2. If no threshold reaches the draw, the last piece is
    // taken.
    int index = static_cast<int>(tables.wheel.size()) - 1;
    for (std::size_t i = 0; i < tables.wheel.size(); ++i) {
        if (tables.wheel[i].chance >= draw) {
            index = static_cast<int>(i);
            break;
        }
    }
    const std::string spinId = RandomHex(12);
    Stmt book(db, "INSERT INTO bookings (account, kind, key, amount, at) VALUES (?, 'spin', ?, ?, ?)");
    // The amount column of a spin holds the index of the piece, not its worth; PayWheel reads it
    // back as an index.
    if (spinId.empty() || !book.Bind(1, account).Bind(2, spinId).Bind(3, index).Bind(4, clock()).Run())
        return Result(type, false, "failed");
    auto reply = Result(type, true, std::to_string(index));
    reply["spinId"] = spinId;
    // What this spin pays is the landed piece of the server's table, and the popup shows it.
    reply["rewardCategory"] = tables.wheel[static_cast<std::size_t>(index)].category;
    reply["rewardAmount"] = tables.wheel[static_cast<std::size_t>(index)].amount;
    return reply;
}

// Lists the pieces in table order, so the index SpinWheel returns points to the same piece in the
// client's list. The chances are left out of the reply.
Json BackendStore::WheelTable() const {
    Json pieces = Json::array();
    for (const auto& p : tables.wheel) pieces.push_back({{"rewardCategory", p.category}, {"rewardAmount", p.amount}});
    auto reply = Result("getWheel", true, std::to_string(tables.wheel.size()));
    reply["pieces"] = std::move(pieces);
    return reply;
}

Json BackendStore::PayWheel(std::int64_t account, const std::string& spinId) {
    std::size_t index = 0;
    {
        // Looking up by account as well as spin id means a spin can be claimed only by the account
        // that made it.
        Stmt spin(db, "SELECT amount FROM bookings WHERE account = ? AND kind = 'spin' AND key = ?");
        spin.Bind(1, account).Bind(2, spinId);
        if (!spin.Row()) return Result("addPoint", false, "no such spin");
        index = static_cast<std::size_t>(spin.Int(0));
    }
    // The index was stored when the wheel was spun, and the table may be shorter by the time of
    // the claim, so it is tested before use. Pieces of a category other than "Money" are not paid
    // in points.
    if (index >= tables.wheel.size() || tables.wheel[index].category != "Money" || tables.wheel[index].amount <= 0)
        return Result("addPoint", false, "this piece pays no points");
    const std::int64_t amount = tables.wheel[index].amount;
    Transaction tx(db);
    Stmt book(db, "INSERT OR IGNORE INTO bookings (account, kind, key, amount, at) VALUES (?, 'wheel', ?, ?, ?)");
    // The payout has the same key as the spin but the kind 'wheel', so both rows exist side by
    // side and a second claim of the same spin is ignored.
    book.Bind(1, account).Bind(2, spinId).Bind(3, amount).Bind(4, clock()).Run();
    if (sqlite3_changes(db) == 0) return Result("addPoint", false, "already paid");
    Stmt credit(db, "UPDATE accounts SET pt = pt + ? WHERE id = ?");
    if (!credit.Bind(1, amount).Bind(2, account).Run() || !tx.Commit()) return Result("addPoint", false, "failed");
    return Result("addPoint", true, std::to_string(amount));
}

// Stores or replaces the account's record; false means a size was out of range or the write
// failed. The tag must not be empty, the email may be. This record is separate from zbd_tag and
// zbd_email in accounts, so setting it does not open "withdraw".
bool BackendStore::SetUserRecord(std::int64_t account, const std::string& gamerTag, const std::string& email) {
    if (gamerTag.empty() || gamerTag.size() > 128 || email.size() > 256) return false;
    std::lock_guard guard(lock);
    Stmt put(db, "INSERT INTO user_records (account, gamer_tag, email) VALUES (?, ?, ?) "
                 "ON CONFLICT (account) DO UPDATE SET gamer_tag = excluded.gamer_tag, email = excluded.email");
    return put.Bind(1, account).Bind(2, gamerTag).Bind(3, email).Run();
}

std::optional<std::pair<std::string, std::string>> BackendStore::UserRecord(std::int64_t account) {
    std::lock_guard guard(lock);
    Stmt read(db, "SELECT gamer_tag, email FROM user_records WHERE account = ?");
    read.Bind(1, account);
    if (!read.Row()) return std::nullopt;
    return std::pair(read.Text(0), read.Text(1));
}

}  // namespace platform::backend
