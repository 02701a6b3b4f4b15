/*
 * Runs text scripts through the script parser and checks what the input system reports frame by
 * frame. A test parses or loads a script, then calls the fixture's frame step, which hands the
 * current frame number and time to the script and lets the input frame pick up what was injected.
 * Readings therefore depend on how many steps came before them. The input state is static and
 * shared by the whole process, so the fixture resets it before and after a test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"

namespace engine {
namespace {

// Look sets no dead zone, so an injected stick value of 0.75 is expected back unchanged.
constexpr const char* kSettings = R"({"axes": [
  {"name": "Lean Left", "positiveButton": "Q", "gravity": 1000, "sensitivity": 1000},
  {"name": "Horizontal", "positiveButton": "D", "negativeButton": "A", "gravity": 3, "sensitivity": 3},
  {"name": "Look", "type": "JoystickAxis", "axis": 2},
  {"name": "Mouse X", "type": "MouseMovement", "axis": 0, "sensitivity": 1}
]})";

class InputScriptTest : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        ASSERT_TRUE(Input::LoadSettingsFromText(kSettings));
    }
    void TearDown() override { Input::Reset(); }

    // One frame as the app runs it: the script injects, then the input frame begins.
    void Frame() {
        // Injected events wait for BeginFrame, so Apply has to come first; the other way round,
        // they would show up one frame late. With 0.25 s per frame, "time 0.5" falls due on frame
        // 2.
        script.Apply(frame, static_cast<float>(frame) * 0.25f);
        Input::BeginFrame(0.25f);
        ++frame;
    }

    InputScript script;
    // Number of the frame that the next step will run. It belongs to the fixture, so rewinding the
    // script does not turn it back.
    int frame = 0;
};

TEST_F(InputScriptTest, EventsArriveAtTheirFrameOrTimeAndTimedPressesRelease) {
    script.Parse(R"(# warm-up
frame 1 key Space down
frame 3 key space up        # key names ignore case
frame 1 tap W 2
time 0.5 button "Lean Left" 3
frame 2 axis Horizontal -0.5
frame 4 axis Horizontal clear
frame 1 mouse delta 12 -3
frame 1 mouse position 640 360
frame 2 mouse button 1 down
frame 2 joystick 1 2 0.75
frame 2 touch 5 began 100 100
frame 3 touch 5 moved 110 90
frame 4 touch 5 ended 110 90
)",
                 "test");
    EXPECT_EQ(script.errorCount(), 0);
    // A timed press such as "tap W 2" counts as one event, although it causes both a press and a
    // later release. The comment line is not counted.
    EXPECT_EQ(script.eventCount(), 13);

    Frame();  // 0: nothing yet
    EXPECT_FALSE(Input::anyKey());
    Frame();  // 1
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    EXPECT_EQ(Input::GetAxisRaw("Mouse X"), 12.0f);
    EXPECT_EQ(Input::mousePosition().x, 640.0f);
    Frame();  // 2, time 0.5
    EXPECT_TRUE(Input::GetKey(KeyCode::W));
    EXPECT_TRUE(Input::GetButtonDown("Lean Left"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), -0.5f);
    EXPECT_TRUE(Input::GetMouseButtonDown(1));
    EXPECT_EQ(Input::GetAxis("Look"), 0.75f);
    EXPECT_EQ(Input::GetAxis("Mouse X"), 0.0f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Frame();  // 3
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W)) << "tap W 2 holds for frames 1 and 2";
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    // The finger went from (100, 100) to (110, 90), which gives a delta of (10, -10).
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(10, -10));
    Frame();  // 4
    EXPECT_TRUE(Input::GetButton("Lean Left"));
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f) << "override cleared";
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    // The last line of the script has been applied by now, but a script is finished only when its
    // timed presses have been released too.
    EXPECT_FALSE(script.finished()) << "the button release is still pending";
    Frame();  // 5
    EXPECT_TRUE(Input::GetButtonUp("Lean Left")) << "held for frames 2, 3 and 4";
    EXPECT_TRUE(script.finished());

    script.Rewind();
    EXPECT_FALSE(script.finished());
}

TEST_F(InputScriptTest, MalformedLinesAreLoggedWithTheirLineNumberAndSkipped) {
    struct Case {
        const char* line;
        const char* reason;
    } cases[] = {
        {"frame x key W down", "frame 'x'"},
        {"frame -2 key W down", "frame '-2'"},
        {"time soon key W down", "'soon' is not a number"},
        {"time -1 key W down", "time must not be negative"},
        {"at 3 key W down", "starts with"},
        {"frame 3", "expected"},
        {"frame 3 key Kay down", "unknown key 'Kay'"},
        {"frame 3 key W sideways", "down or up"},
        {"frame 3 key W", "key NAME down|up"},
        {"frame 3 tap W 0", "frame count '0'"},
        {"frame 3 button \"Lean Left 2", "unterminated quote"},
        {"frame 3 axis Horizontal fast", "'fast' is not a number"},
        {"frame 3 mouse wiggle 1 2", "mouse delta, position"},
        {"frame 3 mouse button 9 down", "mouse button '9'"},
        {"frame 3 joystick 0 1 0.5", "joystick '0'"},
        {"frame 3 joystick 1 40 0.5", "joystick axis '40'"},
        {"frame 3 touch 0 hover 1 2", "touch phase 'hover'"},
        {"frame 3 touch 0 began 1", "touch FINGER"},
        {"frame 3 dance", "unknown command 'dance'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        LogCapture log;
        // The bad line sits third, after a good line and an empty one, so the reported number
        // proves that empty lines are counted. One script object is parsed again for each case,
        // and the unchanged totals show that Parse replaces the earlier events and errors instead
        // of adding to them.
        script.Parse(std::string("frame 0 key A down\n\n") + c.line + "\nframe 1 key B down\n", "bad.txt");
        EXPECT_EQ(script.errorCount(), 1);
        EXPECT_EQ(script.eventCount(), 2) << "the lines around it still count";
        ASSERT_EQ(log.Count(LogLevel::Error), 1);
        const std::string& text = log.Entries().front().text;
        EXPECT_NE(text.find("bad.txt:3:"), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_NE(text.find(c.line), std::string::npos) << "the line is quoted: " << text;
    }
}

TEST_F(InputScriptTest, LoadsFromAFileAndReportsAMissingOne) {
    // The process id keeps test processes running at the same time from sharing one file.
    auto path =
        std::filesystem::temp_directory_path() / ("vantrel_input_script_" + std::to_string(::getpid()));
    {
        // The stream lives in its own block so that it is flushed and closed before Load reads the
        // file.
        std::ofstream out(path);
        out << "frame 0 key Escape down\r\nframe 1 key Escape up\r\n";
    }
    EXPECT_TRUE(script.Load(path.string()));
    EXPECT_EQ(script.eventCount(), 2);
    EXPECT_EQ(script.errorCount(), 0) << "Windows line ends are fine";
    Frame();
    Frame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    std::filesystem::remove(path);

    LogCapture log;
    EXPECT_FALSE(script.Load(path.string()));
    // A failed load also drops the two events of the earlier successful one, so no old script
    // keeps running.
    EXPECT_EQ(script.eventCount(), 0);
    EXPECT_TRUE(log.Contains(path.string()));
}

}  // namespace
}  // namespace engine
