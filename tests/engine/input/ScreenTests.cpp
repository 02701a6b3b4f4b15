/*
 * Checks the default screen size, a change of resolution and the refusal of bad values. The values
 * are static, so the fixture restores the defaults around a test.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Log.h"
#include "engine/input/Screen.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Screen::Reset(); }
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, DefaultsToFullHdAndTakesNewSizes) {
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_GT(Screen::dpi(), 0.0f);
    Screen::SetResolution(1280, 720, false);
    EXPECT_EQ(Screen::width(), 1280);
    EXPECT_EQ(Screen::height(), 720);
    EXPECT_FALSE(Screen::fullScreen());
}

TEST_F(ScreenTest, InvalidSizesAndDpiAreRefusedAndLogged) {
    LogCapture log;
    Screen::SetResolution(0, 720);
    Screen::SetResolution(800, -1);
    Screen::SetDpi(0.0f);
    // NaN needs its own case because a comparison such as "dpi <= 0" is false for it. Refused
    // calls leave the earlier values in place.
    Screen::SetDpi(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(log.Count(LogLevel::Error), 4);
    EXPECT_EQ(Screen::width(), 1920);
    EXPECT_EQ(Screen::height(), 1080);
    EXPECT_EQ(Screen::dpi(), 96.0f);
}

}  // namespace
}  // namespace engine
