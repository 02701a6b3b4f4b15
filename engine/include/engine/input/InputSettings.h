#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"

namespace engine {

inline constexpr int kJoystickCount = 8;
inline constexpr int kJoystickAxisCount = 16;
/// Mouse movement axes: 0 horizontal, 1 vertical, 2 scroll wheel.
inline constexpr int kMouseAxisCount = 3;

enum class AxisType { KeyOrMouseButton, MouseMovement, JoystickAxis };

/// One entry of the input settings. Several entries may share a name (say a keyboard and a gamepad
/// mapping); the one with the larger magnitude wins.
struct InputAxis {
    std::string name;
    KeyCode positiveButton = KeyCode::None;
    KeyCode negativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    /// Units per second the smoothed value falls back to 0 while no key is held.
    float gravity = 0.0f;
    /// Key axes: units per second towards the target. Mouse and joystick axes: a multiplier.
    float sensitivity = 1.0f;
    /// Joystick values nearer 0 than this read 0; the rest is rescaled to start at 0.
    float dead = 0.0f;
    /// Pressing the opposite direction jumps the smoothed value to 0 first.
    bool snap = false;
    bool invert = false;
    AxisType type = AxisType::KeyOrMouseButton;
    /// Mouse: 0..2 (see kMouseAxisCount). Joystick: 0..15.
    int axis = 0;
    /// 0 = any joystick, 1..8 a specific one.
    int joyNum = 0;
};

/// The input settings document: {"axes": [ {entry}, ... ]}. Key names are KeyCode names.
class InputSettings {
public:
    /// Parses the document into `out` (replacing it). Bad entries or fields are logged with `source`,
    /// the entry index and the field, then skipped or defaulted. False (and `out` untouched) when the
    /// text is not a settings document at all.
    static bool Parse(std::string_view json, std::string_view source, std::vector<InputAxis>& out);
    /// resources/InputSettings.json in the assets folder.
    static std::string DefaultPath();
};

}  // namespace engine
