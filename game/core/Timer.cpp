/*
 * Keeps absolute deadlines, computed when the timer is armed, and compares them with the current
 * game time or frame count when asked. Time and frame deadlines are separate but share the one
 * `set` flag.
 */
#include "game/core/Timer.h"

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/time/Time.h"

namespace game {

namespace {
template <typename V>
V Pick(const std::vector<V>& pool, const char* what) {
    if (pool.empty()) {
        engine::Log::Error(std::string(what) + ".Get: the pool is empty");
        // An empty pool yields zero after the error.
        return V{};
    }
    // Relies on the integer Range excluding its upper bound: 3 values give indexes 0 to 2.
    return pool[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
}
}  // namespace

float Timer::FloatRange::Get() const { return Pick(pool, "Timer.FloatRange"); }
int Timer::IntRange::Get() const { return Pick(pool, "Timer.IntRange"); }

void Timer::Set() {
    set = true;
    _time = engine::Time::time() + time;
}

void Timer::Set(float duration) {
    // The new duration stays stored, so a later plain Set() reuses it.
    time = duration;
    Set();
}

bool Timer::Over() {
    if (engine::Time::time() >= _time) {
        set = false;
        return true;
    }
    return false;
}

void Timer::SetFrame() { _frame = engine::Time::frameCount() + frame; }

void Timer::SetFrame(int frames) {
    frame = frames;
    _frame = engine::Time::frameCount() + frame;
    set = true;
}

bool Timer::FrameOver() {
    if (engine::Time::frameCount() >= _frame) {
        set = false;
        return true;
    }
    return false;
}

// Turns negative once the deadline frame has passed.
int Timer::frames() const { return _frame - engine::Time::frameCount(); }

}  // namespace game
