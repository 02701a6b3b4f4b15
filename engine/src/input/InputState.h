/*
 * Holds the input state that queries read and, kept apart from it, the input still waiting to be
 * applied. Key queries compare two snapshots, keys and previousKeys, so a press or release shows
 * as a difference between them. Mouse movement and scroll add up in pending fields, and joystick
 * values have their own pending list. Keys, touches, overrides and mouse positions share one Event
 * list, which keeps their order relative to one another.
 */
#pragma once
#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputSettings.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Everything behind the Input facade. One instance lives for the process; Input::Reset replaces it.
class InputState {
public:
    static InputState& Get();
    static void Reset();

    bool LoadSettingsFile(const std::string& path);
    bool LoadSettingsText(std::string_view json, std::string_view source);

    float Axis(std::string_view name);
    float AxisRaw(std::string_view name);
    bool Button(std::string_view name);
    bool ButtonDown(std::string_view name);
    bool ButtonUp(std::string_view name);
    bool HasAxis(std::string_view name);

    // Valid must come first: it stops an out-of-range code from indexing past the array, and makes
    // None read as not held.
    bool Key(KeyCode key) const { return Valid(key) && keys[Index(key)]; }
    // A key that is true in both snapshots is neither down nor up here; false before and true now
    // is down, and the reverse is up.
    bool KeyDown(KeyCode key) const { return Valid(key) && keys[Index(key)] && !previousKeys[Index(key)]; }
    bool KeyUp(KeyCode key) const { return Valid(key) && !keys[Index(key)] && previousKeys[Index(key)]; }
    bool AnyKey() const;
    bool AnyKeyDown() const;
    /// None (after logging once for that index) when the button index is out of range.
    KeyCode MouseKey(int button, std::string_view caller);

    Vector2 MousePosition() const { return mousePosition; }
    Vector2 MouseScroll() const { return mouseScroll; }
    int TouchCount() const { return static_cast<int>(touches.size()); }
    Touch TouchAt(int index);

    void BeginFrame(float dt);

    void QueueKey(KeyCode key, bool down);
    // Deltas add up: (1, 0) followed by (2, 0) leaves (3, 0) pending.
    void QueueMouseDelta(Vector2 delta) { pendingMouseDelta += delta; }
    void QueueMouseScroll(Vector2 delta) { pendingMouseScroll += delta; }
    void QueueMousePosition(Vector2 position);
    void QueueJoystickAxis(int joystick, int axis, float value);
    void QueueAxisOverride(std::string_view name, std::optional<float> value);
    void QueueTouch(int fingerId, Vector2 position, TouchPhase phase);

private:
    struct Entry {
        InputAxis settings;
        float value = 0.0f;  ///< smoothed
        float raw = 0.0f;
    };
    // Several settings entries can share one axis name, so the name owns a list of them next to
    // its combined values.
    struct NamedAxis {
        std::vector<Entry> entries;
        // Empty means no override, which is different from an override of 0.
        std::optional<float> override;
        float value = 0.0f;
        float raw = 0.0f;
        bool held = false;
        bool wasHeld = false;
    };
    // kind has no default value, so whoever builds an Event must set it; the other fields may stay
    // at their defaults.
    struct Event {
        enum class Kind { Key, Touch, Override, MousePosition } kind;
        KeyCode key = KeyCode::None;
        bool down = false;
        int fingerId = 0;
        Vector2 position;
        TouchPhase phase = TouchPhase::Began;
        std::string name;
        std::optional<float> value;
    };

    static bool Valid(KeyCode key) { return IsValidKeyCode(key) && key != KeyCode::None; }
    static size_t Index(KeyCode key) { return static_cast<size_t>(key); }

    void EnsureSettings();
    void UseSettings(std::vector<InputAxis> axes);
    /// The name's axis, or nothing after logging the unknown name once.
    NamedAxis* Find(std::string_view name, std::string_view caller);
    void LogOnce(const std::string& key, const std::string& message);

    void AdvanceTouches();
    /// False when the event must wait for the next frame.
    bool ApplyKey(const Event& e, std::array<bool, kKeyCodeCount>& changed);
    bool ApplyTouch(const Event& e, std::map<int, TouchPhase>& changed, std::set<int>& blocked);
    void UpdateAxes(float dt);
    float EntryRaw(const InputAxis& a) const;
    float JoystickRead(int joyNum, int axis) const;

    bool settingsLoaded = false;
    // std::less<> lets a string_view be looked up without building a std::string first.
    std::map<std::string, NamedAxis, std::less<>> axes;
    std::set<std::string, std::less<>> logged;

    // The braces zero the array, so a new instance starts with no key held.
    std::array<bool, kKeyCodeCount> keys{};
    std::array<bool, kKeyCodeCount> previousKeys{};
    std::vector<Event> queue;

    Vector2 mousePosition;
    Vector2 mouseDelta;
    Vector2 mouseScroll;
    Vector2 pendingMouseDelta;
    Vector2 pendingMouseScroll;

    struct JoystickValue {
        int joystick, axis;
        float value;
    };
    std::array<std::array<float, kJoystickAxisCount>, kJoystickCount> joysticks{};
    std::vector<JoystickValue> pendingJoysticks;
    std::vector<Touch> touches;
};

}  // namespace engine
