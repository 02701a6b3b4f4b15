/*
 * Routes a message from Toast through its controller to one of two toast objects, picked by type,
 * which is switched on and given the text.
 */
#include "game/screens/Toast.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void ToastUIController::ShowPopup(const std::string& infoMessage, int popupType) {
    engine::Log::Info(infoMessage + ": " + std::to_string(popupType), this);
    // An unknown type and a dead reference both end as null, after the message has been logged.
    ToastUI* target = popupType == 0 ? toastUI.Alive() : popupType == 1 ? PopUpUI.Alive() : nullptr;
    if (!target) return;
    target->gameObject()->SetActive(true);
    target->infoMessage(infoMessage);
}

void Toast::ShowAndroidToastMessage(const std::string& message, int popupType) {
    if (ToastUIController* controller = ToastUIController_.Alive())
        controller->ShowPopup(message, popupType);
    else
        engine::Log::Error("Toast: no toast controller for \"" + message + "\"", this);
}

}  // namespace game
