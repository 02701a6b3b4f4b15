#include "game/screens/PauseOpener.h"

#include "engine/scene/Finds.h"
#include "game/player/InputControl.h"
#include "game/screens/PauseManager.h"

namespace game {

void PauseOpener::LateUpdate() {
    if (!input) input = engine::FindObjectOfType<InputControl>();
    InputControl* player = input.Alive();
    engine::GameObject* popup = pausePopup.Alive();
    if (!player || !popup || !player->pausePress) return;
    if (!popup->activeSelf()) {
        popup->SetActive(true);
        return;
    }
    // The player's input has restored the time already; closing resumes with the rack's weapon.
    if (auto* pause = popup->GetComponent<PauseManager>())
        pause->ClosePauseCanvas();
    else
        popup->SetActive(false);
}

}  // namespace game
