/*
 * Checks how injected key, mouse, joystick and axis events turn into the values that game code
 * reads. Injections are queued or collected until BeginFrame, which takes them over, works out
 * press and release edges and moves the smoothed axes by the frame time. The tests therefore
 * inject first, step a frame and then read. Held keys, smoothed values and overrides carry over
 * from frame to frame in static state, so the number of steps before a reading is part of the
 * expected result.
 */
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Move, Slide and Flipped share keys and rates and differ in snap and invert, so one key sequence
// can be compared across them. Horizontal and Fire appear twice on purpose, to cover names served
// by several entries.
constexpr const char* kSettings = R"({"axes": [
  {"name": "Move", "positiveButton": "D", "negativeButton": "A", "gravity": 2, "sensitivity": 4, "snap": true},
  {"name": "Slide", "positiveButton": "D", "negativeButton": "A", "gravity": 2, "sensitivity": 4},
  {"name": "Flipped", "positiveButton": "D", "negativeButton": "A", "gravity": 2, "sensitivity": 4, "invert": true},
  {"name": "Horizontal", "positiveButton": "RightArrow", "negativeButton": "LeftArrow", "gravity": 3,
   "sensitivity": 3},
  {"name": "Horizontal", "type": "JoystickAxis", "axis": 0, "dead": 0.2},
  {"name": "Stick", "type": "JoystickAxis", "axis": 1, "dead": 0.2},
  {"name": "Pad2", "type": "JoystickAxis", "axis": 1, "joyNum": 2, "invert": true},
  {"name": "Mouse X", "type": "MouseMovement", "axis": 0, "sensitivity": 0.5},
  {"name": "Wheel", "type": "MouseMovement", "axis": 2, "sensitivity": 2},
  {"name": "Fire", "positiveButton": "Mouse0", "altPositiveButton": "LeftControl", "gravity": 1000,
   "sensitivity": 1000},
  {"name": "Fire", "positiveButton": "JoystickButton0", "gravity": 1000, "sensitivity": 1000}
]})";

class InputTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        ASSERT_TRUE(Input::LoadSettingsFromText(kSettings));
    }
    void TearDown() override { Input::Reset(); }
    // The default of 0.1 s is what the expected smoothing values are computed with: sensitivity 4
    // gives a step of 0.4, gravity 2 a step of 0.2.
    static void Frame(float dt = 0.1f) { Input::BeginFrame(dt); }
};

TEST_F(InputTest, KeyIsDownExactlyOneFrameAndUpExactlyOneFrame) {
    Input::InjectKey(KeyCode::Space, true);
    EXPECT_FALSE(Input::GetKey(KeyCode::Space)) << "injected events wait for the frame";

    struct Step {
        bool held, down, up;
    } expected[] = {{true, true, false}, {true, false, false}, {false, false, true}, {false, false, false}};
    for (int frame = 0; frame < 4; ++frame) {
        SCOPED_TRACE(frame);
        // The release goes in just before the third frame, so the key is held in frames 0 and 1
        // and reports its release in frame 2.
        if (frame == 2) Input::InjectKey(KeyCode::Space, false);
        Frame();
        EXPECT_EQ(Input::GetKey(KeyCode::Space), expected[frame].held);
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), expected[frame].down);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), expected[frame].up);
        EXPECT_EQ(Input::anyKey(), expected[frame].held);
        EXPECT_EQ(Input::anyKeyDown(), expected[frame].down);
    }
}

TEST_F(InputTest, TapsBetweenTwoFramesAreSpreadOverFramesNotLost) {
    // down, up, down in one gap: each change of the key gets its own frame.
    Input::InjectMouseButton(0, true);
    // Three changes of one button take three frames: pressed, released, pressed. The fourth frame
    // then shows the button held with no new press, which proves that the queue has run empty.
    Input::InjectMouseButton(0, false);
    Input::InjectMouseButton(0, true);
    Input::InjectKey(KeyCode::W, true);  // other keys are not held back

    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Mouse0)) << "mouse buttons are keys too";
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    Frame();
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    Frame();
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
}

