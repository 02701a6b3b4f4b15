/*
 * Holds the input state of the running frame and the events waiting to change it. The Queue calls
 * check and store events; BeginFrame saves the previous keys, applies the queue in order, takes
 * over mouse and joystick values, and computes the axes last from the result. An event that would
 * hide an earlier change of the same key or finger is carried to the next frame. Queries read the
 * outcome, and the settings load themselves on first need.
 */
#include "InputState.h"

#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Cursor.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

// Keeps the first of equal magnitudes, so entry order decides ties.
float LargerMagnitude(float best, float candidate) {
    return std::fabs(candidate) > std::fabs(best) ? candidate : best;
}

bool Finite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

const char* PhaseName(TouchPhase phase) {
    switch (phase) {
        case TouchPhase::Began:
            return "Began";
        case TouchPhase::Moved:
            return "Moved";
        case TouchPhase::Stationary:
            return "Stationary";
        case TouchPhase::Ended:
            return "Ended";
        case TouchPhase::Canceled:
            return "Canceled";
    }
    return "?";
}

// Stationary counts as a move because it can be merged with other moves of the same finger without
// losing a begin or an end.
bool IsMove(TouchPhase phase) { return phase == TouchPhase::Moved || phase == TouchPhase::Stationary; }

}  // namespace

InputState& InputState::Get() {
    static InputState state;
    return state;
}

void InputState::Reset() {
    // Assigns over the existing object, so a reference obtained from Get stays valid. The cursor
    // fields live outside it and are reset separately.
    Get() = InputState();
    Cursor::lockState = CursorLockMode::None;
    Cursor::visible = true;
}

// ---- settings

bool InputState::LoadSettingsFile(const std::string& path) {
    // Set before reading, so a missing file is not tried again on each query through
    // EnsureSettings.
    settingsLoaded = true;
    std::string text;
    if (!Files::ReadAllText(path, text)) {
        Log::Error(
            Fmt::Format("Input settings: could not read {0}; {1}", path,
                        axes.empty() ? "every axis and button reads 0" : "keeping the previous settings"));
        return false;
    }
    return LoadSettingsText(text, path);
}

bool InputState::LoadSettingsText(std::string_view json, std::string_view source) {
    settingsLoaded = true;
    std::vector<InputAxis> parsed;
    // Leaving here keeps the axes already in use, because Parse fills a separate list.
    if (!InputSettings::Parse(json, source, parsed)) return false;
    UseSettings(std::move(parsed));
    return true;
}

// Replaces all axes together with their running values, held flags and overrides. Entries with the
// same name end up in one NamedAxis in list order, so for example keyboard and joystick can feed
// one axis.
void InputState::UseSettings(std::vector<InputAxis> list) {
    axes.clear();
    for (auto& a : list) {
        // Copied first, because the entry is moved from before the statement below is done.
        std::string name = a.name;
        axes[name].entries.push_back(Entry{std::move(a)});
    }
}

void InputState::EnsureSettings() {
    if (!settingsLoaded) LoadSettingsFile(InputSettings::DefaultPath());
}

// insert reports true only for a key not seen before. Queries tend to run each frame and would
// otherwise flood the log; prefixes such as "axis:" and "mouse:" keep the kinds apart.
void InputState::LogOnce(const std::string& key, const std::string& message) {
    if (logged.insert(key).second) Log::Error(message);
}

// Returns null for an unknown name, which the queries turn into 0 or false. The caller is not part
// of the log key, so a name is reported once, by whichever function asks first. The pointer is
// good only until the settings are replaced.
InputState::NamedAxis* InputState::Find(std::string_view name, std::string_view caller) {
    EnsureSettings();
    auto it = axes.find(name);
    if (it != axes.end()) return &it->second;
    LogOnce(
        "axis:" + std::string(name),
        Fmt::Format("{0}: input axis or button \"{1}\" is not set up in the input settings", caller, name));
    return nullptr;
}

// ---- queries

float InputState::Axis(std::string_view name) {
    auto* a = Find(name, "Input.GetAxis");
    return a ? a->value : 0.0f;
}

// Gives the value before smoothing, where Axis gives the smoothed one. For mouse and joystick
// entries both are the same.
float InputState::AxisRaw(std::string_view name) {
    auto* a = Find(name, "Input.GetAxisRaw");
    return a ? a->raw : 0.0f;
}

bool InputState::Button(std::string_view name) {
    auto* a = Find(name, "Input.GetButton");
    return a && a->held;
}

bool InputState::ButtonDown(std::string_view name) {
    auto* a = Find(name, "Input.GetButtonDown");
    // Compares the results of the last two UpdateAxes runs, so it is true for the single frame in
    // which the button went down.
    return a && a->held && !a->wasHeld;
}

