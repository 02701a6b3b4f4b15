/*
 * Hides the stars, then counts a delay down each frame and shows the next star whenever it runs
 * out. Reset sets the starting state, both at start and on the restart key. With ea at 3 and delay
 * at 0.5, stars appear at about 0.5, 1.0 and 1.5 s, and the sequence ends at about 2.0 s.
 */
#include "game/core/starFxController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"

namespace game {

void starFxController::Awake() { myStarFxController = engine::Ref<starFxController>(this); }

void starFxController::Start() { Reset(); }

void starFxController::Reset() {
    for (auto& star : starFX)
        if (star) star->SetActive(false);
    currentEa = 0;
    isEnd = false;
    currentDelay = delay;
}

void starFxController::Update() {
    if (!isEnd) {
        currentDelay -= engine::Time::deltaTime();
        if (currentDelay <= 0.0f) {
            // Tested before the range check, so asking for exactly as many stars as are listed
            // ends without an error.
            if (currentEa == ea) {
                isEnd = true;
                currentEa = 0;
                currentDelay = delay;
            } else if (currentEa < 0 || currentEa >= static_cast<int>(starFX.size())) {
                // More stars asked for than the scene gives.
                engine::Log::Error(engine::Fmt::Format("starFxController: no star {0} to show ({1} listed)",
                                                       currentEa, static_cast<int>(starFX.size())),
                                   this);
                isEnd = true;
            } else {
                // Starts a full delay again and drops any overshoot, so the gaps stretch slightly
                // with frame length.
                currentDelay = delay;
                if (auto* star = starFX[static_cast<size_t>(currentEa)].Alive()) star->SetActive(true);
                ++currentEa;
            }
        }
    }
    // Outside the isEnd test, so a finished reveal can be restarted too.
    if (engine::Input::GetKeyDown(engine::KeyCode::DownArrow)) Reset();
}

void starFxController::Describe(engine::TypeBuilder<starFxController>& t) {
    t.Field("starFX", &starFxController::starFX)
        .Field("ea", &starFxController::ea)
        .Field("delay", &starFxController::delay)
        .Field("idStar", &starFxController::idStar)
        .Method("Reset", &starFxController::Reset);
}

}  // namespace game
