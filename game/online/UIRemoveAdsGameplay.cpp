/*
 * Runs the popup that offers a rewarded video after a death. Opening it sets the time scale to
 * zero and hides the touch controls, and each update refreshes the video button and the offline
 * notice. Watching and closing both go to SaveLifeScript, one to continue and one to end the run.
 * A menu copy skips the button, the time scale and the end of the run.
 */
#include "game/online/UIRemoveAdsGameplay.h"

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/flow/UIManager.h"
#include "game/online/DeathPopups.h"
#include "game/online/SaveLifeScript.h"

namespace game {

void UIRemoveAdsGameplay::OnEnable() {
    BackButton::AddPopup(this);
    if (!UI) UI = UIManager::instance;
    if (!isMenuPanel)
        if (engine::Button* button = watchVideo.Alive())
            watchListener = button->onClick.AddListener([this] { WatchVideo(); }, this);
    DeathPopups::Show(noInternetGameObject.Alive(), DeathPopups::OfflineNotice());
    DeathPopups::Show(touchController.Alive(), false);
    deaths = DeathPopups::CountDeath();
    if (!isMenuPanel) {
        // Read before the scale is set to zero; afterwards the old speed would be lost.
        timeScaleBefore = engine::Time::timeScale();
        engine::Time::SetTimeScale(0.0f);
    }
}

void UIRemoveAdsGameplay::OnDisable() {
    // A scale of 0.5 before opening comes back as 0.5; one that was already 0 comes back as 1. A
    // scale that something else has since made non-zero is left alone.
    if (!isMenuPanel) {
        if (engine::Button* button = watchVideo.Alive()) button->onClick.RemoveListener(watchListener);
        // Closed by any road, the game never stays stopped behind a hidden popup.
        if (engine::Time::timeScale() == 0.0f)
            engine::Time::SetTimeScale(timeScaleBefore > 0.0f ? timeScaleBefore : 1.0f);
    }
    watchListener = 0;
    DeathPopups::Show(touchController.Alive(), true);
    if (UIManager* ui = UI.Alive()) ui->adsCount = 0;
    BackButton::RemovePopup(this);
}

void UIRemoveAdsGameplay::Update() {
    if (isMenuPanel) return;
    if (engine::Button* button = watchVideo.Alive())
        button->gameObject()->SetActive(DeathPopups::ContinueOffered());
    DeathPopups::Show(noInternetGameObject.Alive(), DeathPopups::OfflineNotice());
}

void UIRemoveAdsGameplay::WatchVideo() {
    SaveLifeScript* s = saveLife.Alive();
    if (!s) {
        engine::Log::Error("UIRemoveAdsGameplay: no SaveLifeScript to continue with", this);
        return;
    }
    // The popup hands over its own object instead of hiding itself here, as the continue depends
    // on the ad's reward.
    s->ContinueWithAd(gameObject());
}

void UIRemoveAdsGameplay::ClosePopup() {
    if (!isMenuPanel) {
        if (SaveLifeScript* s = saveLife.Alive()) {
            // This popup has no first-second guard of its own: closing it always ends the run.
            s->m_SafeGuard = true;
            s->DontSave();
        } else {
            engine::Log::Error("UIRemoveAdsGameplay: no SaveLifeScript to end the run with", this);
        }
    }
    // Runs even when SaveLifeScript is missing, so the popup can still be closed.
    gameObject()->SetActive(false);
}

void UIRemoveAdsGameplay::Describe(engine::TypeBuilder<UIRemoveAdsGameplay>& t) {
    t.Field("touchController", &UIRemoveAdsGameplay::touchController)
        .Field("watchVideo", &UIRemoveAdsGameplay::watchVideo)
        .Field("noInternetGameObject", &UIRemoveAdsGameplay::noInternetGameObject)
        .Field("saveLife", &UIRemoveAdsGameplay::saveLife)
        .Field("isMenuPanel", &UIRemoveAdsGameplay::isMenuPanel)
        .Method("WatchVideo", &UIRemoveAdsGameplay::WatchVideo)
        .Method("ClosePopup", &UIRemoveAdsGameplay::ClosePopup)
        .Method("RemovePopup", &UIRemoveAdsGameplay::RemovePopup);
}

}  // namespace game
