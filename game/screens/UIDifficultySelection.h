#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/IPopup.h"

namespace game {

/// The difficulty popup of the level select; a back-key popup.
class UIDifficultySelection : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(UIDifficultySelection, engine::MonoBehaviour)

    /// Hides the popup and goes back to "LevelSelect" behind the overlay.
    void Close();
    void RemovePopup() override { Close(); }

    static void Describe(engine::TypeBuilder<UIDifficultySelection>& t) {
        t.Method("Close", &UIDifficultySelection::Close);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
