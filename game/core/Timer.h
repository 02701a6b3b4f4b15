#pragma once
#include <vector>

namespace game {

/// A deadline in scaled game seconds or in frames. `set` stays true from arming until a test finds
/// the deadline passed.
class Timer {
public:
    /// A random pick from a pool of values.
    struct FloatRange {
        std::vector<float> pool;
        /// Needs at least one value.
        float Get() const;
    };
    struct IntRange {
        std::vector<int> pool;
        int Get() const;
    };

    float _time = 0.0f;
    int _frame = 0;
    bool set = false;
    /// Duration in seconds.
    float time = 0.0f;
    /// Duration in frames.
    int frame = 0;

    Timer() = default;
    Timer(float timeDelayed, int frameDelayed) : time(timeDelayed), frame(frameDelayed) {}

    void Set();
    void Set(float duration);
    /// Clears `set` and answers true once the game time reaches the deadline.
    bool Over();
    /// Moves the frame deadline without touching `set`.
    void SetFrame();
    void SetFrame(int frames);
    bool FrameOver();

    int secs() const { return static_cast<int>(time); }
    int frames() const;
};

}  // namespace game
