#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/IPopup.h"

namespace game {

/// The pause popup; shown whenever its object is enabled, a back-key popup.
class PauseManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(PauseManager, engine::MonoBehaviour)

    /// True while shown.
    bool opened = false;
    /// Set by the two closing actions that resume play.
    bool bClosing = false;

    void ClosePauseCanvas();
    void ReturnToMenu();
    void RestartLevel();
    void RemovePopup() override { ClosePauseCanvas(); }

    static void Describe(engine::TypeBuilder<PauseManager>& t) {
        t.Method("ClosePauseCanvas", &PauseManager::ClosePauseCanvas)
            .Method("ReturnToMenu", &PauseManager::ReturnToMenu)
            .Method("RestartLevel", &PauseManager::RestartLevel);
    }

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
