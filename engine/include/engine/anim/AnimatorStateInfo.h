#pragma once
#include <string>

namespace engine {

/// What a layer is playing, as read by callers and state behaviours.
struct AnimatorStateInfo {
    /// Hash of "Layer.State".
    int fullPathHash = 0;
    /// Same as fullPathHash (older name).
    int nameHash = 0;
    /// Hash of the state's own name.
    int shortNameHash = 0;
    int tagHash = 0;
    /// Time in the state over its length: 0..1 in the first pass, growing past 1 after.
    float normalizedTime = 0.0f;
    /// Seconds.
    float length = 0.0f;
    float speed = 1.0f;
    float speedMultiplier = 1.0f;
    bool loop = false;

    /// `name` is either the state's own name or "Layer.State".
    bool IsName(const std::string& name) const;
    bool IsTag(const std::string& tag) const;
};

}  // namespace engine
