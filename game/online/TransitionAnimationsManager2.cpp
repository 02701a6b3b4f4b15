/*
 * Hides the UI manager's power-up canvas at start, if there is one, and later swaps parentCanvas
 * for transitionCanvas when ShowRewards is called.
 */
#include "game/online/TransitionAnimationsManager2.h"

#include "game/flow/UIManager.h"
#include "game/online/Shown.h"

namespace game {

void TransitionAnimationsManager2::Start() {
    if (UIManager* ui = UIManager::instance.Alive()) Shown(ui->m_PowerUpCanvas, false);
}

void TransitionAnimationsManager2::ShowEther() { Shown(etherObject, true); }

void TransitionAnimationsManager2::ShowRewards() {
    Shown(parentCanvas, false);
    Shown(transitionCanvas, true);
}

}  // namespace game
