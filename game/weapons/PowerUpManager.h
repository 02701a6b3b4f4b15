#pragma once
#include <tuple>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/core/IPopup.h"
#include "game/core/RecordCodec.h"
#include "game/weapons/PowerUp.h"

namespace game {

class LaunchController;

/// The daily power-up popup: offers one power-up not yet owned; the first decline of a day allows a
/// second, "last chance" offer; earning grants it at once and ends the offers of the day.
class PowerUpManager : public engine::MonoBehaviour, public IPopup {
    VANTREL_TYPE(PowerUpManager, engine::MonoBehaviour)

    struct PanelEarn {
        static constexpr const char* kKind = "power-up earn panel";
        engine::Ref<engine::GameObject> main, buttonGameObject, noThanksGameObject, noInternetGameObject;
        static auto Fields() {
            return std::make_tuple(std::pair{"main", &PanelEarn::main},
                                   std::pair{"buttonGameObject", &PanelEarn::buttonGameObject},
                                   std::pair{"noThanksGameObject", &PanelEarn::noThanksGameObject},
                                   std::pair{"noInternetGameObject", &PanelEarn::noInternetGameObject});
        }

        void SetActive(bool value) const;
        /// Without internet only the notice and the close button show.
        void SetActive(bool value, bool internet, engine::GameObject* closeButton) const;
    };

    engine::Ref<LaunchController> launchController;
    /// The offered power-up.
    PowerUp::Type powerupType = PowerUp::Type::none;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Sprite> spriteSprint, spriteSpecialBullet, spriteDoubleDamage, spriteBodyArmor;
    engine::Ref<engine::GameObject> panelCongratulations, closeButton;
    PanelEarn panelEarn;
    engine::Ref<engine::GameObject> watchVideoTextObject;

    /// The earn button: grants the offered power-up.
    void EarnPowerUp();
    /// The decline button.
    void NoThanks();
    void RemovePopup() override { NoThanks(); }
    /// Waits 10 s of game time, then closes the popup.
    engine::Routine CloseCongratulationPanel();

    static void Describe(engine::TypeBuilder<PowerUpManager>& t);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game

template <>
struct engine::FieldCodec<game::PowerUpManager::PanelEarn> : game::RecordCodec<game::PowerUpManager::PanelEarn> {};
