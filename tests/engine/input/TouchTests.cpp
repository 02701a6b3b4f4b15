/*
 * Checks the life of a touch from injection to removal. Events wait for BeginFrame, which moves a
 * finger through its phases, works out the distance moved since the last frame and drops a touch
 * one frame after it ended or was canceled. Touches are read by index, but the finger id is what
 * identifies them across frames. An empty axis list is loaded so that no axis settings play a
 * part.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

class TouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        ASSERT_TRUE(Input::LoadSettingsFromText(R"({"axes": []})"));
    }
    void TearDown() override { Input::Reset(); }
    static void Frame() { Input::BeginFrame(0.1f); }
    static void ExpectTouch(int index, int finger, Vector2 position, Vector2 delta, TouchPhase phase) {
        // A failed ASSERT leaves only this helper, not the test that called it. It still keeps
        // GetTouch from being called with an index past the end.
        ASSERT_LT(index, Input::touchCount());
        Touch t = Input::GetTouch(index);
        EXPECT_EQ(t.fingerId, finger);
        EXPECT_EQ(t.position, position) << t.position.ToString();
        EXPECT_EQ(t.deltaPosition, delta) << t.deltaPosition.ToString();
        EXPECT_EQ(t.phase, phase);
    }
};

TEST_F(TouchTest, PhasesProgressFromBeganToEndedAndTheTouchIsDroppedAfterOneFrame) {
    Input::InjectTouch(3, {100, 200}, TouchPhase::Began);
    EXPECT_EQ(Input::touchCount(), 0);
    // The injected phase counts only when inject is true; in the other steps it is a filler. Those
    // steps show that a finger without news becomes Stationary by itself.
    struct Step {
        const char* what;
        bool inject;
        Vector2 position;
        TouchPhase injected;
        Vector2 delta;
        TouchPhase seen;
    } steps[] = {
        {"began", false, {100, 200}, TouchPhase::Began, {0, 0}, TouchPhase::Began},
        {"held still", false, {100, 200}, TouchPhase::Began, {0, 0}, TouchPhase::Stationary},
        {"moved", true, {130, 190}, TouchPhase::Moved, {30, -10}, TouchPhase::Moved},
        {"still again", false, {130, 190}, TouchPhase::Began, {0, 0}, TouchPhase::Stationary},
        {"lifted", true, {135, 190}, TouchPhase::Ended, {5, 0}, TouchPhase::Ended},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.inject) Input::InjectTouch(3, s.position, s.injected);
        Frame();
        ASSERT_EQ(Input::touchCount(), 1);
        ExpectTouch(0, 3, s.position, s.delta, s.seen);
    }
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
}

// Changes of phase are spread over frames, but moves in a row are merged. Finger 0 goes from (10,
// 10) to (25, 15), so its second frame shows a delta of (15, 5) and the lift waits for the third.
// Finger 1 has nothing left by then and reads Stationary.
TEST_F(TouchTest, SeveralChangesOfOneFingerBetweenFramesEachGetAFrame) {
    Input::InjectTouch(0, {10, 10}, TouchPhase::Began);
    Input::InjectTouch(1, {50, 50}, TouchPhase::Began);
    Input::InjectTouch(0, {20, 10}, TouchPhase::Moved);
    Input::InjectTouch(0, {25, 15}, TouchPhase::Moved);
    Input::InjectTouch(0, {25, 15}, TouchPhase::Ended);
    Input::InjectTouch(1, {50, 60}, TouchPhase::Moved);
    Input::InjectTouch(1, {50, 70}, TouchPhase::Moved);

    Frame();
    ASSERT_EQ(Input::touchCount(), 2);
    ExpectTouch(0, 0, {10, 10}, {0, 0}, TouchPhase::Began);
    ExpectTouch(1, 1, {50, 50}, {0, 0}, TouchPhase::Began);
    Frame();  // both moves of a finger merge into one frame
    ExpectTouch(0, 0, {25, 15}, {15, 5}, TouchPhase::Moved);
    ExpectTouch(1, 1, {50, 70}, {0, 20}, TouchPhase::Moved);
    Frame();
    ExpectTouch(0, 0, {25, 15}, {0, 0}, TouchPhase::Ended);
    ExpectTouch(1, 1, {50, 70}, {0, 0}, TouchPhase::Stationary);
    Frame();
    ASSERT_EQ(Input::touchCount(), 1);
    // An index is therefore good for one frame; code that follows a finger has to compare ids.
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1) << "the remaining finger moves up to index 0";
}

TEST_F(TouchTest, CanceledTouchesAlsoLeaveAfterOneFrame) {
    Input::InjectTouch(4, {1, 1}, TouchPhase::Began);
    Frame();
    Input::InjectTouch(4, {1, 1}, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    // The capture starts here so that the warning count covers just the second use of finger 4.
    // The zero delta below shows that the new touch does not measure from the old position (1, 1).
    LogCapture log;
    Input::InjectTouch(4, {9, 9}, TouchPhase::Began);  // the finger id is free again
    Frame();
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    ASSERT_EQ(Input::touchCount(), 1);
    ExpectTouch(0, 4, {9, 9}, {0, 0}, TouchPhase::Began);
}

TEST_F(TouchTest, BadTouchesAndIndicesAreLoggedNotFatal) {
    LogCapture log;
    // A move for a finger that never began must not create a touch, or it would appear without a
    // Began phase.
    Input::InjectTouch(7, {5, 5}, TouchPhase::Moved);  // never began
    Input::InjectTouch(-1, {5, 5}, TouchPhase::Began);
    Frame();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    log.Clear();
    for (int i = 0; i < 3; ++i) {
        // An index out of range gives a placeholder with finger id -1 and phase Canceled, so a
        // caller that looks at either can tell it from a live touch.
        Touch t = Input::GetTouch(2);
        EXPECT_EQ(t.fingerId, -1);
        EXPECT_EQ(t.phase, TouchPhase::Canceled);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << "an out-of-range index logs once";
}

}  // namespace
}  // namespace engine