bool InputState::ButtonUp(std::string_view name) {
    auto* a = Find(name, "Input.GetButtonUp");
    return a && !a->held && a->wasHeld;
}

// Asks without logging, which makes it the way to test for an axis that may be absent.
bool InputState::HasAxis(std::string_view name) {
    EnsureSettings();
    return axes.find(name) != axes.end();
}

// Mouse buttons are kept in the same array as the keyboard keys, so they count too.
bool InputState::AnyKey() const {
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i]) return true;
    return false;
}

bool InputState::AnyKeyDown() const {
    for (size_t i = 1; i < keys.size(); ++i)
        if (keys[i] && !previousKeys[i]) return true;
    return false;
}

KeyCode InputState::MouseKey(int button, std::string_view caller) {
    KeyCode key = MouseButtonKey(button);
    if (key == KeyCode::None)
        LogOnce("mouse:" + std::to_string(button), Fmt::Format("{0}: mouse button {1} is out of range 0..{2}",
                                                               caller, button, kMouseButtonCount - 1));
    return key;
}

// A bad index yields a placeholder with finger -1, an id that QueueTouch does not accept for a
// real touch.
Touch InputState::TouchAt(int index) {
    if (index >= 0 && index < TouchCount()) return touches[static_cast<size_t>(index)];
    LogOnce("touch:" + std::to_string(index),
            Fmt::Format("Input.GetTouch: index {0} is out of range (touch count {1})", index, TouchCount()));
    // A phase that starts nothing, so a caller acting on Began does not act on a touch that is not there.
    return Touch{-1, Vector2(), Vector2(), TouchPhase::Canceled};
}

// ---- injection

void InputState::QueueKey(KeyCode key, bool down) {
    if (!Valid(key)) {
        Log::Error(Fmt::Format("Input.InjectKey: {0} is not a key; ignored", static_cast<int>(key)));
        return;
    }
    Event e{Event::Kind::Key};
    e.key = key;
    e.down = down;
    queue.push_back(std::move(e));
}

void InputState::QueueMousePosition(Vector2 position) {
    // Kept in order with the buttons, so a click is seen where it happened.
    Event e{Event::Kind::MousePosition};
    e.position = position;
    queue.push_back(std::move(e));
}

// Joystick values wait in their own list and are not delayed by other events. They are positions,
// not movements: a value stays until another one replaces it, and the last of several in one frame
// wins.
void InputState::QueueJoystickAxis(int joystick, int axis, float value) {
    if (joystick < 1 || joystick > kJoystickCount || axis < 0 || axis >= kJoystickAxisCount ||
        !std::isfinite(value)) {
        Log::Error(
            Fmt::Format("Input.InjectJoystickAxis: joystick {0} axis {1} value {2} is out of range "
                        "(joystick 1..{3}, axis 0..{4}); ignored",
                        joystick, axis, value, kJoystickCount, kJoystickAxisCount - 1));
        return;
    }
    pendingJoysticks.push_back({joystick, axis, value});
}

void InputState::QueueAxisOverride(std::string_view name, std::optional<float> value) {
    const char* caller = value ? "Input.InjectAxis" : "Input.ClearAxisOverride";
    // Looked up only to reject unknown names early. The event stores the name rather than this
    // pointer, since new settings may arrive before it is applied.
    if (!Find(name, caller)) return;
    if (value && !std::isfinite(*value)) {
        Log::Error(Fmt::Format("{0}: value for \"{1}\" is not a finite number; ignored", caller, name));
        return;
    }
    Event e{Event::Kind::Override};
    e.name = std::string(name);
    // An empty value removes the override when the event is applied.
    e.value = value;
    queue.push_back(std::move(e));
}

void InputState::QueueTouch(int fingerId, Vector2 position, TouchPhase phase) {
    // An enum can hold a number outside its named values through a cast, so the phase is checked
    // as an integer.
    if (fingerId < 0 || !Finite(position) || static_cast<int>(phase) < 0 ||
        static_cast<int>(phase) > static_cast<int>(TouchPhase::Canceled)) {
        Log::Error(
            Fmt::Format("Input.InjectTouch: finger {0} at {1} with phase {2} is not a valid touch; ignored",
                        fingerId, position.ToString(), static_cast<int>(phase)));
        return;
    }
    Event e{Event::Kind::Touch};
    e.fingerId = fingerId;
    e.position = position;
    e.phase = phase;
    queue.push_back(std::move(e));
}

// ---- the frame

