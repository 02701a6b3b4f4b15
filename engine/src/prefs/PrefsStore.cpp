/*
 * Keeps preferences in memory and writes them to one SQLite file on request. Opening loads the
 * readable rows into values, so getters never touch the database; setters change values and note
 * the key in pending, and Save writes the noted keys in one transaction. A file judged damaged is
 * renamed and a new one started. If no database can be opened, the store goes on working from
 * memory and Save returns false.
 */
#include <sys/stat.h>
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace fs = std::filesystem;

namespace engine {

namespace {

// Stored in the "kind" column; never renumber.
enum class Kind { Int = 1, Float = 2, String = 3 };

// A row fills only the value columns its kind uses; the others stay NULL.
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " kind INTEGER NOT NULL,"
    " int_value INTEGER,"
    " float_value REAL,"
    " text_value TEXT"
    ") WITHOUT ROWID";

bool SameValue(const std::variant<int, float, std::string>& a,
               const std::variant<int, float, std::string>& b) {
    // Equal indexes also make the std::get<float>(b) below unable to throw.
    if (a.index() != b.index()) return false;
    // Bitwise for floats: 0 and -0 differ, and NaN equals itself.
    if (auto fa = std::get_if<float>(&a))
        return std::bit_cast<uint32_t>(*fa) == std::bit_cast<uint32_t>(std::get<float>(b));
    return a == b;
}

// Results that mean the file itself is unusable, as opposed to busy, full or out of memory.
bool IsDamage(int rc, const std::string& path) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_VTAB,
    // 267, masks to 11, which is SQLITE_CORRUPT.
    switch (rc & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_ERROR:  // a "prefs" table of another shape
            return true;
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
        case SQLITE_AUTH: {
            std::error_code ec;
            // Damage only if something exists at the path; otherwise there is nothing to move
            // aside.
            return fs::exists(path, ec);
        }
        default:
            return false;
    }
}

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

// Missing and empty files are fine: SQLite starts a new database in them.
bool HasDatabaseHeader(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    // An unreadable size also passes, which leaves the verdict to SQLite.
    if (ec || size == 0) return true;
    std::ifstream in(path, std::ios::binary);
    char magic[16] = {};
    in.read(magic, sizeof magic);
    // The 16 bytes compared are 15 characters and the terminating zero. A file shorter than that
    // fails the read and counts as damaged.
    return in && std::memcmp(magic, "SQLite format 3", sizeof magic) == 0;
}

// Copies the text out, since SQLite's buffer lasts only until the next step or finalize. Taking
// the byte count keeps embedded zeros; NULL becomes an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : path(std::move(path)) {}

PrefsStore::~PrefsStore() { CloseDb(); }

// Always returns a store, even when no database could be opened. Damage leads to one retry only:
// if moving the file aside failed, the second attempt meets the same file and the store stays in
// memory.
std::unique_ptr<PrefsStore> PrefsStore::Open(const std::string& folder) {
    std::unique_ptr<PrefsStore> store(new PrefsStore(Files::Combine(folder, FileName)));
    std::error_code ec;
    fs::create_directories(folder, ec);
    OpenResult result = store->TryOpen();
    if (result == OpenResult::Damaged) {
        store->MoveAside();
        result = store->TryOpen();
    }
    if (result != OpenResult::Ok)
        Log::Error("Prefs: cannot open '" + store->path + "' (" + sqlite3_errstr(store->lastError) +
                   "); preferences are kept in memory only and will not be saved");
    return store;
}

PrefsStore::OpenResult PrefsStore::TryOpen() {
    values.clear();
    // Judged before SQLite opens it: SQLite would reset a journal lying beside a file it cannot
    // read, and the journal is kept with the damaged file.
    if (!HasDatabaseHeader(path)) {
        lastError = SQLITE_NOTADB;
        return OpenResult::Damaged;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    bool ok = rc == SQLITE_OK;
    // The store holds the install's backend secret: owner-only, as the journal that inherits its mode.
    if (ok) ::chmod(path.c_str(), 0600);
    if (ok) {
        // Wait up to two seconds for another connection's lock before reporting busy.
        sqlite3_busy_timeout(db, 2000);
        // quick_check reads every page, which for a store this small costs little and finds damage
        // before we build on it.
        ok = Exec("PRAGMA journal_mode=WAL") && Exec("PRAGMA synchronous=FULL");
        if (ok) {
            sqlite3_stmt* check = nullptr;
            rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(check);
            // A sound database yields a single row reading "ok"; other text describes a problem
            // and is turned into SQLITE_CORRUPT. The text must be read before finalize frees it.
            if (rc == SQLITE_ROW) rc = ColumnText(check, 0) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
            sqlite3_finalize(check);
            lastError = rc;
            ok = rc == SQLITE_OK;
        }
        ok = ok && Exec(CreateTable);
        if (ok) {
            // An existing prefs table with other columns gets past IF NOT EXISTS, but preparing
            // this statement against it fails with SQLITE_ERROR, which IsDamage counts as damage.
            rc = sqlite3_prepare_v2(
                db,
                "INSERT OR REPLACE INTO prefs (key, kind, int_value, float_value, text_value) "
                "VALUES (?1, ?2, ?3, ?4, ?5)",
                -1, &upsert, nullptr);
            if (rc == SQLITE_OK)
                rc = sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &remove, nullptr);
            lastError = rc;
            ok = rc == SQLITE_OK;
        }
        ok = ok && Load();
    } else {
        lastError = rc;
    }
    if (ok) return OpenResult::Ok;
    // sqlite3_open_v2 can leave a handle behind even when it fails. Closing here also lets go of
    // the file before MoveAside renames it, and lastError survives for the check below.
    CloseDb();
    values.clear();
    return IsDamage(lastError, path) ? OpenResult::Damaged : OpenResult::Failed;
}

// Fills values from the table. A row that does not fit its kind is skipped and counted, and its
// key then reads as absent; only an SQLite error makes the load fail.
bool PrefsStore::Load() {
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, kind, int_value, float_value, text_value FROM prefs", -1,
                                &stmt, nullptr);
    int skipped = 0;
    std::string firstSkipped;
    // The body sets rc back to SQLITE_OK to go on stepping, so after the loop SQLITE_DONE means
    // all rows were read and anything else is an error.
    while (rc == SQLITE_OK && (rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        // Types are taken before the values, because a converting read can change what
        // sqlite3_column_type reports.
        int intType = sqlite3_column_type(stmt, 2);
        int floatType = sqlite3_column_type(stmt, 3);
        // A kind that is not an integer becomes 0, which matches no Kind, so the row is skipped.
        sqlite3_int64 kind =
            sqlite3_column_type(stmt, 1) == SQLITE_INTEGER ? sqlite3_column_int64(stmt, 1) : 0;
        bool good = false;
        if (kind == static_cast<int>(Kind::Int)) {
            sqlite3_int64 v = sqlite3_column_int64(stmt, 2);
            // SQLite integers have 64 bits; one that does not fit an int is refused, not cut down.
            good = intType == SQLITE_INTEGER && v >= INT_MIN && v <= INT_MAX;
            if (good) values[key] = static_cast<int>(v);
        } else if (kind == static_cast<int>(Kind::Float)) {
            sqlite3_int64 bits = sqlite3_column_int64(stmt, 2);
            double v = sqlite3_column_double(stmt, 3);
            if (intType == SQLITE_INTEGER) {
                // When int_value is present it decides, and float_value is ignored. 1065353216,
                // which is 0x3F800000, gives exactly 1.0f.
                good = bits >= 0 && bits <= UINT32_MAX;
                if (good) values[key] = std::bit_cast<float>(static_cast<uint32_t>(bits));
            } else {
                // Written by hand or by another tool: only the readable column is there.
                good = (floatType == SQLITE_FLOAT || floatType == SQLITE_INTEGER) &&
                       !(std::isfinite(v) && std::fabs(v) > FLT_MAX);
                if (good) values[key] = static_cast<float>(v);
            }
        } else if (kind == static_cast<int>(Kind::String)) {
            good = sqlite3_column_type(stmt, 4) == SQLITE_TEXT;
            if (good) values[key] = ColumnText(stmt, 4);
        }
        if (!good && skipped++ == 0) firstSkipped = key;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
    if (rc != SQLITE_DONE) {
        lastError = rc;
        return false;
    }
    if (skipped > 0)
        Log::Error(std::string("Prefs: skipped ") + std::to_string(skipped) + " unreadable entr" +
                   (skipped == 1 ? "y" : "ies") + " in '" + path + "' (first: key '" + firstSkipped + "')");
    return true;
}

// May run more than once, after a failed open and again in the destructor: finalizing null does
// nothing, and the pointers are cleared. The statements go before the connection they belong to.
void PrefsStore::CloseDb() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    upsert = remove = nullptr;
    if (db) sqlite3_close_v2(db);
    db = nullptr;
}

// Expects the database to be closed. Renames the file and its journals under one shared new name,
// so that the set stays together.
void PrefsStore::MoveAside() {
    std::string base = path + ".corrupt-" + Timestamp();
    std::string target = base;
    std::error_code ec;
    // Names have one-second resolution; a second file in the same second gets "-2", the next "-3".
    for (int n = 2; fs::exists(target, ec); ++n) target = base + "-" + std::to_string(n);
    fs::rename(path, target, ec);
    if (ec) {
        Log::Error("Prefs: '" + path + "' is unreadable (" + sqlite3_errstr(lastError) +
                   ") and could not be moved aside: " + ec.message());
        // The journals stay too, beside the file they belong to.
        return;
    }
    // The journal belongs to the damaged file; left here it would be replayed into the new one.
    for (const char* side : {"-wal", "-journal"}) {
        std::error_code sideEc;
        if (fs::exists(path + side, sideEc)) fs::rename(path + side, target + side, sideEc);
    }
    std::error_code shmEc;
    // The -shm file is only an index into the -wal file, and SQLite rebuilds it.
    fs::remove(path + "-shm", shmEc);
    Log::Error("Prefs: '" + path + "' is unreadable (" + sqlite3_errstr(lastError) + "); kept it as '" +
               target + "' and started a fresh preference store");
}

// Overwrites lastError on success too, so read an earlier code before calling this.
bool PrefsStore::Exec(const char* sql) {
    char* message = nullptr;
    lastError = sqlite3_exec(db, sql, nullptr, nullptr, &message);
    sqlite3_free(message);
    return lastError == SQLITE_OK;
}

// No conversion between types: a key last set with SetFloat gives defaultValue here, the same as
// an absent key.
int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    auto* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto it = values.find(key);
    if (it == values.end()) return std::string(defaultValue);
    auto* v = std::get_if<std::string>(&it->second);
    return v ? *v : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

// Only the key is noted, not the value: Save looks up whatever value is current then, so ten
// changes to one key cost one write. Storing another type under the same key counts as a change.
void PrefsStore::Set(std::string_view key, Value value) {
    auto it = values.find(key);
    if (it != values.end()) {
        // Games set the same value every frame; that must not cost a write.
        if (SameValue(it->second, value)) return;
        it->second = std::move(value);
    } else {
        values.emplace(std::string(key), std::move(value));
    }
    pending.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

// A key in pending but not in values is how WritePending recognises a deletion.
void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values.find(key);
    if (it == values.end()) return;
    values.erase(it);
    pending.emplace(key);
}

// Earlier pending keys are covered by the wipe. Keys set afterwards are noted again and written
// after it.
void PrefsStore::DeleteAll() {
    values.clear();
    pending.clear();
    wipePending = true;
}

bool PrefsStore::Save() {
    if (!db) return false;
    if (pending.empty() && !wipePending) return true;
    // IMMEDIATE takes the write lock now, so a busy database fails here, before any row is
    // touched.
    if (!Exec("BEGIN IMMEDIATE")) {
        Log::Error("Prefs: cannot save to '" + path + "': " + sqlite3_errmsg(db));
        return false;
    }
    if (WritePending() && Exec("COMMIT")) {
        // Cleared only after the commit; on failure both stay set and the next Save tries again.
        pending.clear();
        wipePending = false;
        return true;
    }
    // Read before ROLLBACK, which would replace the message.
    std::string reason = sqlite3_errmsg(db);
    Exec("ROLLBACK");
    Log::Error("Prefs: saving to '" + path + "' failed, nothing was written: " + reason);
    return false;
}

// Must run inside the transaction begun by Save. The wipe comes first, or it would delete the rows
// written below.
bool PrefsStore::WritePending() {
    if (wipePending && !Exec("DELETE FROM prefs")) return false;
    for (const std::string& key : pending) {
        auto it = values.find(key);
        sqlite3_stmt* stmt = it == values.end() ? remove : upsert;
        // SQLITE_STATIC means SQLite does not copy the bytes. The key lives in pending and the
        // text in values, and neither changes before the bindings are cleared.
        sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (it != values.end()) {
            const Value& v = it->second;
            if (auto* i = std::get_if<int>(&v)) {
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(stmt, 3, *i);
            } else if (auto* f = std::get_if<float>(&v)) {
                // REAL alone would turn -0 into 0 and NaN into NULL: the exact bits go in
                // int_value, the readable number beside them.
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
                sqlite3_bind_int64(stmt, 3, std::bit_cast<uint32_t>(*f));
                sqlite3_bind_double(stmt, 4, *f);
            } else {
                const auto& s = std::get<std::string>(v);
                sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
                sqlite3_bind_text64(stmt, 5, s.data(), s.size(), SQLITE_STATIC, SQLITE_UTF8);
            }
        }
        int rc = sqlite3_step(stmt);
        sqlite3_reset(stmt);
        // A reset keeps old bindings. Without this, an int written after a string would carry that
        // string's text_value.
        sqlite3_clear_bindings(stmt);
        if (rc != SQLITE_DONE) {
            lastError = rc;
            return false;
        }
    }
    return true;
}

}  // namespace engine
