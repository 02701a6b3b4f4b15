/*
 * Converts the main and emission modules of a particle system to and from JSON. Small helpers
 * parse one value each and throw ReadError with the setting's key; the two Read methods catch
 * that, put the text in error and return false. Each Read works on a copy of the current module
 * and assigns it only at the end, so failed input changes nothing. Write emits forms that the
 * helpers accept, with setting names that must match the ones listed in Read.
 */
#include <stdexcept>

#include "engine/particles/ParticleSystem.h"

namespace engine {

namespace {
using Json = nlohmann::json;

// Stays inside this codec: the Read methods turn it into their error string, so callers get a
// return value, not an exception.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The key serves only the error message, which lets nested values report a path such as
// bursts[2].time.
float Number(const Json& j, const std::string& key) {
    if (!j.is_number()) throw ReadError(key + ": expected a number");
    return j.get<float>();
}

// Accepts 3 or {"constant": 3} as a constant, and [1, 3] or {"min": 1, "max": 3} as a range. The
// contains checks must come before the lookups, because operator[] on a const object requires the
// key to exist.
ParticleSystem::MinMaxCurve Curve(const Json& j, const std::string& key) {
    if (j.is_number()) return ParticleSystem::MinMaxCurve(j.get<float>());
    if (j.is_array() && j.size() == 2)
        return ParticleSystem::MinMaxCurve(Number(j[0], key), Number(j[1], key));
    if (j.is_object() && j.contains("min") && j.contains("max"))
        return ParticleSystem::MinMaxCurve(Number(j["min"], key), Number(j["max"], key));
    if (j.is_object() && j.contains("constant"))
        return ParticleSystem::MinMaxCurve(Number(j["constant"], key));
    throw ReadError(key + ": expected a number, [min, max] or {\"min\", \"max\"}");
}

// Writes the shortest form Curve can read back: a bare number for a constant, a two-element array
// for a range.
Json CurveJson(const ParticleSystem::MinMaxCurve& c) {
    if (c.mode == ParticleSystemCurveMode::Constant) return c.constant;
    return Json::array({c.constantMin, c.constantMax});
}

Color ColorValue(const Json& j, const std::string& key) {
    static const char* const keys[] = {"r", "g", "b", "a"};
    float v[4];
    if (!detail::ReadFloats(j, v, 4, keys)) throw ReadError(key + ": expected a colour [r, g, b, a]");
    return FieldCodec<Color>::FromArray(v);
}

Json ColorJson(const Color& c) {
    Json j;
    FieldCodec<Color>::Write(j, c);
    return j;
}

// Only an object holding both min and max becomes a two-colour gradient. Any other shape is passed
// whole to ColorValue, which reads it as one colour or throws.
ParticleSystem::MinMaxGradient Gradient(const Json& j, const std::string& key) {
    if (j.is_object() && j.contains("min") && j.contains("max"))
        return ParticleSystem::MinMaxGradient(ColorValue(j["min"], key), ColorValue(j["max"], key));
    return ParticleSystem::MinMaxGradient(ColorValue(j, key));
}

// Takes a number or a name. Write stores names, which stay readable and do not depend on the
// numeric order of the enum.
template <typename E>
E Enum(const Json& j, const std::string& key) {
    if (j.is_number_integer()) return static_cast<E>(j.get<int>());
    if (j.is_string())
        if (auto v = EnumFromName<E>(j.get<std::string>())) return *v;
    throw ReadError(key + ": unknown value " + j.dump());
}

bool Bool(const Json& j, const std::string& key) {
    if (!j.is_boolean()) throw ReadError(key + ": expected true or false");
    return j.get<bool>();
}

// Turns a misspelt setting into an error instead of ignoring it. An empty object passes, which
// leaves the module as it was.
void CheckKeys(const Json& j, std::initializer_list<const char*> known, const char* what) {
    if (!j.is_object()) throw ReadError(std::string("expected the ") + what + " as an object");
    for (auto& [k, v] : j.items()) {
        bool ok = false;
        for (const char* n : known) ok = ok || k == n;
        if (!ok) throw ReadError("unknown " + std::string(what) + " setting \"" + k + "\"");
    }
}
}  // namespace

bool FieldCodec<ParticleSystem::MainModule>::Read(const Json& j, ParticleSystem::MainModule& out,
                                                  LoadContext&, std::string& error) {
    try {
        // A new setting needs an entry in this list, a branch below and a line in Write. Without
        // the list entry it is rejected; with the entry but no branch it is silently skipped.
        CheckKeys(j,
                  {"duration", "loop", "prewarm", "startDelay", "startLifetime", "startSpeed", "startSize",
                   "startRotation", "startColor", "simulationSpeed", "useUnscaledTime", "playOnAwake",
                   "maxParticles", "gravityModifier", "simulationSpace", "stopAction"},
                  "main module");
        // Starting from the current values makes partial input work: {"loop": false} changes loop
        // and keeps the rest.
        ParticleSystem::MainModule m = out;
        for (auto& [k, v] : j.items()) {
            if (k == "duration")
                m.duration = Number(v, k);
            else if (k == "loop")
                m.loop = Bool(v, k);
            else if (k == "prewarm")
                m.prewarm = Bool(v, k);
            else if (k == "startDelay")
                m.startDelay = Curve(v, k);
            else if (k == "startLifetime")
                m.startLifetime = Curve(v, k);
            else if (k == "startSpeed")
                m.startSpeed = Curve(v, k);
            else if (k == "startSize")
                m.startSize = Curve(v, k);
            else if (k == "startRotation")
                m.startRotation = Curve(v, k);
            else if (k == "startColor")
                m.startColor = Gradient(v, k);
            else if (k == "simulationSpeed")
                m.simulationSpeed = Number(v, k);
            else if (k == "useUnscaledTime")
                m.useUnscaledTime = Bool(v, k);
            else if (k == "playOnAwake")
                m.playOnAwake = Bool(v, k);
            else if (k == "maxParticles") {
                // Zero is a valid count, but 10.0 is refused because the JSON library parses it as
                // a floating-point number.
                if (!v.is_number_integer() || v.get<long long>() < 0)
                    throw ReadError(k + ": expected a count");
                m.maxParticles = v.get<int>();
            } else if (k == "gravityModifier")
                m.gravityModifier = Curve(v, k);
            else if (k == "simulationSpace")
                m.simulationSpace = Enum<ParticleSystemSimulationSpace>(v, k);
            else if (k == "stopAction")
                m.stopAction = Enum<ParticleSystemStopAction>(v, k);
        }
        // Reached only when all settings were read, so an error halfway through cannot leave a mix
        // of old and new values.
        out = m;
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void FieldCodec<ParticleSystem::MainModule>::Write(Json& j, const ParticleSystem::MainModule& m) {
    // Discards whatever j held before, so no stale keys remain for Read to reject.
    j = Json::object();
    j["duration"] = m.duration;
    j["loop"] = m.loop;
    j["prewarm"] = m.prewarm;
    j["startDelay"] = CurveJson(m.startDelay);
    j["startLifetime"] = CurveJson(m.startLifetime);
    j["startSpeed"] = CurveJson(m.startSpeed);
    j["startSize"] = CurveJson(m.startSize);
    j["startRotation"] = CurveJson(m.startRotation);
    // The shape of the value carries the mode: one colour for Color, otherwise an object with min
    // and max, which is what Gradient tests for.
    if (m.startColor.mode == ParticleSystemGradientMode::Color)
        j["startColor"] = ColorJson(m.startColor.color);
    else
        j["startColor"] = {{"min", ColorJson(m.startColor.colorMin)},
                           {"max", ColorJson(m.startColor.colorMax)}};
    j["simulationSpeed"] = m.simulationSpeed;
    j["useUnscaledTime"] = m.useUnscaledTime;
    j["playOnAwake"] = m.playOnAwake;
    j["maxParticles"] = m.maxParticles;
    j["gravityModifier"] = CurveJson(m.gravityModifier);
    j["simulationSpace"] = std::string(EnumToName(m.simulationSpace));
    j["stopAction"] = std::string(EnumToName(m.stopAction));
}

bool FieldCodec<ParticleSystem::EmissionModule>::Read(const Json& j, ParticleSystem::EmissionModule& out,
                                                      LoadContext&, std::string& error) {
    try {
        CheckKeys(j, {"enabled", "rateOverTime", "bursts"}, "emission module");
        ParticleSystem::EmissionModule m = out;
        // Absent settings keep their current value, as in the main module.
        if (j.contains("enabled")) m.enabled = Bool(j["enabled"], "enabled");
        if (j.contains("rateOverTime")) m.rateOverTime = Curve(j["rateOverTime"], "rateOverTime");
        if (j.contains("bursts")) {
            const Json& list = j["bursts"];
            if (!list.is_array()) throw ReadError("bursts: expected an array");
            // A given list replaces the old one as a whole instead of merging by index, so an
            // empty array removes all bursts while a missing key keeps them.
            m.bursts.clear();
            for (size_t i = 0; i < list.size(); ++i) {
                // Puts the position into messages, so a bad time in the third burst is reported as
                // bursts[2].time.
                std::string key = "bursts[" + std::to_string(i) + "]";
                CheckKeys(list[i], {"time", "count", "cycleCount", "repeatInterval"}, "burst");
                // Each entry starts from the defaults of Burst, so omitted fields never inherit
                // from the burst before it or from the replaced list.
                ParticleSystem::Burst b;
                if (list[i].contains("time")) b.time = Number(list[i]["time"], key + ".time");
                if (list[i].contains("count")) b.count = Curve(list[i]["count"], key + ".count");
                if (list[i].contains("cycleCount"))
                    b.cycleCount = static_cast<int>(Number(list[i]["cycleCount"], key));
                if (list[i].contains("repeatInterval"))
                    b.repeatInterval = Number(list[i]["repeatInterval"], key);
                m.bursts.push_back(b);
            }
        }
        out = m;
        return true;
    } catch (const std::exception& e) {
        error = e.what();
        return false;
    }
}

void FieldCodec<ParticleSystem::EmissionModule>::Write(Json& j, const ParticleSystem::EmissionModule& m) {
    j = Json::object();
    j["enabled"] = m.enabled;
    j["rateOverTime"] = CurveJson(m.rateOverTime);
    // Created even when there are no bursts, so reading the result back clears the list instead of
    // leaving existing bursts in place.
    j["bursts"] = Json::array();
    for (auto& b : m.bursts)
        j["bursts"].push_back({{"time", b.time},
                               {"count", CurveJson(b.count)},
                               {"cycleCount", b.cycleCount},
                               {"repeatInterval", b.repeatInterval}});
}

}  // namespace engine
