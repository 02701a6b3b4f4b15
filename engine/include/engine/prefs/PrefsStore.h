#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

/// One preference database ("prefs.sqlite" in a folder). Everything is read into memory when it
/// opens; sets and deletes stay in memory until Save writes them in one transaction, so a crash
/// leaves the database as it was after the last successful Save. Main thread only.
class PrefsStore {
public:
    static constexpr const char* FileName = "prefs.sqlite";

    /// Never fails: a damaged database is moved aside (kept as "prefs.sqlite.corrupt-<time>") and a
    /// fresh one is started; if even that cannot be opened the store works in memory only. Both
    /// are logged.
    static std::unique_ptr<PrefsStore> Open(const std::string& folder);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// A key written as another kind reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every change since the last successful Save in one transaction. On failure nothing
    /// is written, the error is logged, and the changes stay pending for the next Save.
    bool Save();

    /// False when no database could be opened and nothing will reach the disk.
    bool IsPersistent() const { return db != nullptr; }
    const std::string& FilePath() const { return path; }

private:
    using Value = std::variant<int, float, std::string>;

    explicit PrefsStore(std::string path);
    enum class OpenResult { Ok, Damaged, Failed };
    OpenResult TryOpen();
    bool Load();
    void CloseDb();
    void MoveAside();
    void Set(std::string_view key, Value value);
    bool Exec(const char* sql);
    bool WritePending();

    std::string path;
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* remove = nullptr;
    std::map<std::string, Value, std::less<>> values;
    std::set<std::string, std::less<>> pending;  ///< keys set or deleted since the last Save
    bool wipePending = false;                    ///< DeleteAll since the last Save
    int lastError = 0;                           ///< sqlite result code of the failed step
};

}  // namespace engine