void InputState::BeginFrame(float dt) {
    EnsureSettings();
    if (!std::isfinite(dt) || dt < 0.0f) {
        Log::Error(Fmt::Format("Input.BeginFrame: frame time {0} is not valid; using 0", dt));
        dt = 0.0f;
    }
    // Must be saved before the queue is applied; otherwise both copies would be equal and no key
    // would register as newly pressed.
    previousKeys = keys;
    // Also ahead of the queue: touches that ended were visible for one frame and go now, and the
    // phases set by new events are not overwritten.
    AdvanceTouches();

    // These three last for one frame and record what has changed in it, so that a second change of
    // the same key or finger can be held back.
    std::array<bool, kKeyCodeCount> changedKeys{};
    std::map<int, TouchPhase> changedFingers;
    std::set<int> blockedFingers;
    std::vector<Event> carried;
    // The frame shows the pointer where its button changed: moves queued after a button change of
    // this frame, or after one that waits, wait for the next frame.
    bool buttonSeen = false;
    for (auto& e : queue) {
        bool applied = true;
        switch (e.kind) {
            case Event::Kind::Key:
                applied = ApplyKey(e, changedKeys);
                // Set even when the button event itself has to wait. For the queue move A, button
                // down, move B, this frame shows the press at A, and B follows in the next.
                if (IsMouseKey(e.key)) buttonSeen = true;
                break;
            case Event::Kind::MousePosition:
                applied = !buttonSeen;
                if (applied) mousePosition = e.position;
                break;
            case Event::Kind::Touch:
                applied = ApplyTouch(e, changedFingers, blockedFingers);
                break;
            case Event::Kind::Override:
                // The settings may have been replaced since the event was queued.
                if (auto it = axes.find(e.name); it != axes.end()) it->second.override = e.value;
                break;
        }
        if (!applied) carried.push_back(std::move(e));
    }
    // Carried events keep their order and stand ahead of anything queued later.
    queue = std::move(carried);

    // Movement and scroll belong to one frame: the pending sums are handed over and cleared, so a
    // frame without new input reads zero.
    mouseDelta = pendingMouseDelta;
    mouseScroll = pendingMouseScroll;
    pendingMouseDelta = pendingMouseScroll = Vector2();
    for (auto& j : pendingJoysticks)
        joysticks[static_cast<size_t>(j.joystick - 1)][static_cast<size_t>(j.axis)] = j.value;
    pendingJoysticks.clear();

    // Has to come last, because it reads the keys, mouse movement and joystick values settled
    // above.
    UpdateAxes(dt);
}

bool InputState::ApplyKey(const Event& e, std::array<bool, kKeyCodeCount>& changed) {
    size_t k = Index(e.key);
    // Tested before the comparison below. With down, up, down queued for a released key, the first
    // press applies and the others wait. If equality were tested first, the second down would
    // match the current state and be used up, and the key would end released.
    if (changed[k]) return false;
    // An event that changes nothing is consumed without using up the key's one change for this
    // frame.
    if (keys[k] == e.down) return true;
    keys[k] = e.down;
    changed[k] = true;
    return true;
}

