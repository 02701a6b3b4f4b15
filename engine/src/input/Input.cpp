/*
 * Every call here forwards to the one InputState, so this layer holds no state of its own. The
 * getters read the state as the last BeginFrame left it, while the Inject calls put events in a
 * queue that the next BeginFrame applies. An injected press is therefore not visible to GetKey
 * until that call has run.
 */
#include "engine/input/Input.h"

#include <cmath>

#include "InputState.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
InputState& S() { return InputState::Get(); }
}  // namespace

float Input::GetAxis(std::string_view name) { return S().Axis(name); }
float Input::GetAxisRaw(std::string_view name) { return S().AxisRaw(name); }
bool Input::GetButton(std::string_view name) { return S().Button(name); }
bool Input::GetButtonDown(std::string_view name) { return S().ButtonDown(name); }
bool Input::GetButtonUp(std::string_view name) { return S().ButtonUp(name); }
bool Input::HasAxis(std::string_view name) { return S().HasAxis(name); }

bool Input::GetKey(KeyCode key) { return S().Key(key); }
bool Input::GetKeyDown(KeyCode key) { return S().KeyDown(key); }
bool Input::GetKeyUp(KeyCode key) { return S().KeyUp(key); }
bool Input::anyKey() { return S().AnyKey(); }
bool Input::anyKeyDown() { return S().AnyKeyDown(); }

Vector3 Input::mousePosition() { return Vector3(S().MousePosition()); }
Vector2 Input::mouseScrollDelta() { return S().MouseScroll(); }
// Mouse buttons are stored as keys, so the index is first turned into a KeyCode and then read like
// any other key. The caller name is passed along for the log message about a bad index.
bool Input::GetMouseButton(int button) { return S().Key(S().MouseKey(button, "Input.GetMouseButton")); }
bool Input::GetMouseButtonDown(int button) {
    return S().KeyDown(S().MouseKey(button, "Input.GetMouseButtonDown"));
}
bool Input::GetMouseButtonUp(int button) { return S().KeyUp(S().MouseKey(button, "Input.GetMouseButtonUp")); }

int Input::touchCount() { return S().TouchCount(); }
Touch Input::GetTouch(int index) { return S().TouchAt(index); }

void Input::BeginFrame(float unscaledDt) { S().BeginFrame(unscaledDt); }
// Drops queued events and loaded axes along with the current state, and puts the cursor back to
// unlocked and visible.
void Input::Reset() { InputState::Reset(); }

bool Input::LoadSettings(const std::string& path) { return S().LoadSettingsFile(path); }
bool Input::LoadSettingsFromText(std::string_view json) { return S().LoadSettingsText(json, "(text)"); }

void Input::InjectKey(KeyCode key, bool down) { S().QueueKey(key, down); }

void Input::InjectMouseButton(int button, bool down) {
    // Converts directly instead of through InputState::MouseKey, which reports each bad index just
    // once; here each bad call is logged.
    KeyCode key = MouseButtonKey(button);
    if (key == KeyCode::None) {
        Log::Error(Fmt::Format("Input.InjectMouseButton: mouse button {0} is out of range 0..{1}; ignored",
                               button, kMouseButtonCount - 1));
        return;
    }
    S().QueueKey(key, down);
}

namespace {
// QueueMousePosition stores what it is given without a check, so this test is what keeps NaN and
// infinity out of mousePosition.
bool CheckFinite(Vector2 v, const char* caller) {
    if (std::isfinite(v.x) && std::isfinite(v.y)) return true;
    Log::Error(Fmt::Format("{0}: {1} is not a finite vector; ignored", caller, v.ToString()));
    return false;
}
}  // namespace

void Input::InjectMouseDelta(Vector2 delta) {
    if (CheckFinite(delta, "Input.InjectMouseDelta")) S().QueueMouseDelta(delta);
}
void Input::InjectMousePosition(Vector2 position) {
    if (CheckFinite(position, "Input.InjectMousePosition")) S().QueueMousePosition(position);
}
void Input::InjectMouseScroll(Vector2 delta) {
    if (CheckFinite(delta, "Input.InjectMouseScroll")) S().QueueMouseScroll(delta);
}
void Input::InjectJoystickAxis(int joystick, int axis, float value) {
    S().QueueJoystickAxis(joystick, axis, value);
}
// The override stays in force over frames until ClearAxisOverride queues an empty value for the
// same name.
void Input::InjectAxis(std::string_view name, float value) { S().QueueAxisOverride(name, value); }
void Input::ClearAxisOverride(std::string_view name) { S().QueueAxisOverride(name, std::nullopt); }
void Input::InjectTouch(int fingerId, Vector2 position, TouchPhase phase) {
    S().QueueTouch(fingerId, position, phase);
}

}  // namespace engine
