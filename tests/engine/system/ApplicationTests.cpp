/*
 * Tests how the application opens addresses, reports its identity, holds the clipboard, passes on
 * deep links and keeps a device identifier. Much of that state is static and would leak from one
 * test into the next, so the fixture destructor and explicit resets put it back, and EnvScope does
 * the same for environment variables. Where a real program has to be started, a small shell script
 * takes the opener's place and leaves a record file, which the test polls for at most five
 * seconds.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "engine/scene/Engine.h"
#include "engine/system/Application.h"
#include "engine/system/SystemInfo.h"
#include "support/EngineFixture.h"

using namespace engine;
using testing_support::TempFolder;

namespace {

// Sets a variable for the length of a block, or removes it when the value is null, and puts the
// earlier state back at the end. Scopes in one block are undone in reverse order, so they can be
// nested.
class EnvScope {
public:
    EnvScope(const char* name, const char* value) : key(name) {
        if (const char* old = std::getenv(name)) previous = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvScope() {
        if (previous)
            ::setenv(key.c_str(), previous->c_str(), 1);
        else
            ::unsetenv(key.c_str());
    }

private:
    std::string key;
    std::optional<std::string> previous;
};

// A file that cannot be opened gives an empty string, which lets a polling loop call this before
// the file exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class ApplicationTest : public ::testing::Test {
protected:
    ApplicationTest() { Log::SetEcho(false); }
    // The list of opened addresses, the headless flag and the opener are static. Without this a
    // later test could still have a script from an earlier test's temporary folder as its opener.
    ~ApplicationTest() override {
        Application::ClearOpenedURLs();
        Application::SetHeadless(true);
        Application::SetUrlOpener("xdg-open");
    }
    LogCapture log;
};

TEST_F(ApplicationTest, OpenUrlTakesOnlyWebAndMailAddresses) {
    struct Case {
        std::string url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://play.example/store/apps/details?id=com.quorbis.vantrel", true},
        {"http://example.org/", true},
        {"HTTPS://EXAMPLE.ORG/", true},
        {"mailto:studio@example.org?subject=Customer%20Feedback&body=Hi", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"--help", false},
        {"http:evil", false},
        {"https://example.org/\nX", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Clears the address list and the log for each row, so the counts below belong to this row
        // alone: one recorded address and no error when accepted, no address and one error when
        // refused.
        Application::ClearOpenedURLs();
        log.Clear();
        EXPECT_EQ(Application::OpenURL(c.url), c.accepted);
        EXPECT_EQ(Application::OpenedURLs().size(), c.accepted ? 1u : 0u);
        EXPECT_EQ(log.Count(LogLevel::Error), c.accepted ? 0 : 1);
    }
}

// With a display the address goes to the opener as exactly one argument: blanks, quotes and shell
// syntax in it reach the program as text and run nothing.
TEST_F(ApplicationTest, OpenerGetsTheAddressAsOneArgumentWithoutAShell) {
    TempFolder folder;
    std::string script = folder.path() + "/opener.sh";
    std::string record = folder.path() + "/record.txt";
    std::string marker = folder.path() + "/injected";
    {
        std::ofstream out(script);
        // Writes the argument count and the first argument to a .tmp file and renames it
        // afterwards. The record thus appears complete in one step, and the loop that waits for it
        // cannot read half of it.
        out << "#!/bin/sh\nprintf '%s\\n%s' \"$#\" \"$1\" > " << record << ".tmp && mv " << record << ".tmp "
            << record << "\n";
    }
    ::chmod(script.c_str(), 0755);
    // The opener is started only with a display and with headless mode off, so both are set here
    // whatever the machine running the test has.
    EnvScope display("DISPLAY", ":77");
    Application::SetHeadless(false);
    Application::SetUrlOpener(script);
    // Holds a semicolon command, a $( ) substitution and a backtick substitution, each of which
    // would create the marker file if a shell ever interpreted the address.
    std::string url =
        "https://example.org/a b;touch " + marker + "&x=$(touch " + marker + ")'\"`touch " + marker + "`";
    ASSERT_TRUE(Application::OpenURL(url));
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!std::filesystem::exists(record) && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The leading 1 is the script's argument count, so an address split at its blanks would show
    // up as a larger number. If the wait timed out, the record reads as empty and this fails.
    EXPECT_EQ(ReadFile(record), "1\n" + url);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(ApplicationTest, HeadlessOrWithoutDisplayNothingIsStarted) {
    TempFolder folder;
    std::string script = folder.path() + "/opener.sh";
    std::string record = folder.path() + "/record.txt";
    {
        std::ofstream out(script);
        // Appends instead of overwriting, so each program started would leave its own line and an
        // unwanted start could not be hidden by a later one.
        out << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " << record << "\n";
    }
    ::chmod(script.c_str(), 0755);
    Application::SetUrlOpener(script);
    {
        EnvScope display("DISPLAY", ":77");
        Application::SetHeadless(true);
        // The call still succeeds and records the address although no program is started, which is
        // why three addresses are counted at the end.
        EXPECT_TRUE(Application::OpenURL("https://example.org/headless"));
    }
    {
        EnvScope display("DISPLAY", nullptr);
        // An empty WAYLAND_DISPLAY has to count as no display, just like the missing DISPLAY.
        EnvScope wayland("WAYLAND_DISPLAY", "");
        Application::SetHeadless(false);
        EXPECT_TRUE(Application::OpenURL("https://example.org/no-display"));
    }
    // A control started after both: once its line is in, a program started before it (by either
    // refused call) would have written first.
    {
        EnvScope display("DISPLAY", ":77");
        Application::SetHeadless(false);
        EXPECT_TRUE(Application::OpenURL("https://example.org/control"));
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (ReadFile(record).find("control") == std::string::npos && std::chrono::steady_clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(ReadFile(record), "https://example.org/control\n");
    EXPECT_EQ(Application::OpenedURLs().size(), 3u);
}

TEST_F(ApplicationTest, IdentityAndClipboard) {
    EXPECT_EQ(Application::identifier(), "com.quorbis.vantrel");
    EXPECT_EQ(Application::productName(), "Vantrel");
    EXPECT_FALSE(Application::version().empty());
    Application::SetClipboardText("Referral code: abc");
    EXPECT_EQ(Application::clipboardText(), "Referral code: abc");
    Application::SetClipboardText("");
}

TEST_F(ApplicationTest, DeviceIdentifierIsMadeOnceAndKeptInTheDataFolder) {
    // The two folders stand for two installations: the same folder must give the same identifier,
    // the other folder a different one.
    TempFolder first, second;
    std::string id;
    {
        EnvScope data("VANTREL_DATA", first.path().c_str());
        // The identifier is cached in the process, so after each change of folder or file the
        // cache has to be dropped, or the old value would be returned without a look at the disk.
        SystemInfo::ResetCachedIdentifier();
        {
            // The inner block ends the first engine before the second one is created, as in two
            // separate runs of the program.
            Engine one;
            id = SystemInfo::deviceUniqueIdentifier();
        }
        SystemInfo::ResetCachedIdentifier();  // a new run reads it back from the folder
        Engine two;
        EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), id);
        EXPECT_EQ(Application::persistentDataPath(), first.path());
    }
    EXPECT_EQ(id.size(), 32u);
    EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
    struct stat st {};
    ASSERT_EQ(::stat((first.path() + "/device-id").c_str(), &st), 0);
    // The mask drops the file type bits from st_mode. What is left must be read and write for the
    // owner and nothing for anyone else.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    EnvScope data("VANTREL_DATA", second.path().c_str());
    SystemInfo::ResetCachedIdentifier();
    EXPECT_NE(SystemInfo::deviceUniqueIdentifier(), id);  // another installation
    EXPECT_FALSE(log.Contains(id, LogLevel::Info));

    // A damaged file is reported and replaced by a fresh, well-formed identifier.
    Files::WriteAllText(second.path() + "/device-id", "not an id");
    SystemInfo::ResetCachedIdentifier();
    std::string fresh = SystemInfo::deviceUniqueIdentifier();
    EXPECT_TRUE(log.Contains("device identifier is damaged"));
    EXPECT_EQ(fresh.size(), 32u);
    // Dropping the cache once more shows that the replacement was written to the folder and not
    // merely held in memory.
    SystemInfo::ResetCachedIdentifier();
    EXPECT_EQ(SystemInfo::deviceUniqueIdentifier(), fresh);
    // Keeps later tests from getting an identifier that belongs to this test's temporary folder.
    SystemInfo::ResetCachedIdentifier();
}

}  // namespace

// The first link arrives while the handler is subscribed, the second after its removal: only the
// first is heard, yet absoluteURL holds the second. The handler has to be removed by its id before
// the test ends, because it captures the local list by reference.
TEST(ApplicationDeepLinkTest, ALinkIsKeptAndToldToTheHandlersSubscribedThen) {
    std::vector<std::string> heard;
    const int id = engine::Application::deepLinkActivated().Add([&](const std::string& url) { heard.push_back(url); });
    engine::Application::ActivateDeepLink("vantrel://login?code=1");
    engine::Application::deepLinkActivated().Remove(id);
    engine::Application::ActivateDeepLink("vantrel://second");
    EXPECT_EQ(heard, std::vector<std::string>{"vantrel://login?code=1"});
    EXPECT_EQ(engine::Application::absoluteURL(), "vantrel://second");
}
