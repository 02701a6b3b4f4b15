#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace {

bool Parse(std::vector<std::string> args, vantrel::AppOptions& options, std::string& error) {
    args.insert(args.begin(), "vantrel");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    return vantrel::ParseAppOptions(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(AppOptionsTest, ReadsTheHeadlessRunOptions) {
    vantrel::AppOptions o;
    std::string error;
    ASSERT_TRUE(Parse({"--headless", "--frames", "600", "--frame-dt", "0.016", "--seed", "1", "--scene", "Menu",
                       "--input", "run.txt"},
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

TEST(AppOptionsTest, RefusesUnknownAndMalformedOptions) {
    const std::vector<std::vector<std::string>> bad = {
        {"--bogus"},          {"--frames"},          {"--frames", "ten"}, {"--frames", "-1"},
        {"--frame-dt", "0"},  {"--frame-dt", "nan"}, {"--frame-dt", "2"}, {"--seed", "12x"},
        {"--seed", "-3"},     {"--scene"},
    };
    for (auto& args : bad) {
        SCOPED_TRACE(args[0] + (args.size() > 1 ? " " + args[1] : ""));
        vantrel::AppOptions o;
        std::string error;
        EXPECT_FALSE(Parse(args, o, error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
