/*
 * Feeds command lines to the option parser and checks the options, the defaults and the refusals
 * that come out. The defaults depend on the kind of run: the frame count differs between headless,
 * bot, screenshot and window runs, and a count given on the command line replaces it. The last
 * test takes parsed options on to the choice of display.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

bool Parse(std::vector<std::string> args, vantrel::AppOptions& options, std::string& error) {
    // The program name takes slot 0, as in a real argv. It goes in before the pointers are taken,
    // because inserting moves the strings they point to. The pointers are valid only during this
    // call, since args is a local copy.
    args.insert(args.begin(), "vantrel");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return vantrel::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(AppOptionsTest, ReadsTheHeadlessRunOptions) {
    vantrel::AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "600", "--frame-dt", "0.016", "--seed", "1", "--scene",
                       "Menu", "--input", "run.txt"},
                      o, error))
        << error;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.frames, 600);
    EXPECT_FLOAT_EQ(o.frameDt, 0.016f);
    EXPECT_EQ(o.seed, 1u);
    EXPECT_EQ(o.scene, "Menu");
    EXPECT_EQ(o.inputScript, "run.txt");

    vantrel::AppOptions d;
    ASSERT_TRUE(Parse({"--headless"}, d, error));
    EXPECT_EQ(d.frames, 600);  // a headless run without a count still ends
}

TEST(AppOptionsTest, ABotRunWithoutAFrameCountLastsAsLongAsTheBotsOwnRun) {
    struct Case {
        std::vector<std::string> args;
        bool bot;
        int frames;
    } cases[] = {
        {{"--headless", "--bot", "--scene", "Level1"}, true, vantrel::kBotRunFrames},
        {{"--headless", "--bot", "--frames", "900"}, true, 900},
        {{"--headless"}, false, 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size());
        vantrel::AppOptions o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_EQ(o.bot, c.bot);
        EXPECT_EQ(o.frames, c.frames);
    }
    // 1208 s at 60 frames a second is 72480 frames; a limit at or below that could stop the run
    // before the bot does.
    EXPECT_GT(vantrel::kBotRunFrames, 1208 * 60) << "the bot ends its own run 1208 s in";
}

TEST(AppOptionsTest, RefusesUnknownAndMalformedOptions) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},
        {"--frames"},
        {"--frames", "ten"},
        {"--frames", "-1"},
        {"--frame-dt", "0"},
        {"--frame-dt", "nan"},
        {"--frame-dt", "2"},
        {"--seed", "12x"},
        {"--seed", "-3"},
        {"--scene"},
        {"--screenshot"},
        {"--screenshot", ""},
        {"--headless", "--screenshot", "shot.png"},
        {"--bot", "--screenshot", "shot.png"},
    };
    // The last two rows join options that are accepted on their own elsewhere in these tests, so
    // it is the combination that is refused.
    for (auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        vantrel::AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error));
        // A refusal must also say something, or the user sees a failure without a reason.
        EXPECT_FALSE(error.empty());
    }
}

TEST(AppOptionsTest, HelpAsksForTheUsageWhateverElseIsGiven) {
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--headless", "--help"}, {"--help", "--bogus"}}) {
        SCOPED_TRACE(args.size());
        vantrel::AppOptions o;
        std::string error;
        // The unknown option after --help is refused when it stands alone, as the test above
        // shows; here the request for help wins.
        EXPECT_TRUE(Parse(args, o, error)) << error;
        EXPECT_TRUE(o.help);
    }
    EXPECT_NE(std::string(vantrel::AppUsage()).find("--help"), std::string::npos);
}

TEST(AppOptionsTest, ScreenshotRunsAFixedNumberOfFramesThenStops) {
    vantrel::AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--screenshot", "shot.png"}, o, error)) << error;
    EXPECT_EQ(o.screenshot, "shot.png");
    EXPECT_EQ(o.frames, 60);
    vantrel::AppOptions n;
    ASSERT_TRUE(Parse({"--screenshot", "shot.png", "--frames", "5"}, n, error)) << error;
    EXPECT_EQ(n.frames, 5);
    vantrel::AppOptions w;
    ASSERT_TRUE(Parse({}, w, error));
    EXPECT_EQ(w.frames, -1);  // a window run lasts until the window closes
}

TEST(AppOptionsTest, ChoosesWindowHeadlessOrOffscreen) {
    struct Case {
        std::vector<std::string> args;
        bool display;
        vantrel::AppDisplay expected;
    };
    // The same screenshot option gives a window with a display and offscreen drawing without one.
    // An explicit --headless wins even when a display is there.
    const std::vector<Case> cases = {
        {{}, true, vantrel::AppDisplay::Window},
        {{}, false, vantrel::AppDisplay::Headless},
        {{"--headless"}, true, vantrel::AppDisplay::Headless},
        {{"--screenshot", "a.png"}, false, vantrel::AppDisplay::Offscreen},
        {{"--screenshot", "a.png"}, true, vantrel::AppDisplay::Window},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.args.empty() ? std::string("(none)") : c.args[0]) +
                     (c.display ? " with" : " without") + " a display");
        vantrel::AppOptions o;
        std::string error;
        ASSERT_TRUE(Parse(c.args, o, error)) << error;
        EXPECT_EQ(vantrel::ChooseDisplay(o, c.display), c.expected);
    }
}

}  // namespace
