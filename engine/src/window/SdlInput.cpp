/*
 * Translates SDL events into calls on the engine's Input class. Feed takes one event at a time,
 * converts its codes and coordinates and injects the result, while Open and Close keep the table
 * of connected controllers that gives each one a slot number. ApplyCursor works the other way,
 * carrying the engine's cursor request to SDL. The lock state it stores also steers Feed: while
 * the cursor is locked, mouse movement is injected but pointer positions are not.
 */
#include "window/SdlInput.h"

#include "engine/input/Cursor.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"

namespace engine::window {

namespace {

// Maps by key symbol, so the result follows the keyboard layout and not the physical position of
// the key. Keys without a counterpart give None, which Feed drops.
KeyCode FromKey(SDL_Keycode k) {
    // Letters, digits and function keys are mapped by offset, which needs consecutive values on
    // both sides: SDLK_d is SDLK_a + 3 and becomes KeyCode::A + 3.
    if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
    if (k >= SDLK_0 && k <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
    if (k >= SDLK_F1 && k <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (k - SDLK_F1));
    switch (k) {
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_ESCAPE:
        // The Android back key arrives as AC_BACK, so game code that handles Escape handles it as
        // well.
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_INSERT:
            return KeyCode::Insert;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_PAGEUP:
            return KeyCode::PageUp;
        case SDLK_PAGEDOWN:
            return KeyCode::PageDown;
        case SDLK_COMMA:
            return KeyCode::Comma;
        case SDLK_PERIOD:
            return KeyCode::Period;
        case SDLK_MINUS:
            return KeyCode::Minus;
        case SDLK_EQUALS:
            return KeyCode::Equals;
        case SDLK_SLASH:
            return KeyCode::Slash;
        case SDLK_BACKSLASH:
            return KeyCode::Backslash;
        case SDLK_SEMICOLON:
            return KeyCode::Semicolon;
        case SDLK_QUOTE:
            return KeyCode::Quote;
        case SDLK_LEFTBRACKET:
            return KeyCode::LeftBracket;
        case SDLK_RIGHTBRACKET:
            return KeyCode::RightBracket;
        case SDLK_BACKQUOTE:
            return KeyCode::BackQuote;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_LSHIFT:
            return KeyCode::LeftShift;
        case SDLK_RSHIFT:
            return KeyCode::RightShift;
        case SDLK_LCTRL:
            return KeyCode::LeftControl;
        case SDLK_RCTRL:
            return KeyCode::RightControl;
        case SDLK_LALT:
            return KeyCode::LeftAlt;
        case SDLK_RALT:
            return KeyCode::RightAlt;
        case SDLK_CAPSLOCK:
            return KeyCode::CapsLock;
        default:
            return KeyCode::None;
    }
}

/// SDL's mouse buttons (1 left, 2 middle, 3 right, 4/5 extra) to Mouse0..: left 0, right 1, middle 2.
int MouseIndex(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return 0;
        case SDL_BUTTON_RIGHT:
            return 1;
        case SDL_BUTTON_MIDDLE:
            return 2;
        default:
            // The extra buttons only shift down by one: 4 becomes 3 and 5 becomes 4.
            return button - 1;
    }
}

/// Sticks to -1..1, triggers to 0..1.
float AxisValue(Uint8 axis, Sint16 raw) {
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return static_cast<float>(raw) / 32767.0f;
    // The signed 16-bit range has one more step below zero, so each side has its own divisor:
    // -32768 gives exactly -1 and 32767 exactly 1.
    return raw < 0 ? static_cast<float>(raw) / 32768.0f : static_cast<float>(raw) / 32767.0f;
}

}  // namespace

SdlInput::SdlInput() {
    for (int i = 0; i < SDL_NumJoysticks(); ++i) Open(i);
}

SdlInput::~SdlInput() {
    // The map key is the instance id; the value pairs the open controller handle with its slot.
    for (auto& [_, pad] : pads) SDL_GameControllerClose(pad.first);
    if (locked) SDL_SetRelativeMouseMode(SDL_FALSE);
}

void SdlInput::Open(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
    if (!c) return;
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
    // SDL also reports controllers present at start-up as added, so one opened by the constructor
    // can come here again. Closing gives back the extra reference that the second open took, and
    // the first stays valid.
    if (pads.count(id)) {
        SDL_GameControllerClose(c);
        return;
    }
    // Slots run from 1 to 8 and index 0 stays unused, which leaves 0 free to mean "unknown" in
    // Slot.
    bool used[9] = {false};
    for (auto& [_, pad] : pads) used[pad.second] = true;
    // The lowest free number wins: if pads 1 and 2 are connected and 1 leaves, the next to arrive
    // becomes 1.
    for (int slot = 1; slot <= 8; ++slot)
        if (!used[slot]) {
            pads[id] = {c, slot};
            return;
        }
    // All eight slots are taken, so the controller is released and its later events find no slot.
    SDL_GameControllerClose(c);
}

void SdlInput::Close(SDL_JoystickID id) {
    auto it = pads.find(id);
    if (it == pads.end()) return;
    int slot = it->second.second;
    // Centres the stick and trigger axes and the two d-pad axes, or a stick held while unplugging
    // would go on reading as pushed.
    for (int axis = 0; axis < 8; ++axis) Input::InjectJoystickAxis(slot, axis, 0.0f);
    SDL_GameControllerClose(it->second.first);
    pads.erase(it);
}

int SdlInput::Slot(SDL_JoystickID id) const {
    auto it = pads.find(id);
    return it == pads.end() ? 0 : it->second.second;
}

void SdlInput::Feed(const SDL_Event& e, int width, int height, float scale) {
    auto fromWindow = [&](float x, float y) {
        // Window points count down from the top and engine pixels up from the bottom: with height
        // 1600 and scale 2, y = 100 becomes 1600 - 200 = 1400.
        return Vector2(x * scale, static_cast<float>(height) - y * scale);
    };
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key sends repeated down events; only the first press is passed on.
            if (e.key.repeat) return;
            KeyCode k = FromKey(e.key.keysym.sym);
            if (k != KeyCode::None) Input::InjectKey(k, e.type == SDL_KEYDOWN);
            return;
        }
        case SDL_MOUSEMOTION:
            // SDL makes mouse events out of touches too. They are skipped, as the finger events
            // below already report the same touch.
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            Input::InjectMouseDelta(
                Vector2(static_cast<float>(e.motion.xrel), -static_cast<float>(e.motion.yrel)) * scale);
            if (!locked)
                Input::InjectMousePosition(
                    fromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID) return;
            // The position goes in before the button, so a click is read at the place where it
            // happened.
            if (!locked)
                Input::InjectMousePosition(
                    fromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
            Input::InjectMouseButton(MouseIndex(e.button.button), e.type == SDL_MOUSEBUTTONDOWN);
            return;
        case SDL_MOUSEWHEEL:
            Input::InjectMouseScroll(Vector2(e.wheel.preciseX, e.wheel.preciseY));
            return;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added controller `which` is a device index, but for a removed one it is the
            // instance id, hence the different parameters of Open and Close.
            Open(e.cdevice.which);
            return;
        case SDL_CONTROLLERDEVICEREMOVED:
            Close(e.cdevice.which);
            return;
        case SDL_CONTROLLERAXISMOTION: {
            int slot = Slot(e.caxis.which);
            // SDL's stick and trigger axis numbers pass through unchanged; events from a
            // controller without a slot are dropped.
            if (slot) Input::InjectJoystickAxis(slot, e.caxis.axis, AxisValue(e.caxis.axis, e.caxis.value));
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            int slot = Slot(e.cbutton.which);
            if (!slot) return;
            bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            Uint8 b = e.cbutton.button;
            // The d-pad is read as the axes 6 (x) and 7 (y, down positive).
            if (b >= SDL_CONTROLLER_BUTTON_DPAD_UP && b <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
                float v = down ? 1.0f : 0.0f;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_UP) dpadY[slot] = -v;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_DOWN) dpadY[slot] = v;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_LEFT) dpadX[slot] = -v;
                if (b == SDL_CONTROLLER_BUTTON_DPAD_RIGHT) dpadX[slot] = v;
                // Both axes are sent from the stored state, so pressing up while right is held
                // gives axis 6 = 1 and axis 7 = -1.
                Input::InjectJoystickAxis(slot, 6, dpadX[slot]);
                Input::InjectJoystickAxis(slot, 7, dpadY[slot]);
                return;
            }
            // The key code carries no slot, so the same button on different controllers maps to
            // the same key.
            if (b < kJoystickButtonCount)
                Input::InjectKey(static_cast<KeyCode>(static_cast<int>(KeyCode::JoystickButton0) + b), down);
            return;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // Finger coordinates are fractions of the window from its top left, so they use the
            // pixel size and not `scale`: (0.25, 0.25) in 1000 x 2000 gives (250, 1500).
            Vector2 at(e.tfinger.x * static_cast<float>(width),
                       static_cast<float>(height) * (1.0f - e.tfinger.y));
            Input::InjectTouch(static_cast<int>(e.tfinger.fingerId), at, phase);
            return;
        }
        default:
            return;
    }
}

void SdlInput::ApplyCursor() {
    bool lock = Cursor::lockState == CursorLockMode::Locked;
    // The mode is switched only when the request changes, not on every call.
    if (lock != locked) {
        SDL_SetRelativeMouseMode(lock ? SDL_TRUE : SDL_FALSE);
        locked = lock;
    }
    // Visibility is left alone while locked, since relative mode hides the cursor itself.
    if (!lock) SDL_ShowCursor(Cursor::visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace engine::window
