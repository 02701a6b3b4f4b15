#include <gtest/gtest.h>

#include "engine/imgui/GUISystem.h"
#include "engine/input/Screen.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/devtools/DevtoolsTypes.h"
#include "game/devtools/FPSDisplay.h"
#include "game/screens/SettingsManager.h"
#include "support/EngineFixture.h"

namespace {

using game::FPSDisplay;

class FPSDisplayTest : public testing_support::EngineFixture {
protected:
    ~FPSDisplayTest() override { engine::Screen::Reset(); }
};

TEST_F(FPSDisplayTest, TheLabelSitsTopLeftWithItsFontFourTimesItsHeight) {
    struct Case {
        int width, height, fontSize;
        float labelHeight;
    };
    for (const Case& c : {Case{1920, 1080, 86, 21}, Case{1280, 720, 57, 14}, Case{320, 49, 3, 0}}) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(FPSDisplay::Style(c.height).fontSize, c.fontSize);
        const engine::Rect r = FPSDisplay::LabelRect(c.width, c.height);
        EXPECT_EQ(r, engine::Rect(0, 0, static_cast<float>(c.width), c.labelHeight));
    }
    EXPECT_EQ(FPSDisplay::Style(1080).alignment, engine::TextAnchor::UpperLeft);
    EXPECT_EQ(FPSDisplay::Style(1080).normal.textColor, engine::Color(0, 0, 0.5f, 1));
}

TEST_F(FPSDisplayTest, TheSmoothedFrameTimeSettlesOnTheFrameRate) {
    auto* display = Make("Launch")->AddComponent<FPSDisplay>();
    EXPECT_EQ(display->Text(), "0.0 ms (0 fps)") << "no frame counted yet: no division by zero";
    Step(1, 0.02f);
    EXPECT_NEAR(display->deltaTime, 0.002f, 1e-6f);
    EXPECT_EQ(display->Text(), "2.0 ms (500 fps)");
    Step(200, 0.02f);
    EXPECT_EQ(display->Text(), "20.0 ms (50 fps)");
    const auto* label = engine::GUISystem::Current().FindLabel("20.0 ms (50 fps)");
    ASSERT_NE(label, nullptr) << "drawn in the GUI pass";
    EXPECT_EQ(label->style.fontSize, engine::Screen::height() * 2 / 25);
}

TEST_F(FPSDisplayTest, TheSettingsSwitchFindsTheDisplayOnTheLaunchObject) {
    // The switch finds the display by its registered name.
    game::RegisterDevtoolsTypes(engine::TypeRegistry::Instance());
    Make("Locator")->AddComponent<game::Locator>();
    auto* launch = Make("Launch");
    launch->AddComponent<game::LaunchController>();
    auto* display = launch->AddComponent<FPSDisplay>();
    display->SetEnabled(false);
    auto* settings = Make("Settings")->AddComponent<game::SettingsManager>();
    settings->ToggleFPS();
    EXPECT_TRUE(display->enabled());
    settings->ToggleFPS();
    EXPECT_FALSE(display->enabled());
    game::LaunchController::Instance = {};
}

}  // namespace
