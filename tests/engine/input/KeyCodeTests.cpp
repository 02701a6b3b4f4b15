/*
 * Checks the mapping between key values and their names in both directions, and the step from a
 * mouse button number to its key. Lookup by name ignores case and may find nothing, while the
 * opposite direction always gives a text.
 */
#include <gtest/gtest.h>

#include "engine/input/KeyCode.h"

namespace engine {
namespace {

TEST(KeyCode, NamesMapToTheirKeys) {
    struct Case {
        const char* name;
        KeyCode key;
    } cases[] = {
        {"Escape", KeyCode::Escape}, {"escape", KeyCode::Escape},
        {"X", KeyCode::X},           {"A", KeyCode::A},
        {"Z", KeyCode::Z},           {"Alpha0", KeyCode::Alpha0},
        {"Alpha9", KeyCode::Alpha9}, {"LeftShift", KeyCode::LeftShift},
        {"Mouse2", KeyCode::Mouse2}, {"JoystickButton19", KeyCode::JoystickButton19},
        {"F12", KeyCode::F12},       {"DownArrow", KeyCode::DownArrow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto key = KeyCodeFromName(c.name);
        ASSERT_TRUE(key.has_value());
        EXPECT_EQ(*key, c.key);
    }
    EXPECT_EQ(KeyCodeName(KeyCode::X), "X");
    EXPECT_EQ(KeyCodeName(KeyCode::RightControl), "RightControl");
}

TEST(KeyCode, EveryKeyRoundTripsThroughItsNameAndSceneName) {
    // The loop relies on key values running from 0 without gaps up to the count. It also fails if
    // two keys share a name, since the lookup could return just one of them.
    for (int i = 0; i < kKeyCodeCount; ++i) {
        auto key = static_cast<KeyCode>(i);
        SCOPED_TRACE(std::string(KeyCodeName(key)));
        EXPECT_EQ(KeyCodeFromName(KeyCodeName(key)), key);
        EXPECT_EQ(EnumToName(key), KeyCodeName(key));
    }
}

TEST(KeyCode, UnknownNamesAndValuesAreSafe) {
    // Names must match as written apart from case; a spelling with spaces is not accepted.
    EXPECT_FALSE(KeyCodeFromName("Joystick Button 0").has_value());
    EXPECT_FALSE(KeyCodeFromName("").has_value());
    EXPECT_EQ(KeyCodeName(static_cast<KeyCode>(kKeyCodeCount + 5)), "None");
    EXPECT_EQ(MouseButtonKey(1), KeyCode::Mouse1);
    // Both ends just outside the button range give None instead of a neighbouring key.
    EXPECT_EQ(MouseButtonKey(kMouseButtonCount), KeyCode::None);
    EXPECT_EQ(MouseButtonKey(-1), KeyCode::None);
}

}  // namespace
}  // namespace engine
