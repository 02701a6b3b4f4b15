/*
 * Covers the splash that moves on to the menu, the image fader with its callbacks and the fade
 * that reloads a level. None of them acts at once: each test starts the effect and then steps
 * frames, some of a fixed length so that the elapsed time can be worked out exactly. The recorded
 * loads show when a scene was asked for and that it was asked for once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/imgui/GUITexture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "game/core/Locator.h"
#include "game/flow/LevelLoadFade.h"
#include "game/flow/LogoChangerScript.h"
#include "game/flow/UIFader.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;

class SplashAndFadeTest : public testing_support::SceneFixture {
protected:
    SplashAndFadeTest() { Make("Locator")->AddComponent<game::Locator>(); }
    // The time scale is global, so it is set back here for the tests that run afterwards.
    ~SplashAndFadeTest() override { engine::Time::SetTimeScale(1.0f); }
};

TEST_F(SplashAndFadeTest, TheSplashLeavesOnceItsTimeIsStrictlyPastTheDelay) {
    Enter("Credits");
    auto* splash = Make("Splash")->AddComponent<game::LogoChangerScript>();
    splash->timeToGoMenu = 0.5f;
    // Frames of an eighth of a second add up exactly: after four the time equals the delay.
    Step(4, 0.125f);
    EXPECT_TRUE(loads.empty()) << "the delay itself is not enough";
    EXPECT_EQ(splash->m_TimeToSwitch, 0.5f);
    // The fifth frame brings the time to 0.625 s, the first value above 0.5.
    Step(1, 0.125f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
}

TEST_F(SplashAndFadeTest, AMissingStudioEntryLeavesTheSplashAsItIsAndStillLeaves) {
    Enter("Credits");
    auto* splash = Make("Splash")->AddComponent<game::LogoChangerScript>();
    splash->camera = Make("Camera")->AddComponent<engine::Camera>();
    engine::Color before = splash->camera->backgroundColor;
    // A few frames give the splash its chance to change the camera's colour, which it must leave
    // alone here.
    Step(3);
    EXPECT_EQ(splash->camera->backgroundColor, before);
    for (int i = 0; i < 60 && loads.empty(); ++i) Step();
    EXPECT_EQ(loads, (std::vector<std::string>{"Menu"}));
}

TEST_F(SplashAndFadeTest, AFadeRunsOnceAtATimeAndAgainOnceFinished) {
    GameObject* object = Make("Fader");
    auto* fader = object->AddComponent<game::UIFader>();
    fader->image = Make("Image")->AddComponent<engine::Image>();
    fader->speed = 2.0f;
    fader->fadeInColor = engine::Color(0, 0, 0, 1);
    int first = 0, second = 0;
    fader->FadeIn([&] { ++first; });
    // A request during a running fade is dropped with its callback and not queued, so second stays
    // 0 until it is asked for again after the end.
    fader->FadeIn([&] { ++second; });
    for (int i = 0; i < 100 && fader->FadingIn(); ++i) Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0) << "asked while the first ran";
    EXPECT_EQ(fader->image->color.a, 1.0f);
    fader->FadeIn([&] { ++second; });
    for (int i = 0; i < 100 && fader->FadingIn(); ++i) Step();
    EXPECT_EQ(second, 1);

    std::vector<std::string> order;
    // The fade out starts after the fade in has ended, so the callbacks arrive in this order and
    // the image ends fully clear.
    fader->Fade([&] { order.push_back("in"); }, [&] { order.push_back("out"); });
    for (int i = 0; i < 200 && order.size() < 2; ++i) Step();
    EXPECT_EQ(order, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(fader->image->color.a, 0.0f);
}

TEST_F(SplashAndFadeTest, TheRestartFadeDarkensThenReloadsTheLevel) {
    Enter("Level4");
    GameObject* copy = Make("LevelLoadFade(Clone)");
    auto* fade = copy->AddComponent<game::LevelLoadFade>();
    fade->FadeAndLoadLevel(engine::Color::black(), 2.0f, false);
    auto* screen = copy->GetComponent<engine::GUITexture>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(copy->layer, 14);
    // 50 frames of 0.02 s make 1 s, half of the 2 s fade, so the alpha is near 0.5 and the reload
    // is still to come.
    Step(50, 0.02f);
    EXPECT_NEAR(screen->color.a, 0.5f, 0.02f);
    EXPECT_TRUE(loads.empty());
    for (int i = 0; i < 100 && loads.empty(); ++i) Step(1, 0.02f);
    EXPECT_EQ(loads, (std::vector<std::string>{"Level4"}));
    EXPECT_TRUE(log->Contains("CORRECTFADE", engine::LogLevel::Info));
}

}  // namespace
