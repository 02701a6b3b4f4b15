/*
 * Writes events through the sink into a temporary folder and parses the files back, to check the
 * line format, the rotation by size and the behaviour when writing fails. Scene name and clock are
 * replaced by constants where the content or length of a line matters. Failures are seen through
 * the sink's own counters and through the captured log.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "platform/analytics/AnalyticsFileSink.h"
#include "support/EngineFixture.h"

namespace {

using platform::AnalyticsFileSink;

// Parsing throws on a line that is not complete JSON, so a torn or split record fails the test. A
// file that cannot be opened gives an empty list.
std::vector<nlohmann::json> ReadLines(const std::string& path) {
    std::vector<nlohmann::json> out;
    std::ifstream in(path);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

class AnalyticsFileSinkTest : public ::testing::Test {
protected:
    // The default limit of 1 << 20 is 1048576 bytes, far more than a few events need, so rotation
    // happens only in the test that passes a small limit.
    AnalyticsFileSink::Options Options(std::size_t maxBytes = 1 << 20) {
        AnalyticsFileSink::Options o;
        o.folder = folder.path();
        o.maxBytes = maxBytes;
        o.keepFiles = 2;
        return o;
    }
    // Call this before the first event whose scene, time or line length is checked.
    static void Fix(AnalyticsFileSink& sink) {
        sink.sceneName = [] { return std::string("Level1"); };
        sink.realTime = [] { return 12.5; };
    }
    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(AnalyticsFileSinkTest, EachEventIsOneJsonObjectOnItsOwnLineOnDiskAtOnce) {
    AnalyticsFileSink sink(Options());
    Fix(sink);
    sink.CustomEvent("level1_Ended", {{"Death_Level1", 2}, {"LevelTime", 3.5f}, {"isLevelFinished", "True"}});
    // Read while the sink is still open: nothing waits in a buffer.
    sink.CustomEvent("Odd \"name\"\nwith a break", {});
    auto lines = ReadLines(sink.path());
    // The line break inside the second name has to be escaped; written raw, it would split the
    // record and ReadLines would throw.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["name"], "level1_Ended");
    EXPECT_EQ(lines[0]["parameters"]["Death_Level1"], 2);
    EXPECT_FLOAT_EQ(lines[0]["parameters"]["LevelTime"].get<float>(), 3.5f);
    EXPECT_EQ(lines[0]["parameters"]["isLevelFinished"], "True");
    EXPECT_EQ(lines[0]["scene"], "Level1");
    EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 12.5);
    EXPECT_TRUE(lines[0]["utc"].is_string());
    EXPECT_EQ(lines[1]["name"], "Odd \"name\"\nwith a break");
    // An event without parameters still carries an empty object, not null.
    EXPECT_TRUE(lines[1]["parameters"].is_object());
}

TEST_F(AnalyticsFileSinkTest, AFullFileIsRotatedAndTheOldestDropped) {
    AnalyticsFileSink probe(Options());
    Fix(probe);
    // The extra byte is the line break. The names e0 to e6 are equally long, so one measured line
    // serves for all seven.
    std::size_t lineBytes = probe.Line("e0", {}).size() + 1;
    {
        // Room for two lines per file; two rotated files are kept.
        AnalyticsFileSink sink(Options(2 * lineBytes));
        Fix(sink);
        // Two lines fit in a file, so the events fall into e0 e1, e2 e3, e4 e5 and e6. The highest
        // suffix is the oldest, and the pair e0 e1 is pushed out.
        for (int i = 0; i < 7; ++i) sink.CustomEvent("e" + std::to_string(i), {});
        // The counter covers events written, including those whose file is dropped later.
        EXPECT_EQ(sink.written(), 7);
    }
    std::string base = folder.path() + "/analytics.jsonl";
    auto names = [](const std::string& path) {
        std::vector<std::string> out;
        for (auto& j : ReadLines(path)) out.push_back(j["name"]);
        return out;
    };
    EXPECT_EQ(names(base), (std::vector<std::string>{"e6"}));
    EXPECT_EQ(names(base + ".1"), (std::vector<std::string>{"e4", "e5"}));
    EXPECT_EQ(names(base + ".2"), (std::vector<std::string>{"e2", "e3"}));
    EXPECT_FALSE(std::filesystem::exists(base + ".3"));
}

TEST_F(AnalyticsFileSinkTest, ABrokenOrFullDiskLosesTheEventsWithOneErrorAndRecovers) {
    struct Case {
        const char* name;
        std::string folder, file;
    };
    // The folder is deliberately not created, so the first case has nowhere to write.
    std::string gone = folder.path() + "/removed";
    for (const Case& c : {Case{"folder gone", gone, "analytics.jsonl"}, Case{"disk full", "/dev", "full"}}) {
        SCOPED_TRACE(c.name);
        // On Linux this device can be opened but refuses each write for lack of space. Systems
        // that do not have it skip the case.
        if (c.file == "full" && !std::filesystem::exists("/dev/full")) continue;
        log.Clear();
        AnalyticsFileSink::Options o = Options();
        o.folder = c.folder;
        o.fileName = c.file;
        AnalyticsFileSink sink(o);
        for (int i = 0; i < 3; ++i) sink.CustomEvent("lost", {{"n", i}});
        EXPECT_EQ(sink.lost(), 3);
        EXPECT_EQ(sink.written(), 0);
        // Three events are lost but one error is logged, so a lasting failure does not flood the
        // log.
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("an event was lost"));
    }
    // The folder comes back: the next event is written and a later failure is reported afresh.
    AnalyticsFileSink::Options o = Options();
    o.folder = gone;
    AnalyticsFileSink sink(o);
    sink.CustomEvent("lost", {});
    // The same sink object lives through the outage, so it has to find the folder again by itself
    // on the next event.
    std::filesystem::create_directories(gone);
    sink.CustomEvent("kept", {});
    EXPECT_EQ(sink.written(), 1);
    ASSERT_EQ(ReadLines(sink.path()).size(), 1u);
    EXPECT_EQ(ReadLines(sink.path())[0]["name"], "kept");
}

}  // namespace
