/*
 * Offers a continue after a death and declines by itself when a countdown runs out. Enabling the
 * popup registers it with the back button, hides the touch controls, counts the death, starts the
 * countdown and stops game time. Each update refreshes the offer, while the back key and the
 * countdown's end both decline through SaveLifeScript.
 */
#include "game/online/UISaveMe.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "game/core/BackButton.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/flow/UIManager.h"
#include "game/online/DeathPopups.h"
#include "game/online/HomeScreen.h"
#include "game/online/SaveLifeScript.h"

namespace game {

void UISaveMe::OnEnable() {
    BackButton::AddPopup(this);
    if (!UI) UI = UIManager::instance;
    // A reference wired beforehand wins; otherwise the component on this same object is used.
    if (!saveLife) saveLife = engine::Ref<SaveLifeScript>(GetComponent<SaveLifeScript>());
    ShowOffer();
    DeathPopups::Show(touchController.Alive(), false);
    deaths = DeathPopups::CountDeath();
    StartRoutine("Countdown", Countdown());
    engine::Time::SetTimeScale(0.0f);
}

void UISaveMe::OnDisable() {
    DeathPopups::Show(touchController.Alive(), true);
    BackButton::RemovePopup(this);
}

// An ad may finish loading while the popup is open (its retries run in real time).
void UISaveMe::Update() { ShowOffer(); }

void UISaveMe::ShowOffer() {
    DeathPopups::Show(saveButtonGameObject.Alive(), DeathPopups::ContinueOffered());
    DeathPopups::Show(noInternetGameObject.Alive(), DeathPopups::OfflineNotice());
}

void UISaveMe::RemovePopup() {
    if (SaveLifeScript* s = saveLife.Alive()) s->DontSave();
}

engine::Routine UISaveMe::Countdown() {
    // Starting at -1 makes the first pass show the full limit: with 15 the label runs from 15 down
    // to 0, which takes 16 waits of one second.
    closeSeconds = -1;
    LaunchController* launch = Locator::Get<LaunchController>();
    int limit = launch ? launch->autoWatchTime() : 15;
    while (closeSeconds < limit) {
        ++closeSeconds;
        if (engine::Text* label = selfDestructLabel.Alive())
            label->text =
                "This message will self-destruct in " + std::to_string(limit - closeSeconds) + " Seconds";
        // Real seconds are needed because OnEnable sets the time scale to 0; a wait in game time
        // would not end.
        co_await engine::WaitForSecondsRealtime(1.0f);
        // The player is watching for his continue: the clock waits for the ad.
        while (HomeScreen* ads = HomeScreen::instance.Alive()) {
            if (!ads->IsRewardedAdShowing()) break;
            co_await engine::NextFrame();
        }
    }
    if (UIManager* ui = UI.Alive()) {
        // GetChild(0) needs at least one child, hence the count check.
        if (ui->transform()->childCount() > 0) ui->transform()->GetChild(0)->gameObject()->SetActive(false);
    }
    if (SaveLifeScript* s = saveLife.Alive())
        s->DontSave();
    else
        engine::Log::Error("UISaveMe: no SaveLifeScript to decline with at the countdown's end", this);
}

void UISaveMe::Describe(engine::TypeBuilder<UISaveMe>& t) {
    t.Field("touchController", &UISaveMe::touchController)
        .Field("saveLife", &UISaveMe::saveLife)
        .Field("saveButtonGameObject", &UISaveMe::saveButtonGameObject)
        .Field("noInternetGameObject", &UISaveMe::noInternetGameObject)
        .Field("selfDestructLabel", &UISaveMe::selfDestructLabel)
        .Method("RemovePopup", &UISaveMe::RemovePopup);
}

}  // namespace game
