/*
 * Offers cubes for an ad and listens to its two buttons only while enabled. ShowAd takes the
 * reward size from the shop screen, hands a payout action to the ad service and closes the popup
 * if the ad was shown. The payout can come after the popup has closed, so it works on captured
 * values and not on the popup itself.
 */
#include "game/screens/UIWeaponUpgradePopup.h"

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/core/Finder.h"
#include "game/screens/IRewardedAds.h"
#include "game/screens/UIWeaponUpgradeScreen.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

void UIWeaponUpgradePopup::OnEnable() {
    // The returned id is kept so that OnDisable removes this very handler; without that, each
    // reopening would add another.
    if (UIButton* b = closeButton.Alive()) closeHandler = b->up.Add([this] { Close(); }, this);
    if (UIButton* b = wacthVideosButton.Alive()) watchHandler = b->up.Add([this] { ShowAd(); }, this);
}

void UIWeaponUpgradePopup::OnDisable() {
    if (UIButton* b = closeButton.Alive()) b->up.Remove(closeHandler);
    if (UIButton* b = wacthVideosButton.Alive()) b->up.Remove(watchHandler);
}

void UIWeaponUpgradePopup::Close() {
    gameObject()->SetActive(false);
    if (UIWeaponUpgradeScreen* screen = Finder::Get<UIWeaponUpgradeScreen>()) screen->Redraw();
}

void UIWeaponUpgradePopup::ShowAd() {
    UIWeaponUpgradeScreen* screen = Finder::Get<UIWeaponUpgradeScreen>();
    if (!screen) return;
    IRewardedAds* ads = IRewardedAds::instance();
    if (!ads || !ads->IsRewardedAdReady()) return;
    // The cubes are the ad's reward: credited when it pays out, not when it is asked for.
    engine::Ref<UIWeaponUpgradeScreen> shop = screen;
    engine::Ref<engine::Animator> effect = currencyAnimator;
    // Read now, so the payout does not depend on the screen still existing or on which weapon is
    // selected by then.
    int cubes = screen->RewardedCubes();
    bool shown = ads->ShowRewardedAd([shop, effect, cubes] {
        // Credit and save come before the visual steps, which are skipped if the shop or the
        // animator is gone.
        BlockCurrency::Add(cubes);
        engine::Prefs::Save();
        if (UIWeaponUpgradeScreen* s = shop.Alive()) s->Redraw();
        if (engine::Animator* a = effect.Alive()) a->SetTrigger("Play");
    });
    // If no ad was shown, the popup stays open.
    if (shown) Close();
}

void UIWeaponUpgradePopup::AnalyticsFreeCubesPopUp() { engine::Analytics::CustomEvent("WeaponUpgradesFreeCubesPopUp"); }

void UIWeaponUpgradePopup::Describe(engine::TypeBuilder<UIWeaponUpgradePopup>& t) {
    t.Field("closeButton", &UIWeaponUpgradePopup::closeButton)
        .Field("wacthVideosButton", &UIWeaponUpgradePopup::wacthVideosButton)
        .Field("currencyAnimator", &UIWeaponUpgradePopup::currencyAnimator)
        .Method("Close", &UIWeaponUpgradePopup::Close)
        .Method("ShowAd", &UIWeaponUpgradePopup::ShowAd)
        .Method("AnalyticsFreeCubesPopUp", &UIWeaponUpgradePopup::AnalyticsFreeCubesPopUp);
}

}  // namespace game
