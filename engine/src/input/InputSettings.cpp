/*
 * Turns JSON settings text into a list of InputAxis entries. Parse checks the document as a whole,
 * then walks the "axes" array with one EntryReader per entry, which reads typed fields and logs
 * problems with their position. Errors have three levels: a bad document fails the call, a bad
 * name, type or index skips that entry, and other bad fields keep their default. The caller's list
 * is replaced only when the call succeeds.
 */
#include "engine/input/InputSettings.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/resources/Files.h"

namespace engine {

namespace {

using nlohmann::json;

// Reads the optional fields of one entry into variables that already hold their defaults, so a
// missing or null field needs no action. It keeps a view of the source name and a reference to the
// JSON entry, and must not outlive either.
class EntryReader {
public:
    EntryReader(std::string_view source, size_t index, const json& entry)
        : source(source), index(index), entry(entry) {}

    // The label stays empty until the name is known, so early errors identify the entry by index
    // alone. Later ones read like: axis entry 2 ("Jump"), field 'dead': followed by the problem.
    void Error(std::string_view field, std::string_view problem) const {
        std::string where = field.empty() ? std::string() : ", field '" + std::string(field) + "'";
        Log::Error(Fmt::Format("Input settings {0}: axis entry {1}{2}{3}: {4}", source,
                               static_cast<long long>(index), label, where, problem));
    }
    void SetLabel(const std::string& name) { label = " (\"" + name + "\")"; }

    void Key(const char* field, KeyCode& out) const {
        auto it = entry.find(field);
        if (it == entry.end() || it->is_null()) return;
        if (!it->is_string()) return Error(field, "expected a key name");
        auto text = it->get<std::string>();
        // An empty string is an accepted way to leave a key unset, so it is not reported.
        if (text.empty()) return;
        if (auto key = KeyCodeFromName(text))
            out = *key;
        else
            Error(field, "unknown key name '" + text + "'; left unbound");
    }

    // Non-negative, finite; `below` bounds it from above when positive.
    void Number(const char* field, float& out, float below = 0.0f) const {
        auto it = entry.find(field);
        if (it == entry.end() || it->is_null()) return;
        // Integers pass as well as fractions. Returning before the assignment is what keeps the
        // default.
        if (!it->is_number()) return Error(field, "expected a number; using the default");
        auto value = it->get<double>();
        if (!std::isfinite(value) || value < 0.0 || (below > 0.0f && value >= below))
            return Error(field, "value " + Fmt::Float(value) + " is out of range; using the default");
        out = static_cast<float>(value);
    }

    void Flag(const char* field, bool& out) const {
        auto it = entry.find(field);
        if (it == entry.end() || it->is_null()) return;
        // The numbers 0 and 1 are not taken as booleans.
        if (!it->is_boolean()) return Error(field, "expected true or false; using the default");
        out = it->get<bool>();
    }

    // False when present but not an integer in [0, limit).
    bool Index(const char* field, int& out, int limit) const {
        // Stricter than the other readers: the caller drops the entry on false, since these values
        // later index arrays in InputState. A number written as 1.0 is refused too, because the
        // JSON library stores it as floating point.
        auto it = entry.find(field);
        if (it == entry.end() || it->is_null()) return true;
        if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() >= limit) {
            Error(field,
                  "expected a whole number from 0 to " + std::to_string(limit - 1) + "; entry skipped");
            return false;
        }
        out = static_cast<int>(it->get<long long>());
        return true;
    }

private:
    std::string_view source;
    size_t index;
    const json& entry;
    std::string label;
};

// Being listed only silences the unknown-field message. A new field must be added here and also be
// read in Parse.
constexpr const char* kKnownFields[] = {"name",
                                        "descriptiveName",
                                        "positiveButton",
                                        "negativeButton",
                                        "altPositiveButton",
                                        "altNegativeButton",
                                        "gravity",
                                        "sensitivity",
                                        "dead",
                                        "snap",
                                        "invert",
                                        "type",
                                        "axis",
                                        "joyNum"};

bool IsKnownField(const std::string& key) {
    for (const char* known : kKnownFields)
        if (key == known) return true;
    return false;
}

}  // namespace

