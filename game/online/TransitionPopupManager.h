/*
 * Declares the component that hides a list of scene objects while the hand-over popup is up and
 * shows them again afterwards; its methods work on the same list and canvases.
 */
#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The opening popup of the hand-over, driven by the plug-in's game status.
class TransitionPopupManager : public engine::MonoBehaviour {
    VANTREL_TYPE(TransitionPopupManager, engine::MonoBehaviour)

    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;
    // Start shows the first canvas and the music object; EnableObjects hides all three.
    engine::Ref<engine::GameObject> firstTransitionCanvas, mainTransitionCanvas, musicPlayerThingy;

    // Sends the analytics event and then calls EnableObjects, which on its own restores the screen
    // without the event.
    void ClosePopUp();
    void EnableObjects();
    // Touches the listed objects only; Start shows the popup's canvas itself.
    void DisableObjects();

    static void Describe(engine::TypeBuilder<TransitionPopupManager>& t) {
        t.Field("objectsToDisable", &TransitionPopupManager::objectsToDisable)
            .Field("firstTransitionCanvas", &TransitionPopupManager::firstTransitionCanvas)
            .Field("mainTransitionCanvas", &TransitionPopupManager::mainTransitionCanvas)
            .Field("musicPlayerThingy", &TransitionPopupManager::musicPlayerThingy)
            .Method("ClosePopUp", &TransitionPopupManager::ClosePopUp)
            .Method("EnableObjects", &TransitionPopupManager::EnableObjects)
            .Method("DisableObjects", &TransitionPopupManager::DisableObjects);
    }

private:
    void Start() override;
};

}  // namespace game
