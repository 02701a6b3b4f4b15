#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {
class GameObject;
}

namespace engine::anim_detail {

enum class BindKind { None, LocalPosition, LocalEuler, LocalScale, Active, Enabled, Field };

/// Where one clip curve writes, found once and kept while its target lives.
struct Binding {
    bool tried = false;
    bool failed = false;
    Ref<Object> target;
    BindKind kind = BindKind::None;
    int index = -1;  // part of a vector or colour; -1 for a plain value
    const FieldInfo* field = nullptr;
};

/// Finds the target of `curve` below `root`. A curve that cannot bind logs one error and stays
/// unbound (an object that later disappears is looked up again).
bool Resolve(Binding& b, GameObject& root, const ClipCurve& curve, const std::string& clipName);

/// Values gathered for one frame (or one layer), weighted, then written in one go.
class PoseAccumulator {
public:
    void Add(const Binding& b, float value, float weight);
    /// Writes the weighted averages, blended over the current values by `blend` (0..1), and
    /// empties the accumulator.
    void Apply(float blend);
    bool empty() const { return entries.empty(); }

private:
    struct Entry {
        Ref<Object> target;
        BindKind kind;
        const FieldInfo* field;
        float value[4] = {0, 0, 0, 0};
        float weight[4] = {0, 0, 0, 0};
    };
    std::vector<Entry> entries;
};

/// Samples every curve of `clip` at `time` into `pose` with `weight`.
void SampleClip(const AnimationClip& clip, float time, float weight, GameObject& root,
                std::vector<Binding>& cache, PoseAccumulator& pose);

/// Calls the event on every component of `target` that has the method; logs when none does.
void SendEvent(GameObject& target, const AnimationEvent& e, const std::string& where);

/// Calls fire(event) for each event passed moving from `from` to `to` (either direction) on an
/// unwrapped timeline; when `looping` the events repeat every `period`. `includeFrom` also counts
/// an event exactly at `from` (the first step after a start).
template <typename F>
void ForEachPassedEvent(const std::vector<AnimationEvent>& events, float from, float to, float period,
                        bool looping, bool includeFrom, F&& fire) {
    if (events.empty() || from == to) {
        if (includeFrom && from == to)
            for (auto& e : events)
                if (e.time == from) fire(e);
        return;
    }
    bool forward = to > from;
    auto passed = [&](float t) {
        if (forward) return (t > from || (includeFrom && t == from)) && t <= to;
        return (t < from || (includeFrom && t == from)) && t >= to;
    };
    if (!looping || !(period > 0.0f)) {
        for (auto& e : events)
            if (passed(e.time)) fire(e);
        return;
    }
    // Bounded so a tiny period and a long step cannot stall the frame.
    long first = static_cast<long>(std::floor((forward ? from : to) / period));
    long last = static_cast<long>(std::floor((forward ? to : from) / period));
    if (last - first > 64) first = last - 64;
    if (forward) {
        for (long k = first; k <= last; ++k)
            for (auto& e : events)
                if (passed(static_cast<float>(k) * period + e.time)) fire(e);
    } else {
        for (long k = last; k >= first; --k)
            for (auto it = events.rbegin(); it != events.rend(); ++it)
                if (passed(static_cast<float>(k) * period + it->time)) fire(*it);
    }
}

}  // namespace engine::anim_detail
