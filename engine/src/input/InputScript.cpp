/*
 * Plays scripted input: text is parsed into a list of timed events, which are then injected
 * through Input as their frame or time comes up. Parse tokenizes each line, lets ParseLine fill an
 * Event and ends with Rewind, so a loaded script is ready to play. Apply is meant to be called
 * with the running frame index and time; it first ends taps and button holds that have run out,
 * then fires each due event once. What it injects is only queued, so it takes effect at the next
 * Input::BeginFrame. A bad line is logged, counted in errors and skipped, and the rest still
 * plays.
 */
#include "engine/input/InputScript.h"

#include <charconv>
#include <cmath>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSettings.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {

// Accumulated frame times drift; an event at 1.5 s must not slip a frame because the clock reads 1.49999.
constexpr float kTimeSlack = 1e-4f;

// Splits on blanks; "double quotes" keep names with spaces together; '#' outside quotes ends the line.
bool Tokenize(std::string_view line, std::vector<std::string>& out, std::string& problem) {
    size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                problem = "unterminated quote";
                return false;
            }
            // A quoted token may be empty, and the closing quote ends it even without a blank
            // after it: "a"b gives the two tokens a and b.
            out.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            size_t end = i;
            // A quote inside a bare word is an ordinary character, so quoting works only at the
            // start of a token. A '#' does end the word: Space#jump gives the token Space and the
            // rest is a comment.
            while (end < line.size() && line[end] != ' ' && line[end] != '\t' && line[end] != '\r' &&
                   line[end] != '#')
                ++end;
            out.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return true;
}

// The whole text must be consumed, so 12abc fails although from_chars reads the 12. A value too
// large for int fails through ec.
bool ToInt(const std::string& text, int& out) {
    auto end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end;
}

// from_chars accepts inf and nan as valid floats, hence the extra finite test.
bool ToFloat(const std::string& text, float& out) {
    auto end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && std::isfinite(out);
}

}  // namespace

// True means the text was read, not that each line was good; the count in errors tells that.
bool InputScript::Load(const std::string& path) {
    std::string text;
    if (!Files::ReadAllText(path, text)) {
        Log::Error(Fmt::Format("Input script {0} could not be read; no input will be played", path));
        // Parsing empty text clears the events of an earlier script, so a failed load cannot leave
        // the old one playing.
        Parse("", path);
        return false;
    }
    Parse(text, path);
    return true;
}

void InputScript::Parse(std::string_view text, std::string_view source) {
    events.clear();
    errors = 0;
    int lineNumber = 0;
    size_t start = 0;
    // Line ends are found by hand. The last line needs no newline: with no '\n' left, end becomes
    // the text size and start moves one past it, which stops the loop.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;

        std::vector<std::string> tokens;
        std::string problem;
        Event e;
        e.line = lineNumber;
        bool ok = Tokenize(line, tokens, problem);
        // Blank and comment lines produce no event, but they have been counted, so line numbers in
        // messages match the file.
        if (ok && tokens.empty()) continue;
        if (ok) ok = ParseLine(tokens, e, problem);
        if (!ok) {
            ++errors;
            std::string shown(line);
            // Files with CRLF line ends leave a '\r' on the line, which would garble the log
            // output.
            if (!shown.empty() && shown.back() == '\r') shown.pop_back();
            Log::Error(Fmt::Format("Input script {0}:{1}: {2}; line skipped: {3}", source, lineNumber,
                                   problem, shown));
            continue;
        }
        // Events stay in file order, not sorted by time; those due in the same Apply are injected
        // in that order.
        events.push_back(std::move(e));
    }
    // Must follow the loop, because the done flags are sized to the final number of events.
    Rewind();
}

