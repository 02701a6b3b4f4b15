#pragma once
#include <string>

#include "engine/scene/Object.h"

namespace engine {

/// A video asset. Headless only its length matters.
class VideoClip : public Object {
    VANTREL_TYPE(VideoClip, Object)

    std::string name;

    const std::string& GetName() const override { return name; }
    /// Seconds.
    double length() const { return seconds; }

    /// Made in the current asset store; a length that is not a positive number is logged and
    /// becomes 0 (the clip ends as soon as it plays).
    static VideoClip* Create(const std::string& name, double lengthSeconds);
    /// resources/video/<name>.json: {"length": seconds}. Missing or broken: nullptr, logged.
    static VideoClip* Load(const std::string& name);

private:
    double seconds = 0.0;
};

}  // namespace engine
