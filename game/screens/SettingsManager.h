#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/IPopup.h"

namespace game {

/// The settings popup; a back-key popup.
class SettingsManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(SettingsManager, engine::MonoBehaviour)

    /// The rate button was pressed while the popup was open.
    bool m_RateUsClicked = false;
    /// The touch area that moves the menu camera; off while the popup is open.
    engine::Ref<engine::GameObject> m_CameraMoveTouch;
    /// The pause canvas to return to in a level.
    engine::Ref<engine::GameObject> MyPauseCanvas;

    void CloseButtonClicked();
    void RemovePopup() override { CloseButtonClicked(); }
    void RateUsClicked() { m_RateUsClicked = true; }

    static void Describe(engine::TypeBuilder<SettingsManager>& t);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