// On failure problem holds the reason and e may be half filled, so the caller must discard it. The
// lambdas below set problem themselves, which lets the branches simply return their result.
bool InputScript::ParseLine(const std::vector<std::string>& t, Event& e, std::string& problem) const {
    // The count covers the whole line, including the two timing tokens and the command: "frame 10
    // key Space down" has 5.
    auto need = [&](size_t count, const char* form) {
        if (t.size() == count) return true;
        problem = Fmt::Format("expected \"{0}\"", form);
        return false;
    };
    auto key = [&](const std::string& name) {
        if (auto k = KeyCodeFromName(name); k && *k != KeyCode::None) {
            e.key = *k;
            return true;
        }
        problem = "unknown key '" + name + "'";
        return false;
    };
    auto number = [&](const std::string& text, float& out) {
        if (ToFloat(text, out)) return true;
        problem = "'" + text + "' is not a number";
        return false;
    };
    auto count = [&](const std::string& text, int& out, int min, const char* what) {
        if (ToInt(text, out) && out >= min) return true;
        problem = Fmt::Format("{0} '{1}' must be a whole number of at least {2}", what, text, min);
        return false;
    };

    if (t.size() < 3) {
        problem = "expected \"frame N <command>\" or \"time SECONDS <command>\"";
        return false;
    }
    if (t[0] == "frame") {
        if (!count(t[1], e.frame, 0, "frame")) return false;
    } else if (t[0] == "time") {
        // Tells Apply to compare against the clock instead of the frame index.
        e.atTime = true;
        if (!number(t[1], e.time)) return false;
        if (e.time < 0.0f) {
            problem = "time must not be negative";
            return false;
        }
    } else {
        problem = "a line starts with \"frame N\" or \"time SECONDS\", not '" + t[0] + "'";
        return false;
    }

    const std::string& command = t[2];
    if (command == "key") {
        if (!need(5, "key NAME down|up") || !key(t[3])) return false;
        if (t[4] != "down" && t[4] != "up") {
            problem = "expected down or up, not '" + t[4] + "'";
            return false;
        }
        e.action = t[4] == "down" ? Action::KeyDown : Action::KeyUp;
        return true;
    }
    if (command == "tap" || command == "button") {
        // Four tokens leave out the duration, which then is one frame. "frame 10 tap Space 3" has
        // five, so number becomes 3.
        if (t.size() != 4 && !need(5, command == "tap" ? "tap KEY [FRAMES]" : "button NAME [FRAMES]"))
            return false;
        e.number = 1;
        if (t.size() == 5 && !count(t[4], e.number, 1, "frame count")) return false;
        if (command == "tap") {
            e.action = Action::KeyTap;
            return key(t[3]);
        }
        e.action = Action::ButtonHold;
        e.name = t[3];
        return true;
    }
    if (command == "axis") {
        if (!need(5, "axis NAME VALUE|clear")) return false;
        // The name is not checked against the input settings here; an unknown one is reported when
        // the event is injected.
        e.name = t[3];
        if (t[4] == "clear") {
            e.action = Action::AxisClear;
            return true;
        }
        e.action = Action::AxisSet;
        return number(t[4], e.value);
    }
    if (command == "mouse") {
        // Only three tokens are assured at this point, so t[3] may not exist. An empty word falls
        // through to the error at the end of the branch.
        const std::string what = t.size() > 3 ? t[3] : std::string();
        if (what == "delta" || what == "position") {
            if (!need(6, "mouse delta|position X Y")) return false;
            e.action = what == "delta" ? Action::MouseDelta : Action::MousePosition;
            return number(t[4], e.vector.x) && number(t[5], e.vector.y);
        }
        if (what == "scroll") {
            if (!need(5, "mouse scroll AMOUNT")) return false;
            e.action = Action::MouseScroll;
            // Scrolling is vertical only: the single amount goes into y and x keeps its default.
            return number(t[4], e.vector.y);
        }
        if (what == "button") {
            if (!need(6, "mouse button INDEX down|up")) return false;
            e.action = Action::MouseButton;
            if (!ToInt(t[4], e.number) || e.number < 0 || e.number >= kMouseButtonCount) {
                problem = Fmt::Format("mouse button '{0}' must be 0..{1}", t[4], kMouseButtonCount - 1);
                return false;
            }
            if (t[5] != "down" && t[5] != "up") {
                problem = "expected down or up, not '" + t[5] + "'";
                return false;
            }
            e.down = t[5] == "down";
            return true;
        }
        problem = "expected mouse delta, position, scroll or button";
        return false;
    }
    if (command == "joystick") {
        if (!need(6, "joystick NUMBER AXIS VALUE")) return false;
        e.action = Action::Joystick;
        // Joysticks are numbered from 1 but their axes from 0, as Input::InjectJoystickAxis
        // expects.
        if (!ToInt(t[3], e.number) || e.number < 1 || e.number > kJoystickCount) {
            problem = Fmt::Format("joystick '{0}' must be 1..{1}", t[3], kJoystickCount);
            return false;
        }
        if (!ToInt(t[4], e.number2) || e.number2 < 0 || e.number2 >= kJoystickAxisCount) {
            problem = Fmt::Format("joystick axis '{0}' must be 0..{1}", t[4], kJoystickAxisCount - 1);
            return false;
        }
        return number(t[5], e.value);
    }
    if (command == "touch") {
        if (!need(7, "touch FINGER began|moved|stationary|ended|canceled X Y")) return false;
        e.action = Action::Touch;
        if (!count(t[3], e.number, 0, "finger")) return false;
        const std::string& p = t[4];
        if (p == "began" || p == "begin")
            e.phase = TouchPhase::Began;
        else if (p == "moved" || p == "move")
            e.phase = TouchPhase::Moved;
        else if (p == "stationary")
            e.phase = TouchPhase::Stationary;
        else if (p == "ended" || p == "end")
            e.phase = TouchPhase::Ended;
        else if (p == "canceled" || p == "cancel")
            e.phase = TouchPhase::Canceled;
        else {
            problem = "unknown touch phase '" + p + "'";
            return false;
        }
        return number(t[5], e.vector.x) && number(t[6], e.vector.y);
    }
    problem = "unknown command '" + command + "'";
    return false;
}

