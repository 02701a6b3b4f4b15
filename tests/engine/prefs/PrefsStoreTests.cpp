/*
 * Runs PrefsStore against real SQLite files in a temporary folder. A typical test opens a store,
 * writes values, calls Save, lets the store go out of scope and opens the same folder again, so
 * the second reading comes from disk. Other tests first put damaged bytes, foreign rows or a plain
 * file in the way, then check what is recovered, what is logged and what is moved aside. One forks
 * a writer and kills it while it saves. Where errors are counted, the LogCapture is created before
 * the opening under test.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/prefs/PrefsStore.h"

namespace fs = std::filesystem;
using engine::LogCapture;
using engine::LogLevel;
using engine::PrefsStore;

namespace {

// A missing file reads as an empty string, the same as an empty file, so compare against non-empty
// contents when existence matters.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Replaces the whole file. The temporary stream dies at the end of the statement, so the bytes are
// flushed and the file is closed before a store opens it.
void WriteBytes(const fs::path& p, const std::string& bytes) { std::ofstream(p, std::ios::binary) << bytes; }

// GoogleTest builds a new fixture for each test, so no test sees the files of another.
class PrefsStoreTest : public ::testing::Test {
protected:
    PrefsStoreTest() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable buffer; the
        // string has to be a named local, not a temporary or a literal.
        std::string pattern = (fs::temp_directory_path() / "vantrel-prefs-XXXXXX").string();
        folder = mkdtemp(pattern.data());
        engine::Log::SetEcho(false);
    }
    ~PrefsStoreTest() override {
        engine::Log::SetEcho(true);
        // The error_code overload reports failure without throwing; an exception leaving a
        // destructor would end the whole test run.
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::unique_ptr<PrefsStore> OpenStore() { return PrefsStore::Open(folder); }
    fs::path DbPath() const { return fs::path(folder) / PrefsStore::FileName; }

    // Matches on the prefix alone, so a journal moved aside together with its database is listed
    // as a second entry. Callers that count databases must filter out names ending in "-wal".
    std::vector<fs::path> AsideFiles() const {
        std::vector<fs::path> found;
        for (auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) found.push_back(e.path());
        return found;
    }

    std::string folder;
};

using Value = std::variant<int, float, std::string>;

// The variant holds one alternative at a time, so exactly one of the three setters runs and the
// key gets the kind of the value.
void Put(PrefsStore& s, const std::string& key, const Value& v) {
    if (auto* i = std::get_if<int>(&v)) s.SetInt(key, *i);
    if (auto* f = std::get_if<float>(&v)) s.SetFloat(key, *f);
    if (auto* t = std::get_if<std::string>(&v)) s.SetString(key, *t);
}

// Being a helper, its ASSERT ends just this call: after a missing key the caller's loop goes on to
// the next case.
void ExpectHolds(const PrefsStore& s, const std::string& key, const Value& v) {
    ASSERT_TRUE(s.HasKey(key));
    if (auto* i = std::get_if<int>(&v)) {
        // The default must differ from the values under test, or a lost entry could pass as a
        // stored one. None of the saved cases uses 12345.
        EXPECT_EQ(s.GetInt(key, 12345), *i);
    } else if (auto* f = std::get_if<float>(&v)) {
        float got = s.GetFloat(key, 12345.0f);
        // NaN is unequal to itself, so it needs its own check; the payload bits are not compared.
        if (std::isnan(*f)) {
            EXPECT_TRUE(std::isnan(got));
        } else {
            // Comparing bits tells -0.0f (0x80000000) from 0.0f (0), which == would treat as
            // equal.
            EXPECT_EQ(std::bit_cast<uint32_t>(got), std::bit_cast<uint32_t>(*f)) << got << " vs " << *f;
        }
    } else {
        EXPECT_EQ(s.GetString(key, "default"), std::get<std::string>(v));
    }
}

TEST_F(PrefsStoreTest, SavedValuesSurviveReopeningBitForBit) {
    // The alternatives follow the literal types: 1500 is an int, 0.1f a float, and text is wrapped
    // in std::string. The value "a\0b" is given its length of 3, since without it the string would
    // end at the first NUL and hold just "a".
    const std::vector<std::pair<std::string, Value>> cases = {
        {"Currency", 1500},
        {"min", std::numeric_limits<int>::min()},
        {"max", std::numeric_limits<int>::max()},
        {"zero", 0},
        {"https://example.com/offer?id=7&ref='a'", 1},
        {"Robert'); DROP TABLE prefs;--", 2},
        {"", 3},
        {"Ключ 🔫 ünï", std::string("Значение ✓")},
        {"with\0nul", std::string("a\0b", 3)},
        {"empty text", std::string()},
        {"long text", std::string(200000, 'q')},
        {"tenth", 0.1f},
        {"negative zero", -0.0f},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"-infinity", -std::numeric_limits<float>::infinity()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"denormal", std::numeric_limits<float>::denorm_min()},
        {"largest", std::numeric_limits<float>::max()},
    };
    LogCapture log;
    {
        // The inner scope destroys this store before the next one opens, so the values checked
        // below cannot come from its memory.
        auto store = OpenStore();
        ASSERT_TRUE(store->IsPersistent());
        for (auto& [key, v] : cases) Put(*store, key, v);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    for (auto& [key, v] : cases) {
        SCOPED_TRACE("key '" + key + "'");
        ExpectHolds(*store, key, v);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(PrefsStoreTest, ChangesReachTheDiskOnlyThroughSave) {
    {
        auto store = OpenStore();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetString("c", "three");
        ASSERT_TRUE(store->Save());
        // These three changes are never saved. The next block expects a to be 1 again, b to be
        // back and "unsaved" to be absent, so destroying a store must not write pending changes.
        store->SetInt("a", 10);
        store->DeleteKey("b");
        store->SetInt("unsaved", 4);
    }
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("a"), 1);
        EXPECT_EQ(store->GetInt("b"), 2);
        EXPECT_FALSE(store->HasKey("unsaved"));

        // A deletion shows in memory at once, before Save; the block after this one checks that it
        // also reached the disk.
        store->DeleteKey("b");
        EXPECT_FALSE(store->HasKey("b"));
        store->SetInt("a", 10);
        ASSERT_TRUE(store->Save());
    }
    {
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("a"), 10);
        EXPECT_FALSE(store->HasKey("b"));
        // Key c was not touched in the previous session, so a save that changes a and b must leave
        // other rows alone.
        EXPECT_EQ(store->GetString("c"), "three");

        // A key set after DeleteAll in the same save must survive the wipe.
        store->DeleteAll();
        EXPECT_FALSE(store->HasKey("a"));
        store->SetInt("fresh", 5);
        ASSERT_TRUE(store->Save());
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_FALSE(store->HasKey("c"));
    EXPECT_EQ(store->GetInt("fresh"), 5);
}

// Kinds are strict in both directions: the int 7 is not readable as a float, and the text "9" is
// not parsed into an int. A mismatch looks like a missing key to the getters, while HasKey still
// reports the key.
TEST_F(PrefsStoreTest, ReadingAsAnotherKindGivesTheDefault) {
    auto store = OpenStore();
    store->SetInt("int", 7);
    store->SetFloat("float", 2.5f);
    store->SetString("text", "9");
    store->SetFloat("retyped", 1.5f);
    store->SetInt("retyped", 3);  // the last write decides the kind
    ASSERT_TRUE(store->Save());

    // The same expectations run twice, first on the values in memory and then on the loaded ones,
    // so the two paths cannot drift apart.
    for (bool reopened : {false, true}) {
        SCOPED_TRACE(reopened ? "after reopening" : "in memory");
        // The new store is opened before the assignment destroys the old one, so for a moment two
        // stores have the same folder open. That works here because everything was saved
        // beforehand.
        if (reopened) store = OpenStore();
        EXPECT_EQ(store->GetInt("int", -1), 7);
        EXPECT_EQ(store->GetFloat("int", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("int", "d"), "d");
        EXPECT_EQ(store->GetInt("float", -1), -1);
        EXPECT_EQ(store->GetFloat("float", -1.0f), 2.5f);
        EXPECT_EQ(store->GetString("float", "d"), "d");
        EXPECT_EQ(store->GetInt("text", -1), -1);
        EXPECT_EQ(store->GetFloat("text", -1.0f), -1.0f);
        EXPECT_EQ(store->GetString("text", "d"), "9");
        EXPECT_EQ(store->GetInt("retyped", -1), 3);
        EXPECT_EQ(store->GetFloat("retyped", -1.0f), -1.0f);
        EXPECT_EQ(store->GetInt("missing", 42), 42);
        EXPECT_TRUE(store->HasKey("float"));
        EXPECT_FALSE(store->HasKey("missing"));
    }
}

// A writer killed at any moment must leave exactly one whole generation on disk, never older than
// the last save it reported.
TEST_F(PrefsStoreTest, KillDuringSavesKeepsTheLastSaveWhole) {
    const std::vector<std::string> keys = {"gen", "gen.float", "gen.text", "gen 'quoted'", "gen.ünï"};
    // The text length changes with each generation, so rows grow and shrink between saves:
    // generation 1 gets 37 characters, 135 gets 4995 and 136 wraps round to 32. A mix of two
    // generations would therefore show in both the number and the length.
    auto padding = [](int gen) { return std::string(static_cast<size_t>(gen * 37 % 5000), 'x'); };
    int lastReported = 0;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        // The parent holds no open store here, as the one from the previous round died with its
        // scope. SQLite connections must not be carried across a fork.
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            auto store = PrefsStore::Open(folder);
            // The child opens its own store and counts on from the saved generation, so numbers
            // keep rising across rounds.
            int gen = store->GetInt(keys[0]);
            for (int i = 0; i < 100000; ++i) {
                ++gen;
                store->SetInt(keys[0], gen);
                store->SetFloat(keys[1], static_cast<float>(gen));
                store->SetString(keys[2], std::to_string(gen) + padding(gen));
                store->SetString(keys[3], std::to_string(gen));
                store->SetInt(keys[4], gen);
                // _exit skips exit handlers and stdio buffers inherited from the test runner,
                // which the child must not run or flush a second time. The codes 2 and 3 tell a
                // failed save from a failed report.
                if (!store->Save()) _exit(2);
                // Reporting comes after Save has returned true. In the other order the parent
                // could hear of a generation that never reached the disk, and the lower bound
                // below would fail.
                if (write(fds[1], &gen, sizeof gen) != sizeof gen) _exit(3);
            }
            _exit(0);
        }
        // The parent must drop its copy of the write end; otherwise the draining loop after the
        // kill would never see end of file and would hang.
        close(fds[1]);
        int gen = 0;
        // Waits for 3, 5, 7 and then 9 reports over the four rounds, so the kill comes after at
        // least that many saves.
        for (int seen = 0; seen < 3 + 2 * round && read(fds[0], &gen, sizeof gen) == sizeof gen; ++seen)
            lastReported = gen;
        // Delays of 0, 300, 600 and 900 microseconds move the kill to different points of a save.
        usleep(static_cast<useconds_t>(round * 300));
        // SIGKILL cannot be caught, so the writer gets no chance to finish or clean up. Reports
        // still in the pipe are read afterwards, which makes lastReported the true last one.
        kill(child, SIGKILL);
        while (read(fds[0], &gen, sizeof gen) == sizeof gen) lastReported = gen;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        // A writer that exited by itself would make the round meaningless, so its status has to
        // show death by this signal.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself: " << status;

        LogCapture log;
        auto store = OpenStore();
        int saved = store->GetInt(keys[0], -1);
        // If 17 was the last report, the disk may hold 17, or 18 when the kill fell between Save
        // and write. A value of 16 would mean a reported save was lost.
        EXPECT_GE(saved, lastReported);
        EXPECT_LE(saved, lastReported + 1);  // committed, killed before it could report
        EXPECT_EQ(store->GetFloat(keys[1], -1.0f), static_cast<float>(saved));
        EXPECT_EQ(store->GetString(keys[2]), std::to_string(saved) + padding(saved));
        EXPECT_EQ(store->GetString(keys[3]), std::to_string(saved));
        EXPECT_EQ(store->GetInt(keys[4], -1), saved);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
        EXPECT_TRUE(AsideFiles().empty());
        // The next writer starts from what is on disk, so the lower bound has to move along with
        // it.
        lastReported = saved;
    }
}

TEST_F(PrefsStoreTest, DamagedFileIsKeptAsideAndAFreshStoreStarts) {
    std::string noise;
    // Repeatable noise: 7919 is odd, so each run of 256 bytes contains every byte value once. It
    // starts with 13 and 252, which does not match the SQLite header.
    for (int i = 0; i < 8192; ++i) noise += static_cast<char>((i * 7919 + 13) % 256);
    // The length of 16 keeps the closing NUL, which belongs to the SQLite file header.
    std::string header("SQLite format 3\0", 16);
    struct Case {
        const char* name;
        std::string bytes;
        bool withWal;
    };
    const std::vector<Case> cases = {
        {"noise", noise, false},
        {"short text", "definitely not a database", false},
        {"valid header, garbage pages", header + noise, false},
        {"noise with a journal beside it", noise, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs an empty folder, or files set aside by the previous case would be
        // counted again.
        fs::remove_all(folder);
        fs::create_directories(folder);
        WriteBytes(DbPath(), c.bytes);
        // SQLite looks for a write-ahead log under the database name plus "-wal", so this leftover
        // would be paired with any new database of the same name.
        if (c.withWal) WriteBytes(DbPath().string() + "-wal", "old journal");

        LogCapture log;
        {
            auto store = OpenStore();
            EXPECT_TRUE(store->IsPersistent());
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains("prefs.sqlite.corrupt-"));
            store->SetInt("after", 1);
            EXPECT_TRUE(store->Save());
        }
        auto aside = AsideFiles();
        std::erase_if(aside, [](const fs::path& p) { return p.string().ends_with("-wal"); });
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(ReadBytes(aside[0]), c.bytes) << "the player's file must be kept as it was";
        if (c.withWal) {
            // The journal has to keep the same stem as its database, so that the pair still
            // belongs together after the move.
            EXPECT_EQ(ReadBytes(aside[0].string() + "-wal"), "old journal");
        }

        // Clearing the log lets the second opening be judged alone: the replacement store must
        // load without errors.
        log.Clear();
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("after"), 1);
        EXPECT_EQ(log.Count(LogLevel::Error), 0);
    }
}

// Rows another tool wrote, or a table of another shape, must not take the good entries down.
TEST_F(PrefsStoreTest, ForeignRowsAndTablesAreHandled) {
    // Uses its own SQLite connection, at moments when no store has the file open. sqlite3_open
    // creates the file if it is absent, which the second half of the test relies on.
    auto execute = [&](const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(DbPath().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    };
    {
        auto store = OpenStore();
        store->SetInt("good int", 4);
        store->SetString("good text", "kept");
        ASSERT_TRUE(store->Save());
    }
    // Each row breaks one rule: kind 9 is not known, 'seven' is text where kind 1 needs an
    // integer, 1099511627776 is 2^40 and exceeds int, 1e300 exceeds float, and the last has no
    // text for kind 3.
    execute(
        "INSERT INTO prefs VALUES ('unknown kind', 9, 1, NULL, NULL);"
        "INSERT INTO prefs VALUES ('int as text', 1, 'seven', NULL, NULL);"
        "INSERT INTO prefs VALUES ('int too big', 1, 1099511627776, NULL, NULL);"
        "INSERT INTO prefs VALUES ('float too big', 2, NULL, 1e300, NULL);"
        "INSERT INTO prefs VALUES ('text missing', 3, NULL, NULL, NULL);");
    {
        LogCapture log;
        auto store = OpenStore();
        EXPECT_EQ(store->GetInt("good int"), 4);
        EXPECT_EQ(store->GetString("good text"), "kept");
        for (auto* key : {"unknown kind", "int as text", "int too big", "float too big", "text missing"})
            EXPECT_FALSE(store->HasKey(key)) << key;
        // Five bad rows give a single error carrying the count, and the file stays in place
        // because its table is still usable.
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("skipped 5"));
        EXPECT_TRUE(AsideFiles().empty());
    }

    fs::remove(DbPath());
    // The table has the expected name but other columns, so here the whole file is set aside and a
    // new one is started.
    execute("CREATE TABLE prefs (name TEXT, data BLOB); INSERT INTO prefs VALUES ('x', 'y');");
    LogCapture log;
    auto store = OpenStore();
    EXPECT_TRUE(store->IsPersistent());
    EXPECT_EQ(AsideFiles().size(), 1u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    store->SetInt("k", 1);
    EXPECT_TRUE(store->Save());
}

TEST_F(PrefsStoreTest, UnopenableFolderKeepsValuesInMemory) {
    // A file where the folder should be: nothing can be created there.
    std::string blocked = folder + "/blocked";
    WriteBytes(blocked, "x");
    LogCapture log;
    auto store = PrefsStore::Open(blocked);
    EXPECT_FALSE(store->IsPersistent());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    store->SetInt("k", 3);
    EXPECT_EQ(store->GetInt("k"), 3);
    // Save has to report failure when nothing can be written, although the value above remains
    // readable in memory.
    EXPECT_FALSE(store->Save());
    EXPECT_EQ(ReadBytes(blocked), "x");
}

}  // namespace
