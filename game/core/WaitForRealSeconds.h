#pragma once
#include "engine/routine/Routine.h"

namespace game {

/// Waits in real seconds, so popups and countdowns keep running while the time scale is 0:
/// `co_await engine::Wait(std::make_shared<WaitForRealSeconds>(1))`.
class WaitForRealSeconds : public engine::CustomWait {
public:
    explicit WaitForRealSeconds(float seconds);
    bool keepWaiting() override;

    float _endTime = 0.0f;
};

}  // namespace game
