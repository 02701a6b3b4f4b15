#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class Volume;

/// Flips through a volume's frames (or, without a volume, child objects named "frame…") at a
/// fixed interval, looping or ping-ponging.
class BasicAnimator : public engine::MonoBehaviour {
    VANTREL_TYPE(BasicAnimator, engine::MonoBehaviour)

    /// Seconds per frame.
    float Interval = 0.1f;
    bool PingPong = false;
    bool Loop = true;
    /// Starts on a random frame other than the last.
    bool RandomStartFrame = false;
    bool PlayOnAwake = true;

    bool IsPlaying = false;
    int CurrentFrame = 0;
    int NumFrames = 0;

    static void Describe(engine::TypeBuilder<BasicAnimator>& t);

    void Play() { IsPlaying = true; }
    void Pause() { IsPlaying = false; }
    void Reset();

private:
    void Awake() override;
    void Update() override;
    int StartFrame() const;
    void Show();

    engine::Ref<Volume> voxelObject;
    float currentFrameTime = 0.0f;
    int dir = 1;
    bool isBakedVolume = false;
};

}  // namespace game