// Returns true even if entries were skipped or the array is empty, in which case out ends up
// shorter or empty. On false, out is untouched.
bool InputSettings::Parse(std::string_view text, std::string_view source, std::vector<InputAxis>& out) {
    json doc;
    try {
        doc = json::parse(text);
    } catch (const json::parse_error& e) {
        Log::Error(Fmt::Format("Input settings {0}: not valid JSON ({1}); no axes loaded", source, e.what()));
        return false;
    }
    // The order matters: indexing by key throws on a document that is not an object, so that is
    // ruled out first.
    if (!doc.is_object() || !doc.contains("axes") || !doc["axes"].is_array()) {
        Log::Error(Fmt::Format(
            "Input settings {0}: expected an object with an \"axes\" array; no axes loaded", source));
        return false;
    }

    std::vector<InputAxis> axes;
    const json& list = doc["axes"];
    for (size_t i = 0; i < list.size(); ++i) {
        const json& entry = list[i];
        EntryReader reader(source, i, entry);
        if (!entry.is_object()) {
            reader.Error("", "expected an object; entry skipped");
            continue;
        }
        // The name comes first because it is the key that queries use, and because later messages
        // carry it as a label.
        auto name = entry.find("name");
        if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) {
            reader.Error("name", "missing or empty; entry skipped");
            continue;
        }
        InputAxis axis;
        axis.name = name->get<std::string>();
        reader.SetLabel(axis.name);

        // A missing type keeps the default. A type that is present but not a string, null
        // included, turns into empty text and is rejected below.
        if (auto type = entry.find("type"); type != entry.end()) {
            std::string t = type->is_string() ? type->get<std::string>() : std::string();
            if (t == "KeyOrMouseButton")
                axis.type = AxisType::KeyOrMouseButton;
            else if (t == "MouseMovement")
                axis.type = AxisType::MouseMovement;
            else if (t == "JoystickAxis")
                axis.type = AxisType::JoystickAxis;
            else {
                reader.Error("type",
                             "expected KeyOrMouseButton, MouseMovement or JoystickAxis; entry skipped");
                continue;
            }
        }
        // Reporting instead of failing makes a misspelt field visible while the rest of the entry
        // still works.
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!IsKnownField(it.key())) reader.Error(it.key(), "unknown field; ignored");

        reader.Key("positiveButton", axis.positiveButton);
        reader.Key("negativeButton", axis.negativeButton);
        reader.Key("altPositiveButton", axis.altPositiveButton);
        reader.Key("altNegativeButton", axis.altNegativeButton);
        reader.Number("gravity", axis.gravity);
        reader.Number("sensitivity", axis.sensitivity);
        // Must stay below 1, since InputState divides by 1 - dead when it rescales a joystick
        // axis.
        reader.Number("dead", axis.dead, 1.0f);
        reader.Flag("snap", axis.snap);
        reader.Flag("invert", axis.invert);
        // The valid range of the axis index depends on the type, so the type must have been read
        // by now.
        int axisLimit = axis.type == AxisType::MouseMovement ? kMouseAxisCount : kJoystickAxisCount;
        // joyNum runs from 0 to kJoystickCount inclusive, hence the + 1: 0 reads all joysticks and
        // 1 is the first one.
        if (!reader.Index("axis", axis.axis, axisLimit) ||
            !reader.Index("joyNum", axis.joyNum, kJoystickCount + 1))
            continue;
        // Entries sharing a name are all kept; InputState groups them into one axis.
        axes.push_back(std::move(axis));
    }
    out = std::move(axes);
    return true;
}

std::string InputSettings::DefaultPath() {
    return Files::Combine(Files::Combine(Files::DataPath(), "resources"), "InputSettings.json");
}

}  // namespace engine
