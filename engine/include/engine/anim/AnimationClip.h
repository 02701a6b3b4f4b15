#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/Value.h"
#include "engine/scene/Object.h"

namespace engine {

/// What a clip does past its end. Default defers to the Animation component's own mode.
enum class WrapMode { Default = 0, Once = 1, Clamp = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::WrapMode, {0, "Default"}, {1, "Once"}, {1, "Clamp"}, {2, "Loop"}, {4, "PingPong"},
                   {8, "ClampForever"})

namespace engine {

/// A call by name at a point of a clip or animator state: every component of the animated
/// object that has a method of that name gets it, with the argument when there is one.
struct AnimationEvent {
    /// Seconds into a clip; normalised (0..1) in an animator state.
    float time = 0.0f;
    std::string functionName;
    Value argument;
};

/// One animated property: `path` names the object below the animated one ("" = itself,
/// "Child/Sub"), `property` what to drive:
///   localPosition.x|y|z, localEulerAngles.x|y|z, localScale.x|y|z  (the transform)
///   GameObject.active                                              (on when above 0.5)
///   Type.enabled                                                   (a behaviour of that type)
///   Type.field, Type.field.x|y|z|w|r|g|b|a                          (a registered float, int or
///                                                                   bool field, or one part of a
///                                                                   vector or colour field)
struct ClipCurve {
    std::string path;
    std::string property;
    AnimationCurve curve;
};

/// Keyframed values over time, with events.
class AnimationClip : public Object {
    VANTREL_TYPE(AnimationClip, Object)

    std::string name;
    float frameRate = 60.0f;
    WrapMode wrapMode = WrapMode::Default;
    std::vector<ClipCurve> curves;
    /// Sorted by time.
    std::vector<AnimationEvent> events;

    const std::string& GetName() const override { return name; }

    /// A clip in the current asset store.
    static AnimationClip* Create(const std::string& name);
    /// resources/animations/<name>.json (format in docs/animation.md).
    static AnimationClip* Load(const std::string& name);
    /// Reads a clip from its JSON form; problems are logged against `context`, nullptr on failure.
    static AnimationClip* FromJson(const nlohmann::json& j, const std::string& name,
                                   const std::string& context);

    /// The longest of the set length, the last key and the last event.
    float length() const;
    /// A length for clips that have no keys (timing-only clips).
    void SetLength(float seconds) { explicitLength = seconds; }
    /// Adds or replaces the curve for (path, property).
    void SetCurve(const std::string& path, const std::string& property, const AnimationCurve& curve);
    void AddEvent(const AnimationEvent& e);
    void ClearCurves() { curves.clear(); }
    bool empty() const { return curves.empty(); }

private:
    float explicitLength = 0.0f;
};

}  // namespace engine
