/*
 * Stores a piecewise linear curve as keys sorted by time, evaluates it and converts it to and from
 * JSON. SetKeys and AddKey both keep the order, on which the binary searches in Evaluate and
 * AddKey depend.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) { SetKeys(std::vector<Keyframe>(keys)); }

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve{{timeStart, value}, {timeEnd, value}};
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve{{timeStart, valueStart}, {timeEnd, valueEnd}};
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // A stable sort keeps keys of equal time in the given order. Two such keys inside a curve make
    // a step: the value runs towards the first and, from that time on, starts at the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    keyframes = std::move(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (keyframes.empty()) return 0.0f;
    // Times outside the keys hold the end values. These two returns also guarantee that the search
    // below finds a key with another one before it.
    if (time <= keyframes.front().time) return keyframes.front().value;
    if (time >= keyframes.back().time) return keyframes.back().value;
    auto hi = std::upper_bound(keyframes.begin(), keyframes.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    if (span <= 0.0f) return hi->value;
    // With keys (0, 0) and (2, 10), time 0.5 is a quarter of the span and gives 2.5.
    return lo->value + (hi->value - lo->value) * ((time - lo->time) / span);
}

// A key at exactly the same time gets the new value instead of a duplicate. The returned index
// holds only until keys are added or removed before it.
int AnimationCurve::AddKey(float time, float value) {
    auto it = std::lower_bound(keyframes.begin(), keyframes.end(), time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keyframes.end() && it->time == time) {
        it->value = value;
    } else {
        it = keyframes.insert(it, Keyframe{time, value});
    }
    return static_cast<int>(it - keyframes.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) keyframes.erase(keyframes.begin() + index);
}

void to_json(nlohmann::json& j, const AnimationCurve& c) {
    j = nlohmann::json::array();
    for (auto& k : c.keys()) j.push_back({k.time, k.value});
}

void from_json(const nlohmann::json& j, AnimationCurve& c) {
    if (!j.is_array()) throw std::invalid_argument("expected a curve as [[time, value], ...]");
    // Collected in a local list, so the curve keeps its old keys if a later entry throws.
    std::vector<Keyframe> keys;
    for (auto& k : j) {
        if (k.is_array() && k.size() == 2 && k[0].is_number() && k[1].is_number()) {
            keys.push_back({k[0].get<float>(), k[1].get<float>()});
        } else if (k.is_object() && k.contains("time") && k.contains("value") && k["time"].is_number() &&
                   k["value"].is_number()) {
            keys.push_back({k["time"].get<float>(), k["value"].get<float>()});
        } else {
            throw std::invalid_argument("a key must be [time, value] or {\"time\", \"value\"}, not " +
                                        k.dump());
        }
    }
    c.SetKeys(std::move(keys));
}

}  // namespace engine