// Makes all events pending again. Outstanding releases are forgotten, not injected.
void InputScript::Rewind() {
    done.assign(events.size(), false);
    releases.clear();
}

// A tap or hold still waiting for its release keeps the script unfinished even after the last
// event has fired. A script without events is finished at once.
bool InputScript::finished() const {
    if (!releases.empty()) return false;
    for (bool d : done)
        if (!d) return false;
    return true;
}

void InputScript::Apply(int frameIndex, float time) {
    // Releases first, so a press due in the same frame as a release presses again rather than
    // being swallowed by it.
    for (size_t i = 0; i < releases.size();) {
        // Erasing moves the next release into slot i, so the index advances only when an entry is
        // kept.
        if (releases[i].frame > frameIndex) {
            ++i;
            continue;
        }
        if (releases[i].action == Action::KeyTap)
            Input::InjectKey(releases[i].key, false);
        else
            Input::ClearAxisOverride(releases[i].name);
        releases.erase(releases.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = 0; i < events.size(); ++i) {
        if (done[i]) continue;
        const Event& e = events[i];
        // Both tests also accept events whose moment has passed, so a skipped frame index or a
        // long frame delays an event but does not lose it. With the slack, an event at 1.5 fires
        // when the clock reads 1.49995.
        bool due = e.atTime ? e.time <= time + kTimeSlack : e.frame <= frameIndex;
        if (!due) continue;
        done[i] = true;
        Inject(e, frameIndex);
    }
}

void InputScript::Inject(const Event& e, int frameIndex) {
    switch (e.action) {
        case Action::KeyDown:
            Input::InjectKey(e.key, true);
            break;
        case Action::KeyUp:
            Input::InjectKey(e.key, false);
            break;
        case Action::KeyTap:
            Input::InjectKey(e.key, true);
            // Counted from the frame the press really fired in, not from the scripted one, so a
            // late tap keeps its full length. A tap of 2 fired at frame 10 is released by Apply at
            // frame 12. Storing the press action lets Apply choose the matching way to undo it.
            releases.push_back({frameIndex + e.number, e.action, e.key, {}});
            break;
        case Action::ButtonHold:
            // A button is held by overriding its axis with 1 rather than by pressing a key. The
            // release clears the override, which hands the button back to its bound keys.
            Input::InjectAxis(e.name, 1.0f);
            releases.push_back({frameIndex + e.number, e.action, KeyCode::None, e.name});
            break;
        case Action::AxisSet:
            Input::InjectAxis(e.name, e.value);
            break;
        case Action::AxisClear:
            Input::ClearAxisOverride(e.name);
            break;
        case Action::MouseDelta:
            Input::InjectMouseDelta(e.vector);
            break;
        case Action::MousePosition:
            Input::InjectMousePosition(e.vector);
            break;
        case Action::MouseScroll:
            Input::InjectMouseScroll(e.vector);
            break;
        case Action::MouseButton:
            Input::InjectMouseButton(e.number, e.down);
            break;
        case Action::Joystick:
            Input::InjectJoystickAxis(e.number, e.number2, e.value);
            break;
        case Action::Touch:
            Input::InjectTouch(e.number, e.vector, e.phase);
            break;
    }
}

}  // namespace engine
