/*
 * Drives the stick, the swipe carousel and the stick hider by calling their pointer handlers and
 * switches directly, then checks what they leave behind. The stick is read through
 * CrossPlatformInput, so its axes have to be created before a drag can show up in H() or V().
 * Settings that a component picks up during a frame, such as the size slider, take effect after
 * Step(), while pointer events are checked at once.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/player/HideJoystick.h"
#include "game/player/Joystick.h"
#include "game/player/UISwipe.h"
#include "platform/touch/CrossPlatformInput.h"
#include "player/PlayerRig.h"

namespace {

using engine::PointerEventData;
using engine::Vector2;

PointerEventData At(float x, float y) {
    PointerEventData e;
    e.position = {x, y};
    return e;
}

class JoystickTest : public testing_support::PlayerFixture {
protected:
    // Both stick parts start at (100, 100), the point a release has to bring them back to. The
    // slider's 10 gives a radius of 100, so tests that leave it alone can read a 50 pixel drag as
    // 0.5.
    void SetUp() override {
        engine::GameObject* g = Make("Joystick");
        stick = g->AddComponent<game::Joystick>();
        stick->bottom = Make("joystick_bottom")->transform();
        stick->top = Make("joystick_top_a")->transform();
        stick->bottom->SetPosition({100, 100, 0});
        stick->top->SetPosition({100, 100, 0});
        slider = Make("StickSize")->AddComponent<engine::Slider>();
        slider->maxValue = 30.0f;
        slider->SetValue(10.0f);
        stick->sliderRadius = slider;
        stick->CreateVirtualAxes();
        Step();
    }
    float H() const { return platform::CrossPlatformInput::GetAxis("Horizontal"); }
    float V() const { return platform::CrossPlatformInput::GetAxis("Vertical"); }

    game::Joystick* stick = nullptr;
    engine::Slider* slider = nullptr;
};

TEST_F(JoystickTest, RadiusFollowsTheSizeSlider) {
    struct Case {
        float slider;
        int radius;
        bool error;
    } cases[] = {{0, 200, false}, {10, 100, false}, {19, 10, false}, {19.9f, 10, false}, {25, 10, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        // Cleared for each row, so an error counted below belongs to this slider value alone.
        log->Clear();
        slider->SetValue(c.slider);
        Step();
        EXPECT_EQ(stick->radius, c.radius);
        EXPECT_EQ(log->Count(engine::LogLevel::Error) > 0, c.error);
    }
}

TEST_F(JoystickTest, KnobFollowsTheFingerUpToTheRadius) {
    slider->SetValue(0);
    Step();
    stick->OnPointerDown(At(400, 300));  // the whole stick jumps under the finger
    EXPECT_FLOAT_EQ(stick->bottom->position().x, 400.0f);

    // The finger is 300 pixels from the press point and the radius is 200, so the knob stops at
    // 200 and the axis at 1.
    stick->OnDrag(At(700, 300));
    EXPECT_FLOAT_EQ(H(), 1.0f);
    EXPECT_FLOAT_EQ(stick->top->position().x - stick->bottom->position().x, 200.0f);

    // The offset is taken from the stick's base, not from the previous drag: 100 up out of 200
    // gives 0.5, and nothing of the earlier sideways pull remains.
    stick->OnDrag(At(400, 400));
    EXPECT_FLOAT_EQ(V(), 0.5f);
    EXPECT_FLOAT_EQ(H(), 0.0f);

    stick->OnPointerUp(At(400, 400));
    EXPECT_FLOAT_EQ(H(), 0.0f);
    EXPECT_FLOAT_EQ(V(), 0.0f);
    EXPECT_FLOAT_EQ(stick->bottom->position().x, 100.0f);
    EXPECT_FLOAT_EQ(stick->top->position().x, 100.0f);
}

TEST_F(JoystickTest, OnlyTheChosenAxesAreDrivenAndDeactivateFreezesThem) {
    stick->OnPointerDown(At(100, 100));
    stick->OnDrag(At(150, 150));
    EXPECT_FLOAT_EQ(H(), 0.5f);
    stick->deactivate = true;
    // Live, this drag would turn the axis to -0.5; frozen, it keeps the last value instead of
    // returning to zero.
    stick->OnDrag(At(50, 50));
    EXPECT_FLOAT_EQ(H(), 0.5f);

    stick->deactivate = false;
    // Drops the axes made in SetUp, so the check below sees just those the second
    // CreateVirtualAxes() makes.
    platform::CrossPlatformInput::Reset();
    stick->axesToUse = game::Joystick::AxisOption::OnlyVertical;
    stick->CreateVirtualAxes();
    EXPECT_FALSE(platform::CrossPlatformInput::AxisExists("Horizontal"));
    stick->OnDrag(At(150, 150));
    EXPECT_FLOAT_EQ(V(), 0.5f);
}

TEST_F(JoystickTest, SetColorTintsEveryImageThatExists) {
    auto* image = Make("Knob")->AddComponent<engine::Image>();
    // The null entry stands for an image that is absent; tinting has to pass over it.
    stick->graphic = {image, nullptr};
    stick->SetColor(engine::Color::red());
    EXPECT_EQ(image->color, engine::Color::red());
}

class SwipeTest : public testing_support::PlayerFixture {};

TEST_F(SwipeTest, OnlyASwipeLongerThanTheResistanceCounts) {
    auto* swipe = Make("Carousel")->AddComponent<game::UISwipe>();
    int left = 0, right = 0;
    swipe->onSwipeLeft.Add([&] { ++left; });
    swipe->onSwipeRight.Add([&] { ++right; });
    // The press is at x = 500 and the resistance is 50, which itself does not count: 450 is
    // ignored and 449 is a left swipe. The counters run on from row to row, so left stays 1 after
    // the second.
    struct Case {
        float endX;
        int left, right;
    } cases[] = {{450, 0, 0}, {449, 1, 0}, {551, 1, 1}, {550, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.endX);
        swipe->OnPointerDown(At(500, 100));
        swipe->OnPointerUp(At(c.endX, 180));  // vertical motion is ignored
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(right, c.right);
        // The direction is already cleared when the release returns, so one swipe can't be read
        // again later.
        EXPECT_EQ(swipe->Direction, game::SwipeDirection::None);
    }
}

class HideJoystickTest : public testing_support::PlayerFixture {
protected:
    // The scene is made active before anything is built, since its name decides whether the stick
    // hides. The hider comes last, when the objects it looks for exist, and gets its switch before
    // the first Step().
    void Build(const std::string& sceneName) {
        engine->SetActiveScene(engine->CreateScene(sceneName));
        top = Make("joystick_top_a");
        bottom = Make("joystick_bottom");
        bottom->SetActive(false);  // inactive objects are found too
        area = Make("joystick_area")->AddComponent<engine::Image>();
        times = Make("TimeManager")->AddComponent<testing_support::FakeLevelTimes>();
        hider = Make("Hider")->AddComponent<game::HideJoystick>();
        hider->hideJoystick = true;
        Step();
    }
    engine::GameObject *top = nullptr, *bottom = nullptr;
    engine::Image* area = nullptr;
    testing_support::FakeLevelTimes* times = nullptr;
    game::HideJoystick* hider = nullptr;
};

TEST_F(HideJoystickTest, SniperScenesHideTheStickUntilTheHiderIsDisabled) {
    Build("Sniper2");
    EXPECT_FALSE(top->activeSelf());
    EXPECT_FALSE(bottom->activeSelf());
    EXPECT_FALSE(area->raycastTarget);

    // Disabling shows all the parts again, even the bottom, which was inactive before the hider
    // ran.
    hider->SetEnabled(false);
    EXPECT_TRUE(top->activeSelf());
    EXPECT_TRUE(bottom->activeSelf());
    EXPECT_TRUE(area->raycastTarget);
    EXPECT_EQ(times->minutes[0], 4);
    EXPECT_EQ(times->seconds[0], 40);
}

TEST_F(HideJoystickTest, OtherScenesShowTheStickAndMissingPartsAreReported) {
    Build("Level3");
    EXPECT_TRUE(top->activeSelf());
    EXPECT_TRUE(bottom->activeSelf());
    EXPECT_EQ(hider->FindObject("nowhere"), nullptr);
    EXPECT_TRUE(log->Contains("nowhere not found", engine::LogLevel::Info));
}

}  // namespace
