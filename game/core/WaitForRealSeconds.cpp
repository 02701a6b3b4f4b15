/*
 * Fixes the end time at construction, so the wait counts from there, not from the first poll.
 */
#include "game/core/WaitForRealSeconds.h"

#include "engine/time/Time.h"

namespace game {

WaitForRealSeconds::WaitForRealSeconds(float seconds)
    : _endTime(engine::Time::realtimeSinceStartup() + seconds) {}

bool WaitForRealSeconds::keepWaiting() { return _endTime > engine::Time::realtimeSinceStartup(); }

}  // namespace game
