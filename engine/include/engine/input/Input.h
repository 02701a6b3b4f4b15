#pragma once
#include <string>
#include <string_view>

#include "engine/input/Cursor.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

/// The device state the game reads, frozen for the frame. Everything is fed through the Inject
/// functions (tests, the headless runner, a window backend); injected events are queued and take
/// effect at the next BeginFrame. Each key, mouse button and finger changes at most once per frame:
/// a press and release injected between two frames shows as a one-frame press and a release in the
/// frame after, so no tap is lost.
///
/// Named axes and buttons come from the input settings asset (resources/InputSettings.json), loaded
/// on first use. An unknown name logs one error per name and reads 0 / false.
class Input {
public:
    /// Smoothed: key axes move towards their target by sensitivity per second and fall back to 0 by
    /// gravity per second; mouse and joystick axes read as raw.
    static float GetAxis(std::string_view name);
    /// Key axes -1, 0 or 1; mouse axes this frame's movement times sensitivity; joystick axes after
    /// the dead zone, times sensitivity.
    static float GetAxisRaw(std::string_view name);
    /// Held while any key of the name's key entries is held (or its override is not 0).
    static bool GetButton(std::string_view name);
    /// True in exactly the frame the button became held.
    static bool GetButtonDown(std::string_view name);
    static bool GetButtonUp(std::string_view name);
    /// Whether the settings define the name. Never logs.
    static bool HasAxis(std::string_view name);

    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Any key or mouse button held / pressed this frame.
    static bool anyKey();
    static bool anyKeyDown();

    /// Pixels, origin bottom-left, y up; z is 0.
    static Vector3 mousePosition();
    /// This frame's wheel movement (y: away from the user is positive).
    static Vector2 mouseScrollDelta();
    /// 0 left, 1 right, 2 middle, up to 6.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    static int touchCount();
    /// An out-of-range index logs an error (once per index) and gives finger -1, phase Canceled.
    static Touch GetTouch(int index);

    /// Once per frame before any update: applies the queued events, moves the down/up edges on, updates
    /// the smoothed axes by `unscaledDt` and advances touch phases.
    static void BeginFrame(float unscaledDt);
    /// Forgets all state, queued events, overrides, logged names and loaded settings (the asset is
    /// loaded again on next use); the cursor returns to unlocked and visible.
    static void Reset();

    /// Replaces the settings. On failure logs, returns false and keeps the previous settings.
    static bool LoadSettings(const std::string& path);
    static bool LoadSettingsFromText(std::string_view json);

    static void InjectKey(KeyCode key, bool down);
    static void InjectMouseButton(int button, bool down);
    /// Accumulates until the next BeginFrame; that frame reads the sum. Pixels, y up.
    static void InjectMouseDelta(Vector2 delta);
    static void InjectMousePosition(Vector2 position);
    /// Accumulates like the mouse delta.
    static void InjectMouseScroll(Vector2 delta);
    /// Joystick 1..8, axis 0..15; the value stays until changed, as a stick held in place.
    static void InjectJoystickAxis(int joystick, int axis, float value);
    /// While set, GetAxis and GetAxisRaw of the name read exactly `value` and its button is held when
    /// the value is not 0. Unknown names are logged and ignored.
    static void InjectAxis(std::string_view name, float value);
    static void ClearAxisOverride(std::string_view name);
    /// Began adds a finger; Moved, Stationary, Ended and Canceled update a finger that began before.
    static void InjectTouch(int fingerId, Vector2 position, TouchPhase phase);
};

}  // namespace engine
