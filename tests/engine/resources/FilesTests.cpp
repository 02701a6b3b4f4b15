/*
 * Tests the file helpers against a real temporary folder: where the data and asset folders are
 * found, how paths join, and how text is read, written, listed and deleted. Success is judged by
 * return values, by the captured log and by what is left on disk, where a stray temporary file
 * counts as a failure. The last test runs a writer in a child process and kills it, to show that a
 * reader meets complete texts only.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace fs = std::filesystem;
using engine::Files;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Gives each test a temporary folder and puts back the environment and working directory it
// changes.
class FilesTest : public ::testing::Test {
protected:
    FilesTest() {
        // mkdtemp fills in the six X characters in place, so it needs a writable string and not a
        // literal.
        std::string pattern = (fs::temp_directory_path() / "vantrel-files-XXXXXX").string();
        // Links in the path are resolved here because the tests compare whole paths as text; a
        // temporary folder reached through a link would otherwise give two spellings.
        root = fs::canonical(mkdtemp(pattern.data())).string();
        cwd = fs::current_path();
        // An unset variable is stored as nullopt, apart from an empty one, so that each can be put
        // back exactly as it was.
        for (auto* name : {"VANTREL_DATA", "XDG_DATA_HOME", "HOME", "VANTREL_ASSETS"})
            if (const char* v = getenv(name))
                env[name] = v;
            else
                env[name] = std::nullopt;
        engine::Log::SetEcho(false);
    }
    ~FilesTest() override {
        engine::Log::SetEcho(true);
        // Leaves the temporary folder, which a test may have made the working directory, before it
        // is removed.
        fs::current_path(cwd);
        for (auto& [name, v] : env)
            if (v)
                setenv(name.c_str(), v->c_str(), 1);
            else
                unsetenv(name.c_str());
        // With an error code, remove_all reports a failure without throwing, which would end the
        // program if it left this destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // Null removes the variable, while an empty string sets it to empty; the path tests need both.
    static void SetEnv(const char* name, const char* value) {
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Directory order is unspecified, hence the sort. Hidden names are included, which lets a
    // leftover temporary file show up.
    std::vector<std::string> Everything(const std::string& folder) const {
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes through a plain stream, so that test input does not depend on the code under test.
    // The stream is a temporary, closed and flushed by the end of the statement.
    static void Touch(const fs::path& p, const std::string& text = "x") {
        std::ofstream(p, std::ios::binary) << text;
    }

    std::string root;
    fs::path cwd;
    std::map<std::string, std::optional<std::string>> env;
};

TEST_F(FilesTest, PersistentDataPathFollowsTheEnvironmentAndIsCreated) {
    struct Case {
        const char* name;
        std::optional<std::string> data, xdg, home;
        std::string expected;
    };
    // The order of preference is VANTREL_DATA, taken as it is, then XDG_DATA_HOME and then HOME,
    // the last two with a vantrel folder added below. An empty or relative value falls through to
    // the next choice.
    const std::vector<Case> cases = {
        {"explicit folder wins", root + "/own", root + "/xdg", root + "/home", root + "/own"},
        {"XDG data home", std::nullopt, root + "/xdg", root + "/home", root + "/xdg/vantrel"},
        {"empty values count as unset", "", "", root + "/home", root + "/home/.local/share/vantrel"},
        {"relative XDG value is ignored", std::nullopt, "rel/xdg", root + "/home",
         root + "/home/.local/share/vantrel"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetEnv("VANTREL_DATA", c.data ? c.data->c_str() : nullptr);
        SetEnv("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
        SetEnv("HOME", c.home ? c.home->c_str() : nullptr);
        EXPECT_EQ(Files::PersistentDataPath(), c.expected);
        // The temporary folder starts out empty, so missing parent folders have to be created too.
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(FilesTest, DataPathSearchesUpwardsForAssets) {
    SetEnv("VANTREL_ASSETS", (root + "/chosen").c_str());
    fs::create_directories(root + "/chosen");
    EXPECT_EQ(Files::DataPath(), root + "/chosen");

    // From the current directory upwards; a file named "assets" does not count.
    SetEnv("VANTREL_ASSETS", nullptr);
    fs::create_directories(root + "/assets");
    fs::create_directories(root + "/game/deep/deeper");
    Touch(root + "/game/assets");
    // The search starts two levels below game, passes game/assets because it is a plain file, and
    // ends at the folder in the root.
    fs::current_path(root + "/game/deep/deeper");
    EXPECT_EQ(Files::DataPath(), root + "/assets");

    // With nothing above the current directory, the executable's ancestors are searched. This
    // test file sits three folders below the checkout root; a build inside the checkout finds its
    // assets.
    fs::remove_all(root + "/assets");
    // The first parent_path takes off the file name, the other three the folders.
    fs::path checkout = fs::path(__FILE__).parent_path().parent_path().parent_path().parent_path();
    fs::path exe = fs::read_symlink("/proc/self/exe");
    // The added slash keeps a sibling such as checkout2 from matching. When the program was built
    // elsewhere, this part checks nothing.
    if (exe.string().starts_with(checkout.string() + "/") && fs::is_directory(checkout / "assets")) {
        EXPECT_EQ(Files::DataPath(), (checkout / "assets").string());
    }
}

TEST_F(FilesTest, CombineJoinsLikeAPathJoin) {
    // An empty part adds no slash, a slash already there is not doubled, and an absolute second
    // part replaces the first.
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"a", "b", "a/b"}, {"a/", "b", "a/b"},    {"", "b", "b"},
        {"a", "", "a"},    {"a", "/abs", "/abs"}, {"/x", "y/z.json", "/x/y/z.json"},
    };
    for (auto& [a, b, expected] : cases) {
        SCOPED_TRACE(testing::Message() << "'" << a << "' + '" << b << "'");
        EXPECT_EQ(Files::Combine(a, b), expected);
    }
}

TEST_F(FilesTest, WrittenTextReadsBackExactly) {
    std::string path = root + "/save.json";
    // The order matters: every case writes to the same path, and the short text after 1 MiB shows
    // that no tail of the old one remains. The text with zero bytes needs its length of 4 spelled
    // out, because a string built from the literal alone would stop at the first zero.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"long", std::string(1 << 20, 'z')},
        {"shorter text replaces all of the longer", "short"},
        {"zero bytes inside", std::string("a\0b\0", 4)},
        {"unicode", "Привет, 🌍"},
        {"empty", ""},
    };
    for (auto& [name, text] : cases) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(Files::WriteAllText(path, text));
        // Starting with old content shows that reading replaces the string and does not append;
        // the empty case depends on it.
        std::string back = "stale";
        ASSERT_TRUE(Files::ReadAllText(path, back));
        EXPECT_EQ(back, text);
        EXPECT_EQ(Everything(root), std::vector<std::string>{"save.json"}) << "no temporary file is left";
    }

    // These three bytes are the UTF-8 byte order mark, which reading drops so that a parser sees
    // the brace first.
    Touch(path, "\xEF\xBB\xBF{\"a\":1}");
    std::string back;
    ASSERT_TRUE(Files::ReadAllText(path, back));
    EXPECT_EQ(back, "{\"a\":1}");
}

TEST_F(FilesTest, FailuresAreLoggedAndChangeNothing) {
    fs::create_directories(root + "/folder");
    Touch(root + "/file.txt", "kept");
    LogCapture log;
    std::string out = "untouched";

    EXPECT_FALSE(Files::ReadAllText(root + "/missing.txt", out));
    EXPECT_FALSE(Files::ReadAllText(root + "/folder", out));
    // The output string is written only on success, so a caller keeps its previous value after a
    // failure.
    EXPECT_EQ(out, "untouched");
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("missing.txt"));

    log.Clear();
    // Writing does not create missing parent folders, unlike asking for the persistent data path.
    EXPECT_FALSE(Files::WriteAllText(root + "/no/such/folder/x.txt", "text"));
    EXPECT_FALSE(Files::WriteAllText(root + "/folder", "text"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(fs::is_directory(root + "/folder"));
    EXPECT_FALSE(fs::exists(root + "/no"));

    log.Clear();
    EXPECT_FALSE(Files::Delete(root + "/missing.txt"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0) << "deleting what is not there is not an error";
    // A folder is refused even when empty, and unlike a missing file this is logged.
    EXPECT_FALSE(Files::Delete(root + "/folder"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(fs::is_directory(root + "/folder"));
    EXPECT_TRUE(Files::Exists(root + "/file.txt"));
    EXPECT_TRUE(Files::Delete(root + "/file.txt"));
    EXPECT_FALSE(Files::Exists(root + "/file.txt"));

    EXPECT_EQ(Everything(root), std::vector<std::string>{"folder"}) << "no temporary file is left";
}

TEST_F(FilesTest, ListFilesMatchesTheExtensionOfVisibleFiles) {
    for (auto* name : {"a.json", "B.JSON", "c.txt", "x.json.bak", "json", ".hidden.json"})
        Touch(root + "/" + name);
    fs::create_directories(root + "/sub.json");
    Touch(root + "/sub.json/d.json");

    // Case is ignored when matching and the leading dot is optional, yet the file named just json
    // has no extension and does not match. Results sort by byte value, which puts B before a.
    // Hidden files, folders and files inside folders are left out, even when the extension is
    // empty.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {".json", {"B.JSON", "a.json"}},
        {"json", {"B.JSON", "a.json"}},
        {"", {"B.JSON", "a.json", "c.txt", "json", "x.json.bak"}},
        {".png", {}},
    };
    for (auto& [ext, names] : cases) {
        SCOPED_TRACE("extension '" + ext + "'");
        std::vector<std::string> expected;
        for (auto& n : names) expected.push_back(root + "/" + n);
        EXPECT_EQ(Files::ListFiles(root, ext), expected);
    }
    EXPECT_TRUE(Files::ListFiles(root + "/missing", ".json").empty());
}

// Readers, and a restart after the writer was killed, must only ever see an old or a new text
// whole.
TEST_F(FilesTest, TextIsNeverSeenHalfWrittenEvenWhenTheWriterIsKilled) {
    std::string path = root + "/progress.json";
    // The whole text follows from the number on its first line, so a reader can rebuild it and
    // notice any mixture of two versions. Lengths vary widely: 7919 letters for 1, 293003 for 37,
    // then only 922 for 38, so long texts are also replaced by short ones.
    auto content = [](int gen) {
        return std::to_string(gen) + "\n" +
               std::string(static_cast<size_t>(gen * 7919 % 300000), static_cast<char>('a' + gen % 26));
    };
    // A complete first version is in place before the fork, so the parent's first read cannot find
    // the file missing.
    ASSERT_TRUE(Files::WriteAllText(path, content(0)));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child leaves through _exit, so neither the test framework nor the fixture's destructor
    // runs there; the latter would delete the folder while the parent is using it.
    if (child == 0) {
        close(fds[0]);
        for (int gen = 1; gen < 100000; ++gen) {
            if (!Files::WriteAllText(path, content(gen))) _exit(2);
            // The number is sent only after its write has finished, so a number in the pipe proves
            // that this text was in place.
            if (write(fds[1], &gen, sizeof gen) != sizeof gen) _exit(3);
        }
        _exit(0);
    }
    // While the parent held this end open, its reads would never reach the end of the pipe, and
    // the draining loop after the kill would hang.
    close(fds[1]);
    int torn = 0;
    std::string text;
    for (int i = 0; i < 300; ++i) {
        ASSERT_TRUE(Files::ReadAllText(path, text));
        // atoi stops at the line break, so it yields the number alone.
        torn += text == content(std::atoi(text.c_str())) ? 0 : 1;
    }
    EXPECT_EQ(torn, 0) << "reads that saw a partial file";

    int gen = 0, last = 0;
    // Waits for three finished writes, so that the kill hits a writer that is really at work. The
    // loop also ends if the child stops early.
    for (int seen = 0; seen < 3 && read(fds[0], &gen, sizeof gen) == sizeof gen; ++seen) last = gen;
    // SIGKILL cannot be caught, so the writer gets no chance to tidy up. The numbers still in the
    // pipe are then drained, which makes last the highest one reported.
    kill(child, SIGKILL);
    while (read(fds[0], &gen, sizeof gen) == sizeof gen) last = gen;
    close(fds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child that ended by itself makes the test meaningless; the status printed then tells a
    // failed file write (2) from a failed pipe write (3).
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;

    ASSERT_TRUE(Files::ReadAllText(path, text));
    int found = std::atoi(text.c_str());
    EXPECT_GE(found, last);
    // The kill may fall between replacing the file and reporting it, so the file can be one
    // version ahead of the last number, but not more.
    EXPECT_LE(found, last + 1);
    EXPECT_EQ(text, content(found));
    EXPECT_EQ(Files::ListFiles(root), std::vector<std::string>{path}) << "a leftover temporary stays hidden";
}

}  // namespace
