/*
 * Turns JSON from animation assets into call arguments and event lists. Bad entries are reported
 * to the caller's Reader and reading goes on, so one pass can name several problems.
 */
#include "anim/AnimJson.h"

namespace engine::anim_json {

bool ReadArgument(const nlohmann::json& j, Value& out) {
    // The order of the tests matters: is_number is also true for integers, so the integer test
    // comes first, or 3 would arrive as the float 3.0.
    if (j.is_null())
        out = Value();
    else if (j.is_boolean())
        out = Value(j.get<bool>());
    else if (j.is_number_integer())
        out = Value(j.get<int>());
    else if (j.is_number())
        out = Value(j.get<float>());
    else if (j.is_string())
        out = Value(j.get<std::string>());
    else
        return false;
    return true;
}

void ReadEvents(const nlohmann::json& j, std::vector<AnimationEvent>& out, asset_json::Reader& r,
                const std::string& key) {
    if (!j.is_array()) {
        r.Problem(key, "expected an array of events");
        return;
    }
    for (size_t i = 0; i < j.size(); ++i) {
        std::string at = key + "[" + std::to_string(i) + "]";
        const auto& e = j[i];
        if (!e.is_object() || !e.contains("function") || !e["function"].is_string() ||
            e["function"].get<std::string>().empty()) {
            r.Problem(at, "expected {\"time\", \"function\", \"argument\"} with a function name");
            continue;
        }
        AnimationEvent ev;
        ev.functionName = e["function"].get<std::string>();
        // A missing time keeps the event's default. A time of the wrong type is reported, yet the
        // event is still appended.
        if (e.contains("time")) {
            if (e["time"].is_number())
                ev.time = e["time"].get<float>();
            else
                r.Problem(at + ".time", "expected a number");
        }
        if (e.contains("argument") && !ReadArgument(e["argument"], ev.argument))
            r.Problem(at + ".argument", "expected a number, string or bool");
        out.push_back(std::move(ev));
    }
}

}  // namespace engine::anim_json
