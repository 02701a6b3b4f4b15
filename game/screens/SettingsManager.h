#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"
#include "game/enemies/base/RecordCodec.h"

namespace game {

/// The settings popup; a back-key popup with a two-sided switch for the frame-rate display. The
/// switch starts as the display is (a window run shows it from the start), not always off.
class SettingsManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(SettingsManager, engine::MonoBehaviour)

    /// The two halves of an on/off switch.
    struct ToggleButton {
        static constexpr const char* kKind = "toggle button";
        bool on = false;
        engine::Ref<engine::Image> left, right;
        engine::Ref<engine::Sprite> onSprite, offSprite;

        bool On() const { return on; }
        void Initialize() { TurnOn(false); }
        void Press() { TurnOn(!on); }
        void TurnOn(bool value);
        static auto Fields() {
            return std::make_tuple(std::pair{"on", &ToggleButton::on}, std::pair{"left", &ToggleButton::left},
                                   std::pair{"right", &ToggleButton::right}, std::pair{"onSprite", &ToggleButton::onSprite},
                                   std::pair{"offSprite", &ToggleButton::offSprite});
        }
    };

    /// The rate button was pressed while the popup was open.
    bool m_RateUsClicked = false;
    /// The touch area that moves the menu camera; off while the popup is open.
    engine::Ref<engine::GameObject> m_CameraMoveTouch;
    /// The pause canvas to return to in a level.
    engine::Ref<engine::GameObject> MyPauseCanvas;
    engine::Ref<engine::GameObject> rateUsButton, privacyPolicyButton;
    /// Read by no code.
    engine::Ref<engine::Text> m_SettingsText, m_FpsText;
    ToggleButton toggleButton;

    void CloseButtonClicked();
    void RemovePopup() override { CloseButtonClicked(); }
    void RateUsClicked() { m_RateUsClicked = true; }
    /// Presses the switch and shows the launch object's frame-rate display exactly when it is on.
    void ToggleFPS();

    static void Describe(engine::TypeBuilder<SettingsManager>& t);

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::SettingsManager::ToggleButton> : game::RecordCodec<game::SettingsManager::ToggleButton> {};
