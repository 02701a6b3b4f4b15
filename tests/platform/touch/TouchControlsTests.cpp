/*
 * Feeds presses, axis values and drags into the static touch input state and reads them back frame
 * by frame, with Step as the frame boundary. Some tests set the state directly, others go through
 * the on-screen button and zone components. Because the state is static, the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "platform/touch/CrossPlatformInput.h"
#include "platform/touch/TouchButton.h"
#include "platform/touch/TouchControls.h"
#include "platform/touch/TouchZone.h"
#include "support/EngineFixture.h"

namespace {

using platform::CrossPlatformInput;
using platform::TouchControls;

class TouchControlsTest : public testing_support::EngineFixture {
protected:
    TouchControlsTest() {
        TouchControls::Reset();
        CrossPlatformInput::Reset();
    }
    ~TouchControlsTest() override {
        TouchControls::Reset();
        CrossPlatformInput::Reset();
    }
};

TEST_F(TouchControlsTest, APressShowsForExactlyOneFrameAndNoTapIsLost) {
    struct Frame {
        bool held, down, up;
    };
    TouchControls::SetButtonDown("Fire");
    // Press and release both arrive before the first Step, the case in which a quick tap could
    // vanish.
    TouchControls::SetButtonUp("Fire");  // released before any frame read it
    std::vector<Frame> seen;
    for (int i = 0; i < 3; ++i) {
        Step();
        seen.push_back({TouchControls::GetButton("Fire"), TouchControls::GetButtonDown("Fire"),
                        TouchControls::GetButtonUp("Fire")});
    }
    // The release is held back by a frame: the first frame shows the press, the second the
    // release, and the third nothing.
    EXPECT_TRUE(seen[0].held && seen[0].down && !seen[0].up);
    EXPECT_TRUE(!seen[1].held && !seen[1].down && seen[1].up);
    EXPECT_TRUE(!seen[2].held && !seen[2].down && !seen[2].up);
}

TEST_F(TouchControlsTest, AHeldButtonReadsDownOnlyInItsFirstFrame) {
    // Set once and never repeated, so the button must stay held by itself while the down flag
    // drops after one frame.
    TouchControls::SetButtonDown("Prone");
    int downs = 0;
    for (int i = 0; i < 5; ++i) {
        Step();
        EXPECT_TRUE(TouchControls::GetButton("Prone"));
        downs += TouchControls::GetButtonDown("Prone") ? 1 : 0;
    }
    EXPECT_EQ(downs, 1);
}

TEST_F(TouchControlsTest, UnknownNamesReadAsReleasedAndZero) {
    Step();
    EXPECT_FALSE(TouchControls::GetButton("Nothing"));
    EXPECT_FLOAT_EQ(TouchControls::GetAxisRaw("Nothing"), 0.0f);
    // No axis is registered after the fixture's reset, and reading one is still allowed.
    EXPECT_FLOAT_EQ(CrossPlatformInput::GetAxis("Horizontal"), 0.0f);
}

TEST_F(TouchControlsTest, TheLaterRegisteredAxisIsTheOneRead) {
    auto first = std::make_shared<platform::VirtualAxis>("Horizontal");
    auto second = std::make_shared<platform::VirtualAxis>("Horizontal");
    CrossPlatformInput::RegisterVirtualAxis(first);
    CrossPlatformInput::RegisterVirtualAxis(second);
    first->Update(0.3f);
    second->Update(0.7f);
    EXPECT_FLOAT_EQ(CrossPlatformInput::GetAxis("Horizontal"), 0.7f);
    // Both axes share a name, so removal has to look at which axis is passed and not just at what
    // it is called.
    CrossPlatformInput::UnRegisterVirtualAxis(*first);  // already replaced: leaves the newer one
    EXPECT_FLOAT_EQ(CrossPlatformInput::GetAxis("Horizontal"), 0.7f);
    CrossPlatformInput::UnRegisterVirtualAxis(*second);
    EXPECT_FALSE(CrossPlatformInput::AxisExists("Horizontal"));
}

TEST_F(TouchControlsTest, OnScreenButtonFollowsTheFingerAndLetsGoWhenHidden) {
    auto* button = Make("FireButton")->AddComponent<platform::TouchButton>();
    EXPECT_TRUE(TouchControls::HasActiveController());
    engine::PointerEventData e;
    button->OnPointerDown(e);
    Step();
    // The test sets no name on the button, so "Fire" is what it uses by default.
    EXPECT_TRUE(TouchControls::GetButtonDown("Fire"));
    // No pointer-up is sent, so hiding the control has to release the button; otherwise "Fire"
    // would stay held with nothing on screen to let it go.
    button->gameObject()->SetActive(false);  // finger still down while the control vanishes
    Step();
    EXPECT_FALSE(TouchControls::GetButton("Fire"));
    EXPECT_FALSE(TouchControls::HasActiveController());
}

TEST_F(TouchControlsTest, ZoneGivesThisFramesDragOnlyUntilTheFrameIsOver) {
    auto* zone = Make("LookPad")->AddComponent<platform::TouchZone>();
    zone->sensitivity = 0.5f;
    engine::PointerEventData e;
    e.delta = {10.0f, -4.0f};
    zone->OnDrag(e);
    zone->OnDrag(e);  // two moves in one frame add up
    // Two drags of 10 at sensitivity 0.5 give (10 + 10) * 0.5 = 10, and the vertical moves give
    // (-4 - 4) * 0.5 = -4. The sum is readable at once, without a Step.
    EXPECT_FLOAT_EQ(TouchControls::GetAxisRaw("Mouse X"), 10.0f);
    EXPECT_FLOAT_EQ(TouchControls::GetAxisRaw("Mouse Y"), -4.0f);
    Step();
    // A drag is movement, not a position, so a frame without one must read zero or the view would
    // keep turning.
    EXPECT_FLOAT_EQ(TouchControls::GetAxisRaw("Mouse X"), 0.0f);
}

}  // namespace
