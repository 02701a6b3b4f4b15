/*
 * Each enabling logs a line and starts a countdown routine, which deactivates the object when its
 * wait ends.
 */
#include "game/core/timedDeactivate.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void timedDeactivate::OnEnable() {
    engine::Log::Info("Start timer", this);
    StartRoutine("DeactivateCountdown", DeactivateCountdown());
}

engine::Routine timedDeactivate::DeactivateCountdown() {
    co_await engine::WaitForSeconds(static_cast<float>(time));
    gameObject()->SetActive(false);
}

}  // namespace game