// A button is held while at least one key of its entries is held, and the press and release edges
// come from that combined state. Moving from LeftControl to the gamepad button with an overlap
// therefore gives one press and one release, not two of each.
TEST_F(InputTest, ButtonsFollowEveryKeyOfEveryEntryOfTheName) {
    Input::InjectKey(KeyCode::LeftControl, true);
    Frame();
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    Input::InjectKey(KeyCode::JoystickButton0, true);  // second entry of the same name
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonDown("Fire")) << "already held";
    Input::InjectKey(KeyCode::LeftControl, false);
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButtonUp("Fire")) << "the gamepad still holds it";
    Input::InjectKey(KeyCode::JoystickButton0, false);
    Frame();
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
    EXPECT_FALSE(Input::GetButton("Fire"));
    EXPECT_FALSE(Input::GetButton("Stick")) << "a joystick axis is never a held button";
}

// Sensitivity 4/s towards the target, gravity 2/s back to 0, at 0.1 s per frame.
TEST_F(InputTest, SmoothedKeyAxesFollowSensitivityGravityAndSnap) {
    enum Keys { None, Right, Left, Both };
    // keys[i] is what is held during frame i and values[i] the smoothed reading after it. For the
    // first row, 0.4 and 0.8 are followed by 1.2, clamped to 1.0; after the release, gravity takes
    // off 0.2 per frame, giving 0.8 and 0.6.
    struct Case {
        const char* axis;
        std::vector<Keys> keys;
        std::vector<float> values;
    } cases[] = {
        {"Move", {Right, Right, Right, None, None}, {0.4f, 0.8f, 1.0f, 0.8f, 0.6f}},
        {"Move", {Right, Right, Right, Left}, {0.4f, 0.8f, 1.0f, -0.4f}},  // snap: jumps to 0 first
        {"Slide", {Right, Right, Right, Left}, {0.4f, 0.8f, 1.0f, 0.6f}},  // no snap: turns around
        {"Move", {Right, Right, Both, Both}, {0.4f, 0.8f, 0.6f, 0.4f}},    // opposite keys cancel
        {"Flipped", {Right, Right}, {-0.4f, -0.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.axis);
        // The rows share keys and axes, so a value left over from the row before would shift the
        // expected numbers.
        Input::Reset();
        ASSERT_TRUE(Input::LoadSettingsFromText(kSettings));
        for (size_t i = 0; i < c.keys.size(); ++i) {
            SCOPED_TRACE(i);
            // Both keys are injected in each frame, even when their state has not changed. The
            // expected values hold only if such repeats neither restart the smoothing nor use up a
            // frame.
            Input::InjectKey(KeyCode::D, c.keys[i] == Right || c.keys[i] == Both);
            Input::InjectKey(KeyCode::A, c.keys[i] == Left || c.keys[i] == Both);
            Frame();
            EXPECT_NEAR(Input::GetAxis(c.axis), c.values[i], 1e-5f);
            // The raw reading skips the smoothing and gives the direction of the keys at once;
            // opposite keys cancel to 0. Inversion still applies to it.
            float raw = c.keys[i] == Right ? 1.0f : c.keys[i] == Left ? -1.0f : 0.0f;
            if (std::string(c.axis) == "Flipped") raw = -raw;
            EXPECT_EQ(Input::GetAxisRaw(c.axis), raw);
        }
    }
}

TEST_F(InputTest, SmoothingScalesWithFrameTime) {
    Input::InjectKey(KeyCode::D, true);
    Frame(0.05f);
    // Half the usual frame time gives half the step: 4 * 0.05 = 0.2. A frame of length 0 then
    // leaves the value where it is.
    EXPECT_NEAR(Input::GetAxis("Move"), 0.2f, 1e-5f);
    Frame(0.0f);
    EXPECT_NEAR(Input::GetAxis("Move"), 0.2f, 1e-5f);
    LogCapture log;
    Frame(-1.0f);
    EXPECT_NEAR(Input::GetAxis("Move"), 0.2f, 1e-5f) << "a bad frame time counts as 0";
    EXPECT_TRUE(log.Contains("frame time"));
}

// Beyond the dead zone, the rest of the range is stretched to reach 1: (0.6 - 0.2) / (1 - 0.2) =
// 0.5. A stick exactly on the edge at 0.2 still reads 0, so the value starts from 0 without a
// jump.
TEST_F(InputTest, JoystickAxesApplyTheDeadZoneAndRescale) {
    struct Case {
        float stick, value;
    } cases[] = {{0.1f, 0},      {-0.19f, 0},  {0.2f, 0},     {0.6f, 0.5f},
                 {-0.6f, -0.5f}, {1.0f, 1.0f}, {-1.0f, -1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stick);
        Input::InjectJoystickAxis(1, 1, c.stick);
        Frame();
        EXPECT_NEAR(Input::GetAxisRaw("Stick"), c.value, 1e-5f);
        EXPECT_NEAR(Input::GetAxis("Stick"), c.value, 1e-5f) << "joystick axes are not smoothed";
    }
}

TEST_F(InputTest, JoystickNumberSelectsThePadAndZeroMeansAny) {
    Input::InjectJoystickAxis(3, 1, -0.9f);
    Input::InjectJoystickAxis(2, 1, 0.5f);
    Frame();
    // Pad 3 rescales to -0.875 and pad 2 to 0.375. The larger magnitude wins and keeps its sign;
    // the pads are not added up.
    EXPECT_NEAR(Input::GetAxis("Stick"), -(0.9f - 0.2f) / 0.8f, 1e-5f) << "any pad: the strongest";
    EXPECT_NEAR(Input::GetAxis("Pad2"), -0.5f, 1e-5f) << "pad 2 only, inverted";
    LogCapture log;
    // No frame follows, so the pad number and the axis index must be checked at the time of
    // injection.
    Input::InjectJoystickAxis(9, 0, 1.0f);
    Input::InjectJoystickAxis(1, 16, 1.0f);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

TEST_F(InputTest, SharedNameReadsTheLargerMagnitude) {
    Input::InjectKey(KeyCode::RightArrow, true);
    Input::InjectJoystickAxis(1, 0, -0.6f);
    Frame();  // keys smoothed to 0.3, stick at -0.5
    EXPECT_NEAR(Input::GetAxis("Horizontal"), -0.5f, 1e-5f);
    // The raw key value is 1.0 at once and beats the stick's 0.5, while the smoothed key value of
    // 0.3 loses to it. In one and the same frame the two readings can thus point in opposite
    // directions.
    EXPECT_EQ(Input::GetAxisRaw("Horizontal"), 1.0f);
    Frame();
    Frame();  // keys at 0.9
    EXPECT_NEAR(Input::GetAxis("Horizontal"), 0.9f, 1e-5f);
}

TEST_F(InputTest, MouseAxesReadThisFramesMovementTimesSensitivity) {
    Input::InjectMouseDelta({10, 4});
    Input::InjectMouseDelta({4, 0});  // deltas between frames add up
    Input::InjectMouseScroll({0, 1.5f});
    Input::InjectMousePosition({300, 200});
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    Frame();
    // The two deltas add up to 14, and the sensitivity of 0.5 makes that 7. For mouse axes the raw
    // reading includes the sensitivity as well.
    EXPECT_NEAR(Input::GetAxis("Mouse X"), 7.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxisRaw("Mouse X"), 7.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Wheel"), 3.0f, 1e-5f);
    EXPECT_EQ(Input::mousePosition().x, 300.0f);
    EXPECT_EQ(Input::mousePosition().y, 200.0f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f) << "no movement this frame, no smoothing tail";
    EXPECT_EQ(Input::mouseScrollDelta().y, 0.0f);
    EXPECT_EQ(Input::mousePosition().x, 300.0f) << "the position stays";
}

TEST_F(InputTest, AxisOverrideWinsOverDevicesUntilCleared) {
    Input::InjectKey(KeyCode::D, true);
    Input::InjectAxis("Move", -0.3f);
    // An override works for buttons too: a value of 1 counts as held, and setting it produces a
    // press edge just as a key would.
    Input::InjectAxis("Fire", 1.0f);
    Frame();
    EXPECT_EQ(Input::GetAxis("Move"), -0.3f);
    EXPECT_EQ(Input::GetAxisRaw("Move"), -0.3f);
    EXPECT_TRUE(Input::GetButtonDown("Fire"));
    Frame();
    EXPECT_TRUE(Input::GetButton("Fire"));
    Input::ClearAxisOverride("Move");
    Input::ClearAxisOverride("Fire");
    Frame();
    // The key was held for three frames of 0.4 each, clamped to 1.0. Had the override stopped the
    // smoothing, the reading would be 0.4 here.
    EXPECT_NEAR(Input::GetAxis("Move"), 1.0f, 1e-5f) << "the key kept smoothing underneath";
    EXPECT_TRUE(Input::GetButtonUp("Fire"));
}

// The getters and InjectAxis share one record of names already reported. Six calls with "Nope" in
// each of three frames give a single error, and "Other" gives the second.
TEST_F(InputTest, UnknownNamesLogOneErrorPerNameAndReadZero) {
    LogCapture log;
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_EQ(Input::GetAxis("Nope"), 0.0f);
        EXPECT_EQ(Input::GetAxisRaw("Nope"), 0.0f);
        EXPECT_FALSE(Input::GetButton("Nope"));
        EXPECT_FALSE(Input::GetButtonDown("Nope"));
        EXPECT_FALSE(Input::GetButtonUp("Nope"));
        Input::InjectAxis("Nope", 1.0f);
    }
    EXPECT_FALSE(Input::GetButton("Other"));
    EXPECT_FALSE(Input::HasAxis("Third")) << "HasAxis never logs";
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("\"Nope\""));
    EXPECT_TRUE(log.Contains("\"Other\""));
}

TEST_F(InputTest, BadInjectionsAreLoggedAndIgnored) {
    LogCapture log;
    Input::InjectKey(KeyCode::None, true);
    // The count is the first value past the valid keys, so this tests the exact edge of the range.
    Input::InjectKey(static_cast<KeyCode>(kKeyCodeCount), true);
    Input::InjectMouseButton(7, true);
    // A NaN or an infinity that got into the stored state would spread through later sums, so
    // neither may leave a trace in the axes read below.
    Input::InjectAxis("Move", std::numeric_limits<float>::quiet_NaN());
    Input::InjectMouseDelta({std::numeric_limits<float>::infinity(), 0});
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Error), 5);
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Input::GetAxis("Move"), 0.0f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    // From here on the count is about queries, which code tends to repeat in each frame.
    log.Clear();
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "an out-of-range button logs once";
}

TEST_F(InputTest, ResetForgetsStateQueueAndCursor) {
    Input::InjectKey(KeyCode::A, true);
    Frame();
    // If the queue outlived Reset, the next frame would press B and anyKey would be true.
    Input::InjectKey(KeyCode::B, true);  // queued, never applied
    Cursor::lockState = CursorLockMode::Locked;
    Cursor::visible = false;
    Input::Reset();
    ASSERT_TRUE(Input::LoadSettingsFromText(kSettings));
    Frame();
    EXPECT_FALSE(Input::anyKey());
    EXPECT_EQ(Cursor::lockState, CursorLockMode::None);
    EXPECT_TRUE(Cursor::visible);
}

}  // namespace
}  // namespace engine
