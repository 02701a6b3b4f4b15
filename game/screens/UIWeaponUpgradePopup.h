#pragma once
#include "engine/anim/Animator.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/UIButton.h"

namespace game {

/// The shop's short-of-cubes popup: it offers cubes for watching a rewarded ad.
class UIWeaponUpgradePopup : public engine::MonoBehaviour {
    VANTREL_TYPE(UIWeaponUpgradePopup, engine::MonoBehaviour)

    engine::Ref<UIButton> closeButton, wacthVideosButton;
    /// Plays when the ad's cubes arrive.
    engine::Ref<engine::Animator> currencyAnimator;

    /// Hides the popup and redraws the shop for the selected weapon.
    void Close();
    /// Shows a rewarded ad when one is ready; its cubes are credited once the ad pays out.
    void ShowAd();
    void AnalyticsFreeCubesPopUp();

    static void Describe(engine::TypeBuilder<UIWeaponUpgradePopup>& t);

private:
    void OnEnable() override;
    void OnDisable() override;

    int closeHandler = 0, watchHandler = 0;
};

}  // namespace game
