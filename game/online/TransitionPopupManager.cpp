/*
 * Decides at Start whether the hand-over popup covers the screen, and brings the hidden objects
 * back when it closes. The status comes from the TransitionSaveSystem bridge; without a bridge it
 * is empty and the popup stays away.
 */
#include "game/online/TransitionPopupManager.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/online/Shown.h"
#include "game/online/TransitionSaveSystem.h"

namespace game {

void TransitionPopupManager::Start() {
    TransitionSaveSystem* bridge = TransitionSaveSystem::instance.Alive();
    std::string status = bridge ? bridge->GetGame() : std::string();
    engine::Log::Info(status);
    // The status must read exactly "True", and a stored TransitionFinished of 1 keeps the popup
    // from showing again.
    if (status == "True" && engine::Prefs::GetInt("TransitionFinished") != 1) {
        engine::Log::Info("JUEGO TERMINADO");
        DisableObjects();
        Shown(firstTransitionCanvas, true);
        Shown(musicPlayerThingy, true);
        return;
    }
    engine::Log::Info("JUEGO NO TERMINADO");
}

void TransitionPopupManager::ClosePopUp() {
    engine::Analytics::CustomEvent("Transition_PopUp_Closed");
    EnableObjects();
}

void TransitionPopupManager::EnableObjects() {
    for (auto& o : objectsToDisable) Shown(o, true);
    Shown(firstTransitionCanvas, false);
    Shown(mainTransitionCanvas, false);
    Shown(musicPlayerThingy, false);
}

void TransitionPopupManager::DisableObjects() {
    for (auto& o : objectsToDisable) Shown(o, false);
}

}  // namespace game
