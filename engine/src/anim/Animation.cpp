/*
 * Plays clips on a GameObject through named states, each with its own time, speed, weight and
 * layer. Play, CrossFade, Blend and Stop change those states without posing the object; Tick,
 * called by AnimationSystem, then moves weights and times, fires the events that were passed and
 * has ApplyPose write the blend. EnsureStates builds the states once from the clip list, on first
 * need. A removed state waits in retired until the next Tick, so a pointer to it stays valid until
 * then.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <set>

#include "anim/PropertyBinding.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"

namespace engine {

AnimationState::AnimationState(std::string stateName, AnimationClip* c)
    : name(std::move(stateName)), clipRef(c) {
    // Copied once, so a later change to the clip's wrap mode does not reach a state that already
    // exists.
    if (c) wrapMode = c->wrapMode;
}
AnimationState::~AnimationState() = default;

float AnimationState::length() const {
    AnimationClip* c = clipRef.Alive();
    return c ? c->length() : 0.0f;
}

// The result is not wrapped: a time of 3 in a clip of length 2 gives 1.5. A missing or zero-length
// clip gives 0.
float AnimationState::normalizedTime() const {
    float len = length();
    return len > 0.0f ? time / len : 0.0f;
}

void AnimationState::SetNormalizedTime(float t) {
    time = t * length();
    // Tells the next Tick that the time was set, not played to; Tick passes the flag on to the
    // event search and clears it.
    fresh = true;
}

float AnimationState::normalizedSpeed() const {
    float len = length();
    return len > 0.0f ? speed / len : 0.0f;
}

// Scales by the clip length: 0.5 on a 4 second clip stores a speed of 2, which plays it through in
// 2 seconds.
void AnimationState::SetNormalizedSpeed(float s) { speed = s * length(); }

Animation::Animation() = default;
Animation::~Animation() = default;

void Animation::Describe(TypeBuilder<Animation>& t) {
    t.Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode)
        .Field("animatePhysics", &Animation::animatePhysics);
}

// Runs its body once per component. Later edits to clips or clip create no states by themselves;
// AddClip is the way to add one afterwards.
void Animation::EnsureStates() const {
    if (built) return;
    built = true;
    auto add = [&](AnimationClip* c) {
        if (!c) return;
        // Names are unique among states and the first clip with a name wins. The default clip is
        // added last, so a clip of the same name in the list takes precedence over it.
        for (auto& s : states)
            if (s->name == c->name) return;
        states.push_back(std::make_unique<AnimationState>(c->name, c));
    };
    for (auto& c : clips) add(c.Alive());
    add(clip.Alive());
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::States() const {
    EnsureStates();
    return states;
}

void Animation::Awake() { EnsureStates(); }

void Animation::OnEnable() {
    AnimationSystem::Current().Add(this);
    if (playAutomatically && clip) Play();
}

void Animation::OnDisable() { AnimationSystem::Current().Remove(this); }

AnimationState* Animation::GetState(const std::string& name) const {
    EnsureStates();
    for (auto& s : states)
        if (s->name == name) return s.get();
    return nullptr;
}

AnimationState* Animation::FindOrLog(const std::string& name, const char* what) const {
    AnimationState* s = GetState(name);
    if (!s)
        Log::Error("Animation." + std::string(what) + ": the animation state \"" + name +
                       "\" could not be found on " + gameObject()->name,
                   this);
    return s;
}

AnimationClip* Animation::GetClip(const std::string& name) const {
    AnimationState* s = GetState(name);
    return s ? s->clip() : nullptr;
}

void Animation::AddClip(AnimationClip* c, const std::string& newName) {
    if (!c) {
        Log::Error("Animation.AddClip was given no clip on " + gameObject()->name, this);
        return;
    }
    EnsureStates();
    std::string name = newName.empty() ? c->name : newName;
    if (AnimationState* s = GetState(name)) {
        s->clipRef = Ref<AnimationClip>(c);
        // The bindings were resolved for the old clip, so they cannot be kept. Time, weight and
        // wrap mode of the state carry over to the new one.
        s->bindings.clear();
        return;
    }
    states.push_back(std::make_unique<AnimationState>(name, c));
    // Clones copy the clip list, so a clip added under its own name is kept there too.
    if (name == c->name &&
        std::none_of(clips.begin(), clips.end(), [&](const Ref<AnimationClip>& r) { return r.get() == c; }))
        clips.emplace_back(c);
}

void Animation::RemoveClip(const std::string& name) {
    EnsureStates();
    auto it = std::find_if(states.begin(), states.end(), [&](auto& s) { return s->name == name; });
    if (it == states.end()) return;
    // Moved instead of destroyed, because an event handler can call this while Tick still holds a
    // pointer to the state.
    retired.push_back(std::move(*it));
    states.erase(it);
}

// The state's own mode comes first, then the component's, then Once, so callers never get Default
// back.
WrapMode Animation::EffectiveMode(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

// Maps the ever-growing state time into the clip without changing it. With length 2 and time 2.5,
// Loop samples at 0.5, PingPong at 1.5 and the other modes at 2.
float Animation::SampleTime(const AnimationState& s) const {
    float len = s.length();
    if (!(len > 0.0f)) return 0.0f;
    switch (EffectiveMode(s)) {
        case WrapMode::Loop:
            return Mathf::Repeat(s.time, len);
        case WrapMode::PingPong:
            return Mathf::PingPong(s.time, len);
        default:
            return Mathf::Clamp(s.time, 0.0f, len);
    }
}

void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.time = 0.0f;
    s.weight = 0.0f;
    s.targetWeight = 0.0f;
    s.fadeRate = 0.0f;
    s.stopWhenFaded = false;
    s.fresh = true;
}

bool Animation::Play(PlayMode mode) {
    AnimationClip* c = clip.Alive();
    if (!c) {
        Log::Error("Animation.Play: no default clip on " + gameObject()->name, this);
        return false;
    }
    EnsureStates();
    // A state that already bears the clip's name is used as it is, even if it holds another clip.
    if (!GetState(c->name)) AddClip(c);
    return Play(c->name, mode);
}

// Gives the target full weight at once but leaves its time alone, so a state that is already
// running goes on from where it is. Unless the mode is StopAll, only states on the target's layer
// are stopped.
bool Animation::Play(const std::string& name, PlayMode mode) {
    AnimationState* target = FindOrLog(name, "Play");
    if (!target) return false;
    for (auto& s : states)
        if (s.get() != target && (mode == PlayMode::StopAll || s->layer == target->layer)) StopState(*s);
    target->enabled = true;
    target->weight = 1.0f;
    target->targetWeight = 1.0f;
    target->fadeRate = 0.0f;
    target->stopWhenFaded = false;
    return true;
}

void Animation::CrossFade(const std::string& name, float fadeLength, PlayMode mode) {
    // Written as a negated test so that NaN, like zero and negative lengths, takes the immediate
    // path and never reaches the divisions below.
    if (!(fadeLength > 0.0f)) {
        Play(name, mode);
        return;
    }
    AnimationState* target = FindOrLog(name, "CrossFade");
    if (!target) return;
    for (auto& s : states) {
        if (s.get() == target || !s->enabled) continue;
        if (mode != PlayMode::StopAll && s->layer != target->layer) continue;
        // With no weight the fade rate would be 0, and Tick skips states without a rate, so such a
        // state would stay enabled for good. It is stopped here instead.
        if (s->weight <= 0.0f) {
            StopState(*s);
            continue;
        }
        s->targetWeight = 0.0f;
        // The rate depends on the present weight so that all fades end together: a weight of 0.5
        // over 0.25 seconds falls by 2 per second.
        s->fadeRate = s->weight / fadeLength;
        s->stopWhenFaded = true;
    }
    // Only a stopped target starts from zero; one that is already playing fades on from the weight
    // it has, without a jump.
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0.0f;
    }
    target->targetWeight = 1.0f;
    target->fadeRate = (1.0f - target->weight) / fadeLength;
    target->stopWhenFaded = false;
}

// Leaves the other states untouched. A state blended to 0 stays enabled and its time keeps
// running, because stopWhenFaded is cleared.
void Animation::Blend(const std::string& name, float targetWeight, float fadeLength) {
    AnimationState* s = FindOrLog(name, "Blend");
    if (!s) return;
    if (!s->enabled) {
        s->enabled = true;
        s->weight = 0.0f;
    }
    targetWeight = Mathf::Clamp01(targetWeight);
    s->targetWeight = targetWeight;
    s->stopWhenFaded = false;
    if (fadeLength > 0.0f) {
        s->fadeRate = std::fabs(targetWeight - s->weight) / fadeLength;
    } else {
        s->weight = targetWeight;
        s->fadeRate = 0.0f;
    }
}

void Animation::Stop(const std::string& name) {
    if (AnimationState* s = FindOrLog(name, "Stop")) StopState(*s);
}

void Animation::Stop() {
    EnsureStates();
    for (auto& s : states) StopState(*s);
}

void Animation::Rewind(const std::string& name) {
    if (AnimationState* s = FindOrLog(name, "Rewind")) {
        s->time = 0.0f;
        s->fresh = true;
    }
}

void Animation::Rewind() {
    EnsureStates();
    for (auto& s : states) {
        s->time = 0.0f;
        s->fresh = true;
    }
}

// Playing means enabled, so this is also true for a state that is fading out or has no weight.
bool Animation::IsPlaying(const std::string& name) const {
    AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    EnsureStates();
    return std::any_of(states.begin(), states.end(), [](auto& s) { return s->enabled; });
}

void Animation::Sample() { ApplyPose(); }

void Animation::ApplyPose() {
    GameObject* root = gameObject();
    // An ordered set, so layers are applied from the lowest number up and higher ones land on top.
    std::set<int> layers;
    for (auto& s : states)
        if (s->enabled && s->weight > 0.0f) layers.insert(s->layer);
    anim_detail::PoseAccumulator pose;
    for (int layer : layers) {
        float total = 0.0f;
        for (auto& s : states) {
            AnimationClip* c = s->clip();
            if (!s->enabled || s->layer != layer || !(s->weight > 0.0f) || !c) continue;
            anim_detail::SampleClip(*c, SampleTime(*s), s->weight, *root, s->bindings, pose);
            // Weights of 0.7 and 0.6 add up to 1.3, which is capped at 1 below; a lone 0.3 covers
            // just 30 percent.
            total += s->weight;
        }
        // Higher layers cover lower ones by their total weight; a lone state fading in blends
        // over what the properties held.
        pose.Apply(std::min(1.0f, total));
    }
}

void Animation::Tick(float dt) {
    retired.clear();
    EnsureStates();
    std::vector<AnimationState*> finished;
    // Event handlers can add or remove clips, which changes the states vector during the loop. The
    // pointers hold, since each state has its own allocation and removed ones are kept in retired.
    std::vector<AnimationState*> snapshot;
    for (auto& s : states) snapshot.push_back(s.get());
    for (AnimationState* s : snapshot) {
        if (!s->enabled) continue;
        if (s->fadeRate > 0.0f) {
            s->weight = Mathf::MoveTowards(s->weight, s->targetWeight, s->fadeRate * dt);
            if (s->weight == s->targetWeight) s->fadeRate = 0.0f;
            // Only fades started by CrossFade to push a state out end in a stop; Blend and Play
            // clear the flag.
            if (s->stopWhenFaded && s->weight <= 0.0f) {
                StopState(*s);
                continue;
            }
        }
        float from = s->time;
        s->time += dt * s->speed;
        float len = s->length();
        WrapMode mode = EffectiveMode(*s);
        bool fresh = s->fresh;
        // Cleared before any event fires, so a handler that rewinds this state sets the flag for
        // the next Tick and does not lose it.
        s->fresh = false;
        AnimationClip* c = s->clip();
        if (c && !c->events.empty()) {
            // A copy, because a handler may add events to the clip while they are being walked.
            std::vector<AnimationEvent> events = c->events;
            std::string where = "clip " + c->name;
            auto fire = [&](const AnimationEvent& e) {
                // Tested for each event, as an earlier handler may have destroyed or deactivated
                // the object.
                if (IsAlive(this) && gameObject()->activeInHierarchy())
                    anim_detail::SendEvent(*gameObject(), e, where);
            };
            // Loop passes raw times, so that the search can see the clip's end being crossed; the
            // other modes pass times already folded or clamped into the clip.
            if (mode == WrapMode::Loop) {
                anim_detail::ForEachPassedEvent(events, from, s->time, len, true, fresh, fire);
            } else if (mode == WrapMode::PingPong) {
                anim_detail::ForEachPassedEvent(events, Mathf::PingPong(from, len),
                                                Mathf::PingPong(s->time, len), len, false, fresh, fire);
            } else {
                anim_detail::ForEachPassedEvent(events, Mathf::Clamp(from, 0.0f, len),
                                                Mathf::Clamp(s->time, 0.0f, len), len, false, fresh, fire);
            }
        }
        // Playing backwards ends at 0 instead of at the length. ClampForever never ends here and
        // keeps holding its last pose.
        if (mode == WrapMode::Once &&
            ((s->speed >= 0.0f && s->time >= len) || (s->speed < 0.0f && s->time <= 0.0f)))
            finished.push_back(s);
    }
    if (!IsAlive(this)) return;
    ApplyPose();
    // Stopping sets the weight to 0, so it has to follow ApplyPose; otherwise the final pose of a
    // finished clip would never be written.
    for (AnimationState* s : finished) StopState(*s);
}

}  // namespace engine