void InputState::AdvanceTouches() {
    // Ended and canceled touches have had their frame, and are dropped before the rest start the
    // new one.
    std::erase_if(touches, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (auto& t : touches) {
        // A finger without events this frame is resting, so it keeps its position with no
        // movement.
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2();
    }
}

bool InputState::ApplyTouch(const Event& e, std::map<int, TouchPhase>& changed, std::set<int>& blocked) {
    // Moves merge within a frame; any other second change of a finger waits, and so does everything
    // queued after it for that finger.
    if (blocked.count(e.fingerId)) return false;
    // Began followed by Moved shows the begin now and the move next frame. Moved, Moved, Ended
    // merges both moves now and delays the end; blocking the finger keeps later events from
    // overtaking it.
    if (auto it = changed.find(e.fingerId); it != changed.end() && !(IsMove(e.phase) && IsMove(it->second))) {
        blocked.insert(e.fingerId);
        return false;
    }
    Touch* touch = nullptr;
    for (auto& t : touches)
        if (t.fingerId == e.fingerId) touch = &t;

    if (e.phase == TouchPhase::Began) {
        if (touch) {
            Log::Warning(
                Fmt::Format("Input: finger {0} began again without ending; restarting it", e.fingerId));
            *touch = Touch{e.fingerId, e.position, Vector2(), TouchPhase::Began};
        } else {
            touches.push_back(Touch{e.fingerId, e.position, Vector2(), TouchPhase::Began});
        }
    } else if (!touch) {
        Log::Error(Fmt::Format("Input.InjectTouch: finger {0} {1} but it has not begun; ignored", e.fingerId,
                               PhaseName(e.phase)));
        // True drops the event instead of carrying it. The finger is not marked as changed, so a
        // Began later in the queue can still apply in this frame.
        return true;
    } else {
        // Steps add up when moves merge: from x 10 to 12 and then 15 leaves a delta of 5, matching
        // the distance covered since the last frame.
        Vector2 step = e.position - touch->position;
        touch->deltaPosition += step;
        touch->position = e.position;
        if (IsMove(e.phase)) {
            // Once a finger has moved in this frame, a later Stationary does not hide it. A
            // Stationary event at a new position also counts as a move.
            bool moved =
                e.phase == TouchPhase::Moved || touch->phase == TouchPhase::Moved || step != Vector2();
            touch->phase = moved ? TouchPhase::Moved : TouchPhase::Stationary;
        } else {
            touch->phase = e.phase;
        }
    }
    changed[e.fingerId] = e.phase;
    return true;
}

float InputState::JoystickRead(int joyNum, int axis) const {
    auto a = static_cast<size_t>(axis);
    // A number above 0 picks one joystick. With 0 the strongest deflection of all joysticks is
    // used, with its sign, so any of them can drive the axis.
    if (joyNum > 0) return joysticks[static_cast<size_t>(joyNum - 1)][a];
    float best = 0.0f;
    for (auto& j : joysticks) best = LargerMagnitude(best, j[a]);
    return best;
}

float InputState::EntryRaw(const InputAxis& a) const {
    float v = 0.0f;
    switch (a.type) {
        case AxisType::KeyOrMouseButton: {
            bool positive = Key(a.positiveButton) || Key(a.altPositiveButton);
            bool negative = Key(a.negativeButton) || Key(a.altNegativeButton);
            // Opposite directions held together cancel to 0.
            v = (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f);
            break;
        }
        case AxisType::MouseMovement:
            // Axis 0 is horizontal movement, 1 vertical, and other indices read the wheel. The
            // result is a per-frame amount and is not scaled by frame time.
            v = (a.axis == 0 ? mouseDelta.x : a.axis == 1 ? mouseDelta.y : mouseScroll.y) * a.sensitivity;
            break;
        case AxisType::JoystickAxis: {
            float j = JoystickRead(a.joyNum, a.axis);
            // The size is rescaled and the sign put back afterwards. With a dead zone of 0.2, a
            // reading of -0.6 gives 0.4 / 0.8 = 0.5, so -0.5 before sensitivity.
            float m = std::fabs(j);
            // Rescaled past the dead zone so a stick leaving it starts from 0 rather than jumping.
            v = m < a.dead ? 0.0f : std::copysign((m - a.dead) / (1.0f - a.dead), j) * a.sensitivity;
            break;
        }
    }
    return a.invert ? -v : v;
}

void InputState::UpdateAxes(float dt) {
    for (auto& [name, axis] : axes) {
        // Saved before held is recomputed; ButtonDown and ButtonUp depend on the pair.
        axis.wasHeld = axis.held;
        axis.held = false;
        float raw = 0.0f, value = 0.0f;
        for (auto& entry : axis.entries) {
            const InputAxis& s = entry.settings;
            entry.raw = EntryRaw(s);
            if (s.type == AxisType::KeyOrMouseButton) {
                float target = entry.raw;
                // Keys ramp instead of jumping: with a sensitivity of 3 and a frame of 0.1 s, a
                // press takes the value from 0 to 0.3. Without a direction it falls back to 0 at
                // the gravity rate.
                if (target != 0.0f) {
                    // With snap, a reversal starts from 0: at 0.8 with target -1 the value drops
                    // to 0 first and then steps towards -1.
                    if (s.snap && entry.value != 0.0f && (entry.value > 0.0f) != (target > 0.0f))
                        entry.value = 0.0f;
                    entry.value = MoveTowards(entry.value, target, s.sensitivity * dt);
                } else {
                    entry.value = MoveTowards(entry.value, 0.0f, s.gravity * dt);
                }
                // Read from the keys, not from the value, so two opposite keys still count as held
                // although they cancel. Mouse and joystick entries do not set held.
                axis.held = axis.held || Key(s.positiveButton) || Key(s.altPositiveButton) ||
                            Key(s.negativeButton) || Key(s.altNegativeButton);
            } else {
                entry.value = entry.raw;
            }
            // Raw and smoothed values are chosen separately, so they may come from different
            // entries of the axis.
            raw = LargerMagnitude(raw, entry.raw);
            value = LargerMagnitude(value, entry.value);
        }
        // Applied after the entries have advanced, so their own smoothing goes on underneath and
        // takes over once the override is cleared. Any value other than 0, negative included,
        // counts as a held button.
        if (axis.override) {
            raw = value = *axis.override;
            axis.held = *axis.override != 0.0f;
        }
        axis.raw = raw;
        axis.value = value;
    }
}

}  // namespace engine
