#include <gtest/gtest.h>

#include "devtools/DevLogServer.h"
#include "engine/core/Log.h"
#include "game/devtools/SendLog.h"

namespace {

using engine::LogLevel;

class SendLogTest : public devtools_testing::DevToolsFixture {};

TEST_F(SendLogTest, PostsItsLineOnceAtStartWithoutFileOrBreak) {
    auto* sender = Make("Log")->AddComponent<game::SendLog>();
    sender->log = "level loaded";
    Step();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("receiving feedback", LogLevel::Info); }));
    const auto posts = server.HitsTo("/Zelvix/PlayerAI/WriteLog.php");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].fields.at("action"), "level loaded");
    EXPECT_FALSE(posts[0].fields.count("file"));
    EXPECT_TRUE(posts[0].fields.count("var"));
    EXPECT_NE(sender->LastURL().find("?var="), std::string::npos);
    Step(10);
    EXPECT_EQ(server.Hits().size(), 1u);

    server.Answer(500, "down");
    sender->SendPlayerAILog();
    ASSERT_TRUE(StepUntil([&] { return log->Contains("There was an error saving data: HTTP 500"); }));
}

TEST_F(SendLogTest, StaysSilentWhenTheLogServerIsNotSet) {
    SwitchOff();
    auto* sender = Make("Log")->AddComponent<game::SendLog>();
    EXPECT_TRUE(sender->postDataURL.empty());
    Step();
    sender->postDataURL = server.Base() + "/Zelvix/PlayerAI/WriteLog.php";
    const long long mark = engine::WebRequest::SentCount();
    sender->SendPlayerAILog();
    EXPECT_TRUE(NothingSentSince(mark));
    EXPECT_TRUE(server.Hits().empty());
}

}  // namespace
