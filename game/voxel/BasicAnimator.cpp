/*
 * Advances a frame counter on a timer and shows the matching frame, either through a Volume on the
 * same object or by activating one of its frame children. Awake chooses between the two sources
 * and counts the frames, and Update moves the counter and hands it to Show. Play and Pause only
 * flip IsPlaying, so a paused animation goes on from the frame and the elapsed time it had.
 */
#include "game/voxel/BasicAnimator.h"

#include <algorithm>
#include <cctype>

#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/voxel/Volume.h"

namespace game {

namespace {

// Matches on the start of the name, ignoring case: "Frame01" counts, "KeyFrame" does not. The
// lambda takes unsigned char because std::tolower is undefined for negative values other than EOF.
bool IsFrameChild(const engine::GameObject* g) {
    std::string lower = g->name;
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.rfind("frame", 0) == 0;
}

}  // namespace

void BasicAnimator::Describe(engine::TypeBuilder<BasicAnimator>& t) {
    t.Field("Interval", &BasicAnimator::Interval)
        .Field("PingPong", &BasicAnimator::PingPong)
        .Field("Loop", &BasicAnimator::Loop)
        .Field("RandomStartFrame", &BasicAnimator::RandomStartFrame)
        .Field("PlayOnAwake", &BasicAnimator::PlayOnAwake)
        .Method("Play", &BasicAnimator::Play)
        .Method("Pause", &BasicAnimator::Pause)
        .Method("Reset", &BasicAnimator::Reset);
}

int BasicAnimator::StartFrame() const {
    // An empty range (one frame or none) starts on frame 0.
    if (!RandomStartFrame || NumFrames - 1 <= 0) return 0;
    return engine::Random::Range(0, NumFrames - 1);
}

// A Volume takes precedence, and children are counted only without one. NumFrames has to be known
// before StartFrame is called, since it limits the random choice.
void BasicAnimator::Awake() {
    voxelObject = gameObject()->GetComponent<Volume>();
    if (Volume* volume = voxelObject.Alive()) {
        NumFrames = volume->NumFrames();
    } else {
        NumFrames = 0;
        for (engine::Transform* child : transform()->Children())
            if (IsFrameChild(child->gameObject())) ++NumFrames;
        isBakedVolume = NumFrames > 0;
    }
    IsPlaying = false;
    CurrentFrame = StartFrame();
    currentFrameTime = 0.0f;
    IsPlaying = PlayOnAwake;
}

void BasicAnimator::Reset() {
    IsPlaying = false;
    CurrentFrame = StartFrame();
    currentFrameTime = 0.0f;
}

void BasicAnimator::Update() {
    if ((!voxelObject && !isBakedVolume) || NumFrames < 1 || !IsPlaying) return;
    currentFrameTime += engine::Time::deltaTime();
    if (currentFrameTime < Interval) return;
    // The surplus is dropped, so one update advances by at most one frame: with an Interval of 0.1
    // a frame lasting 0.25 s still moves one step on.
    currentFrameTime = 0.0f;
    CurrentFrame += dir;
    if (dir == -1 && CurrentFrame <= 0) {
        CurrentFrame = 0;
        dir = 1;
        if (!Loop) {
            IsPlaying = false;
            CurrentFrame = StartFrame();
        }
    } else if (dir == 1 && CurrentFrame >= NumFrames) {
        // With 4 frames a looping ping-pong counts 0, 1, 2, 3, 3, 2, 1, 0, 1, while a plain loop
        // goes from 3 straight to 0.
        if (PingPong) {
            CurrentFrame = NumFrames - 1;
            dir = -1;
        } else {
            CurrentFrame = 0;
        }
        if (!Loop) {
            IsPlaying = false;
            CurrentFrame = StartFrame();
        }
    }
    // Runs after the wrap and stop handling, so the frame shown is the corrected one, including
    // the start frame chosen when a run without Loop ends.
    Show();
}

void BasicAnimator::Show() {
    if (Volume* volume = voxelObject.Alive()) {
        volume->SetFrame(CurrentFrame);
        return;
    }
    if (!isBakedVolume) return;
    int index = 0;
    std::vector<engine::GameObject*> frames;
    for (engine::Transform* child : transform()->Children())
        if (IsFrameChild(child->gameObject())) frames.push_back(child->gameObject());
    for (auto* g : frames) g->SetActive(false);
    // `index` counts frame children only, so other children in between do not shift the numbering.
    for (auto* g : frames)
        if (index++ == CurrentFrame) g->SetActive(true);
}

}  // namespace game
