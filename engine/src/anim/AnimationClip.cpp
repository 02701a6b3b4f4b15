/*
 * Creates animation clips in code or from JSON under "animations", and edits their curves and
 * events. FromJson first gathers every value and problem, and creates the clip only after Report
 * has accepted them, so a rejected asset leaves no half-filled clip behind. LoadAnimationClip is
 * the loader that RegisterAnimationTypes hands to AssetStore.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "anim/AnimJson.h"
#include "engine/core/Log.h"
#include "engine/render/AssetStore.h"
#include "render/AssetReader.h"

namespace engine {

AnimationClip* AnimationClip::Create(const std::string& name) {
    auto* c = AssetStore::Create<AnimationClip>();
    c->name = name;
    return c;
}

AnimationClip* AnimationClip::Load(const std::string& name) { return AssetStore::Load<AnimationClip>(name); }

// The longest of the explicit length, the curve ends and the event times: 1, 1.5 and 2 give 2. An
// explicit length can therefore extend a clip but not trim it.
float AnimationClip::length() const {
    float len = explicitLength;
    for (auto& c : curves) len = std::max(len, c.curve.EndTime());
    for (auto& e : events) len = std::max(len, e.time);
    return len;
}

// Path and property together identify a curve, so setting the same pair again replaces the curve.
void AnimationClip::SetCurve(const std::string& path, const std::string& property,
                             const AnimationCurve& curve) {
    for (auto& c : curves)
        if (c.path == path && c.property == property) {
            c.curve = curve;
            return;
        }
    curves.push_back({path, property, curve});
}

void AnimationClip::AddEvent(const AnimationEvent& e) {
    // Keeps events sorted by time. Searching for the upper bound places a new event after those of
    // equal time, so ties stay in the order they were added.
    auto at = std::upper_bound(events.begin(), events.end(), e.time,
                               [](float t, const AnimationEvent& x) { return t < x.time; });
    events.insert(at, e);
}

AnimationClip* AnimationClip::FromJson(const nlohmann::json& j, const std::string& name,
                                       const std::string& context) {
    if (!j.is_object()) {
        Log::Error(context + ": a clip must be a JSON object");
        return nullptr;
    }
    asset_json::Reader r(j, context);
    // Zero leaves the length to be derived from the curves and events.
    float length = 0.0f;
    r.Number("length", length);
    float frameRate = 60.0f;
    r.Number("frameRate", frameRate);
    std::string wrap;
    r.String("wrapMode", wrap);
    WrapMode mode = WrapMode::Default;
    if (!wrap.empty()) {
        if (auto m = EnumFromName<WrapMode>(wrap))
            mode = *m;
        else
            r.Problem("wrapMode",
                      "unknown wrap mode \"" + wrap + "\" (Default, Once, Loop, PingPong, ClampForever)");
    }
    std::vector<ClipCurve> curves;
    if (r.Has("curves")) {
        const auto& list = j["curves"];
        if (!list.is_array())
            r.Problem("curves", "expected an array");
        else
            for (size_t i = 0; i < list.size(); ++i) {
                std::string at = "curves[" + std::to_string(i) + "]";
                const auto& c = list[i];
                // Only the presence of the keys is tested here; their shape is checked by
                // from_json below.
                if (!c.is_object() || !c.contains("property") || !c["property"].is_string() ||
                    !c.contains("keys")) {
                    r.Problem(at, "expected {\"path\", \"property\", \"keys\"}");
                    continue;
                }
                ClipCurve cc;
                cc.property = c["property"].get<std::string>();
                if (c.contains("path")) {
                    if (c["path"].is_string())
                        cc.path = c["path"].get<std::string>();
                    else
                        r.Problem(at + ".path", "expected a string");
                }
                // from_json throws on bad keys. Catching it per curve turns it into a reported
                // problem and lets the remaining curves be checked too.
                try {
                    from_json(c["keys"], cc.curve);
                } catch (const std::exception& e) {
                    r.Problem(at + ".keys", e.what());
                    continue;
                }
                curves.push_back(std::move(cc));
            }
    }
    std::vector<AnimationEvent> events;
    if (r.Has("events")) anim_json::ReadEvents(j["events"], events, r, "events");
    if (!asset_json::Report(r, "Animation clip " + name)) return nullptr;
    AnimationClip* clip = Create(name);
    clip->SetLength(length);
    clip->frameRate = frameRate;
    clip->wrapMode = mode;
    clip->curves = std::move(curves);
    // Added one by one so that events listed out of order in the asset end up sorted.
    for (auto& e : events) clip->AddEvent(e);
    return clip;
}

namespace detail {
Object* LoadAnimationClip(const std::string& name) {
    nlohmann::json j;
    if (!asset_json::ReadResource("animations", name, j)) return nullptr;
    return AnimationClip::FromJson(j, name, "animations/" + name);
}
}  // namespace detail

}  // namespace engine
