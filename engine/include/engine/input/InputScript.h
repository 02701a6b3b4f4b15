#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

/// A text file of timed input events, fed through the Input injection functions (format in
/// docs/input-script.md). Call Apply once per frame before Input::BeginFrame.
class InputScript {
public:
    /// Reads and parses the file. False (and an empty script) when it cannot be read; malformed lines
    /// are logged and skipped without failing the load.
    bool Load(const std::string& path);
    /// Replaces the script with the parsed text; `source` names it in error messages.
    void Parse(std::string_view text, std::string_view source = "input script");

    /// Injects every event that is due (its frame <= frameIndex or its time <= time, in seconds) and
    /// not yet injected, in file order, after the releases of timed presses that are due.
    void Apply(int frameIndex, float time);
    /// Back to the start: nothing injected yet, no pending releases.
    void Rewind();

    int eventCount() const { return static_cast<int>(events.size()); }
    /// Lines skipped as malformed by the last Parse.
    int errorCount() const { return errors; }
    /// Every event injected and every timed press released.
    bool finished() const;

private:
    enum class Action {
        KeyDown,
        KeyUp,
        KeyTap,
        ButtonHold,
        AxisSet,
        AxisClear,
        MouseDelta,
        MousePosition,
        MouseScroll,
        MouseButton,
        Joystick,
        Touch
    };
    struct Event {
        int line = 0;
        bool atTime = false;
        int frame = 0;
        float time = 0.0f;
        Action action = Action::KeyDown;
        KeyCode key = KeyCode::None;
        std::string name;
        int number = 0;   ///< frames held, mouse button, joystick or finger
        int number2 = 0;  ///< joystick axis
        float value = 0.0f;
        bool down = false;
        Vector2 vector;
        TouchPhase phase = TouchPhase::Began;
    };
    struct Release {
        int frame;
        Action action;  ///< KeyTap or ButtonHold
        KeyCode key;
        std::string name;
    };

    bool ParseLine(const std::vector<std::string>& tokens, Event& e, std::string& problem) const;
    void Inject(const Event& e, int frameIndex);

    std::vector<Event> events;
    std::vector<bool> done;
    std::vector<Release> releases;
    int errors = 0;
};

}  // namespace engine
