/*
 * Shows stamina as a fraction of its maximum on the slider, and logs an error when no slider is
 * alive.
 */
#include "game/player/FPSUI.h"

#include "engine/core/Log.h"

namespace game {

void FPSUI::SetStamina(float Current, float Max) {
    engine::Slider* bar = StaminaBar.Alive();
    if (!bar) {
        engine::Log::Error("FPSUI: no StaminaBar to show the stamina on", this);
        return;
    }
    if (Max == 0.0f) return;
    bar->SetValue(Current / Max);
}

}  // namespace game
