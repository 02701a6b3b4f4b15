/*
 * Checks that custom events reach whichever recorder is currently the sink, and that malformed
 * ones are refused before they get there. A recorder becomes the sink when it is constructed and
 * gives the place back to the previous one when it goes out of scope, so recorders have to nest.
 * The result code tells the caller what happened: Ok, NotInitialized without a sink, or
 * InvalidData.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analytics/Analytics.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class AnalyticsTest : public testing_support::EngineFixture {};

TEST_F(AnalyticsTest, EventsReachTheCurrentSinkWithTheirParameters) {
    // Sent before any recorder exists. The event is lost, not queued: the first recorder's list
    // below doesn't contain it.
    EXPECT_EQ(Analytics::CustomEvent("Dropped"), AnalyticsResult::NotInitialized);
    {
        testing_support::AnalyticsRecorder recorder;
        EXPECT_EQ(Analytics::CustomEvent("UseHandGranade"), AnalyticsResult::Ok);
        EXPECT_EQ(Analytics::CustomEvent("Level3Completed", {{"time", 41.5f}, {"stars", 2}, {"mode", "story"}}),
                  AnalyticsResult::Ok);
        ASSERT_EQ(recorder.Names(), (std::vector<std::string>{"UseHandGranade", "Level3Completed"}));
        EXPECT_TRUE(recorder.events[0].parameters.empty());
        const AnalyticsParameters& p = recorder.events[1].parameters;
        ASSERT_EQ(p.size(), 3u);
        // The kind survives the trip: an integer arrives as Int and is not widened to a float.
        EXPECT_EQ(p.at("stars").Kind(), ValueKind::Int);
        EXPECT_EQ(p.at("stars").AsInt(), 2);
        EXPECT_FLOAT_EQ(p.at("time").AsFloat(), 41.5f);
        EXPECT_EQ(p.at("mode").AsString(), "story");
        {
            // A nested recorder takes over and hands back.
            testing_support::AnalyticsRecorder inner;
            Analytics::CustomEvent("Inner");
            EXPECT_EQ(inner.Names(), (std::vector<std::string>{"Inner"}));
        }
        Analytics::CustomEvent("Outer");
        EXPECT_EQ(recorder.Names().back(), "Outer");
    }
    // With the outermost recorder gone there is no sink again, as at the start.
    EXPECT_EQ(Analytics::sink(), nullptr);
}

TEST_F(AnalyticsTest, MalformedEventsAreRefusedAndNotSent) {
    testing_support::AnalyticsRecorder recorder;
    struct Case {
        const char* label;
        std::string name;
        AnalyticsParameters parameters;
        const char* logged;
    } cases[] = {
        {"no name", "", {}, "no name"},
        {"a flag", "Reward Day 1", {{"claimed", true}}, "\"claimed\" must be"},
        {"a vector", "Reward Day 1", {{"where", Vector3(1, 2, 3)}}, "\"where\" must be"},
        {"nothing", "Reward Day 1", {{"empty", Value()}}, "\"empty\" must be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Cleared for each case, so a message from an earlier one can't satisfy the check.
        log->Clear();
        EXPECT_EQ(Analytics::CustomEvent(c.name, c.parameters), AnalyticsResult::InvalidData);
        EXPECT_TRUE(log->Contains(c.logged));
    }
    EXPECT_TRUE(recorder.events.empty());
}

}  // namespace
