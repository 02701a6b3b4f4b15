/*
 * Feeds axis settings to the input system as JSON text, as a file path and through the default
 * asset, and checks which axes exist afterwards and what was logged. Two levels of failure are
 * kept apart: a bad entry costs at most that entry, while a document that cannot be used as a
 * whole leaves the earlier settings in force. The fixture clears the static input state but loads
 * no settings, so a test starts with none unless it loads them or triggers the default load.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSettings.h"

namespace engine {
namespace {

class InputSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
};

TEST_F(InputSettingsTest, BadEntriesAreReportedByIndexAndFieldThenSkippedOrDefaulted) {
    // The table shows where the line is drawn. A bad type, axis index, pad number or name drops
    // the entry, whereas a bad key name, rate, dead zone or flag, or an unknown field, is reported
    // and the axis stays.
    struct Case {
        const char* entry;
        const char* fragment;  ///< expected in the error
        bool defined;          ///< whether "Probe" is still an axis afterwards
    } cases[] = {
        {R"({"name": "Probe", "positiveButton": "Kay"})", "field 'positiveButton': unknown key name 'Kay'",
         true},
        {R"({"name": "Probe", "type": "Wheel"})", "field 'type': expected KeyOrMouseButton", false},
        {R"({"name": "Probe", "type": "JoystickAxis", "axis": 16})", "field 'axis'", false},
        {R"({"name": "Probe", "type": "MouseMovement", "axis": 3})", "field 'axis'", false},
        {R"({"name": "Probe", "joyNum": 9})", "field 'joyNum'", false},
        {R"({"name": "Probe", "dead": 1.0})", "field 'dead'", true},
        {R"({"name": "Probe", "gravity": -1})", "field 'gravity'", true},
        {R"({"name": "Probe", "sensitivity": "fast"})", "field 'sensitivity'", true},
        {R"({"name": "Probe", "snap": 1})", "field 'snap'", true},
        {R"({"name": "Probe", "sensitvity": 2})", "field 'sensitvity': unknown field", true},
        {R"({"name": ""})", "field 'name'", false},
        {R"(42)", "expected an object", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Input::Reset();
        LogCapture log;
        // The good entry comes first, so the probe has index 1 in the zero-based count used by the
        // messages.
        std::string doc =
            std::string(R"({"axes": [{"name": "Good", "positiveButton": "G"}, )") + c.entry + "]}";
        // Loading still succeeds with a bad entry in the list, so the return value alone does not
        // tell a caller that the settings were complete.
        EXPECT_TRUE(Input::LoadSettingsFromText(doc));
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains("axis entry 1")) << log.Entries().front().text;
        EXPECT_TRUE(log.Contains(c.fragment)) << log.Entries().front().text;
        EXPECT_EQ(Input::HasAxis("Probe"), c.defined);
        // The message has to agree with the outcome: it says that the entry was skipped exactly
        // when the axis is not defined.
        EXPECT_EQ(log.Contains("entry skipped"), !c.defined);
        EXPECT_TRUE(Input::HasAxis("Good"));
    }
}

TEST_F(InputSettingsTest, DefaultedFieldsKeepTheEntryWorking) {
    ASSERT_TRUE(Input::LoadSettingsFromText(
        R"({"axes": [{"name": "Probe", "positiveButton": "P", "sensitivity": "fast", "gravity": 1000}]})"));
    Input::InjectKey(KeyCode::P, true);
    Input::BeginFrame(0.5f);
    // One frame of 0.5 s at 1 per second gives 0.5. The gravity of 1000 plays no part while the
    // key is held.
    EXPECT_NEAR(Input::GetAxis("Probe"), 0.5f, 1e-5f) << "sensitivity fell back to 1 per second";
}

TEST_F(InputSettingsTest, UnreadableDocumentKeepsThePreviousSettings) {
    ASSERT_TRUE(Input::LoadSettingsFromText(R"({"axes": [{"name": "Jump", "positiveButton": "Space"}]})"));
    // The three texts fail at different depths: JSON that breaks off, a root that is not an
    // object, and an "axes" value that is not an array.
    for (const char* text : {"{\"axes\": [", "[]", "{\"axes\": {}}"}) {
        SCOPED_TRACE(text);
        LogCapture log;
        EXPECT_FALSE(Input::LoadSettingsFromText(text));
        EXPECT_TRUE(log.Contains("Input settings"));
        EXPECT_TRUE(Input::HasAxis("Jump"));
    }
    LogCapture log;
    EXPECT_FALSE(Input::LoadSettings("/nonexistent/InputSettings.json"));
    EXPECT_TRUE(Input::HasAxis("Jump"));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

// The shipped asset, loaded on first use: it must parse cleanly and define every name the game reads.
TEST_F(InputSettingsTest, ShippedAssetDefinesEveryNameTheGameReads) {
    // The capture must exist before the first HasAxis call, because that call loads the asset and
    // any complaint about it would be logged there.
    LogCapture log;
    const char* names[] = {
        "Horizontal",
        "Vertical",
        "Mouse X",
        "Mouse Y",
        "Mouse Scroll Wheel",
        "Joystick Move X",
        "Joystick Move Y",
        "Joystick Look X",
        "Joystick Look Y",
        "Xbox L Trigger",
        "Xbox R Trigger",
        "Xbox Dpad X",
        "Xbox Dpad Y",
        "Left",
        "Right",
        "Forward",
        "Back",
        "Fire",
        "Zoom",
        "Jump",
        "Crouch",
        "Prone",
        "Sprint",
        "Lean Left",
        "Lean Right",
        "Use",
        "Reload",
        "Fire Mode",
        "Holster Weapon",
        "Drop Weapon",
        "Bullet Time",
        "Move Object",
        "Throw Object",
        "Help",
        "Pause",
        "Restart",
        "Select Next Weapon",
        "Select Previous Weapon",
        "Select Weapon 0",
        "Select Weapon 1",
        "Select Weapon 2",
        "Select Weapon 3",
        "Select Weapon 4",
        "Select Weapon 5",
        "Select Weapon 6",
        "Select Weapon 7",
        "Select Weapon 8",
        "Select Weapon 9",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Input::HasAxis(name));
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    // The keyboard walk and the gamepad stick both drive the movement axes.
    Input::InjectKey(KeyCode::W, true);
    // Pad 1, axis 1. The reading of -1 for an injected +1 shows that the asset inverts this axis.
    Input::InjectJoystickAxis(1, 1, 1.0f);  // stick pulled back (device y grows downwards)
    Input::BeginFrame(0.1f);
    EXPECT_TRUE(Input::GetButton("Forward"));
    EXPECT_NEAR(Input::GetAxisRaw("Joystick Move Y"), -1.0f, 1e-5f);
    EXPECT_NEAR(Input::GetAxis("Vertical"), -1.0f, 1e-5f) << "the full stick outweighs the rising key";
}

}  // namespace
}  // namespace engine
