/*
 * Checks the HTML log that the player AI keeps on disk. CreateHTMLDocument writes a skeleton, and
 * each CreateEntry call inserts its text just above the line that closes the body. Entries depend
 * on that document existing first; without it, or without such a line, the entry is dropped with a
 * log message and the disk is left as it was.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "devtools/DevLogServer.h"
#include "engine/core/Log.h"
#include "engine/resources/Files.h"
#include "game/devtools/AIPlayerRemoteLog.h"

namespace {

using engine::LogLevel;
using game::AIPlayerRemoteLog;

class LocalLogTest : public devtools_testing::DevToolsFixture {
protected:
    std::string File() const { return data.path() + "/myDataFolder/playerAILog.html"; }
    std::string Read() const {
        std::string text;
        engine::Files::ReadAllText(File(), text);
        return text;
    }
};

TEST_F(LocalLogTest, EntriesGoInOrderIntoTheBodyOfTheSkeletonItWrote) {
    AIPlayerRemoteLog remote;
    remote.CreateHTMLDocument();
    remote.CreateEntry("Soldier", "<p>first</p>");
    remote.CreateEntry("Tank", "<p>second</p>");
    const std::string text = Read();
    EXPECT_NE(text.find("<title>Player AI Log</title>\n</head>\n<body>\n<p>first</p>\n<p>second</p>\n</body>\n</html>\n"),
              std::string::npos)
        << text;
    // Searching backwards from position 0 can match just at the very start, which makes this a
    // test for a prefix.
    EXPECT_EQ(text.rfind("<!DOCTYPE HTML PUBLIC '-//W3C//DTD HTML 4.01 Transitional//EN' "
                         "'http://www.w3.org/TR/html4/loose.dtd'>\n<html>\n<head>\n"
                         "<meta http-equiv='Content-Type' content='text/html; charset=utf-8'>\n",
                         0),
              0u);
    EXPECT_TRUE(log->Contains("List index where we will insert new element: 8", LogLevel::Info));
    EXPECT_EQ(log->Count(LogLevel::Error), 0);

    // A fresh document forgets the earlier entries.
    remote.CreateHTMLDocument();
    EXPECT_EQ(Read(), AIPlayerRemoteLog::Skeleton());
}

TEST_F(LocalLogTest, AFileItCannotPlaceAnEntryInIsLeftAlone) {
    AIPlayerRemoteLog remote;
    remote.CreateEntry("Soldier", "lost");
    EXPECT_TRUE(log->Contains("<color=red>can't write/add data to player AI log</color>"));
    EXPECT_FALSE(engine::Files::Exists(File()));

    remote.CreateHTMLDocument();
    // The closing tag is present but shares its line with other text. The search is for a line of
    // its own, so this counts as no place to insert.
    const std::string edited = "<html><body>kept as it is</body></html>\n";
    ASSERT_TRUE(engine::Files::WriteAllText(File(), edited));
    log->Clear();
    remote.CreateEntry("Soldier", "nowhere to go");
    EXPECT_EQ(Read(), edited);
    EXPECT_TRUE(log->Contains("no \"</body>\" line"));
}

}  // namespace
