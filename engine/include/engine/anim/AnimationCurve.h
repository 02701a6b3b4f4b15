#pragma once
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
};

/// Keyframes joined by straight lines; before the first and after the last key the curve holds
/// the end values. Keys are kept sorted by time.
class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);

    /// 0 for a curve without keys.
    float Evaluate(float time) const;
    /// Inserts in time order; a key at an existing time replaces it. Returns its index.
    int AddKey(float time, float value);
    void RemoveKey(int index);
    int length() const { return static_cast<int>(keyframes.size()); }
    const std::vector<Keyframe>& keys() const { return keyframes; }
    void SetKeys(std::vector<Keyframe> keys);
    /// Time of the last key (0 without keys).
    float EndTime() const { return keyframes.empty() ? 0.0f : keyframes.back().time; }

private:
    std::vector<Keyframe> keyframes;
};

/// JSON form: [[time, value], ...] or [{"time": t, "value": v}, ...].
void to_json(nlohmann::json& j, const AnimationCurve& c);
void from_json(const nlohmann::json& j, AnimationCurve& c);

}  // namespace engine
