/*
 * Drives the power-up popup: each time it is enabled it reloads the owned flags, draws an unowned
 * power-up and shows its picture on the earn panel, or closes itself when the draw gives none.
 * Declining stamps the day and closes the popup; earning grants and saves the drawn type, swaps
 * the earn panel for the congratulation and starts a timed routine that closes the popup. The
 * drawn type is kept in between, so earning gives what was shown.
 */
#include "game/weapons/PowerUpManager.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/SceneManager.h"
#include "game/core/BackButton.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/weapons/IConnectivity.h"
#include "game/weapons/IPowerUpVideos.h"

namespace game {

namespace {
// Both keys are spelled out again in PowerUp.cpp and must stay equal there, or ChoosePowerUp would
// miss the days stamped here.
constexpr const char* kLastPowerUpDay = "LastPowerUpDay";
constexpr const char* kLastChanceDay = "LastChanceDay";

// A reference without a live object is skipped, so panel parts may be left unassigned.
void Show(const engine::Ref<engine::GameObject>& g, bool value) {
    if (engine::GameObject* o = g.Alive()) o->SetActive(value);
}
}  // namespace

void PowerUpManager::PanelEarn::SetActive(bool value) const { Show(main, value); }

// Hiding touches only the main object. When shown, the earn and decline buttons give way to the
// notice if there is no internet, and the close button is then turned on as the way out; with
// internet its state is left alone.
void PowerUpManager::PanelEarn::SetActive(bool value, bool internet, engine::GameObject* closeButton) const {
    Show(main, value);
    if (!value) return;
    Show(buttonGameObject, internet);
    Show(noThanksGameObject, internet);
    Show(noInternetGameObject, !internet);
    if (!internet && closeButton) closeButton->SetActive(true);
}

void PowerUpManager::Awake() { Show(watchVideoTextObject, true); }

void PowerUpManager::OnEnable() {
    BackButton::AddPopup(this);
    if (!launchController) launchController = Locator::Get<LaunchController>();
    // Must run before ChoosePowerUp, which judges ownership by the flags in memory.
    PowerUp::Load();
    int today = PowerUp::Today();
    if (engine::Prefs::GetInt(kLastPowerUpDay) == today)
        if (engine::Text* t = title.Alive()) t->text = "last chance";
    IConnectivity* probe = IConnectivity::instance();
    panelEarn.SetActive(true, probe && probe->InternetAvailable(), closeButton.Alive());
    Show(panelCongratulations, false);
    powerupType = PowerUp::ChoosePowerUp(false);
    engine::Ref<engine::Sprite> sprite;
    switch (powerupType) {
        case PowerUp::Type::bullet: sprite = spriteSpecialBullet; break;
        case PowerUp::Type::bulletRIP: sprite = spriteDoubleDamage; break;
        case PowerUp::Type::armor: sprite = spriteBodyArmor; break;
        case PowerUp::Type::speed: sprite = spriteSprint; break;
        case PowerUp::Type::none: gameObject()->SetActive(false); return;
    }
    if (engine::Image* i = image.Alive()) i->sprite = sprite;
}

void PowerUpManager::OnDisable() { BackButton::RemovePopup(this); }

void PowerUpManager::NoThanks() {
    int today = PowerUp::Today();
    // Two declines use up a day: on day 45 the first sets LastPowerUpDay to 45, the second sets
    // LastChanceDay to 45, and ChoosePowerUp then returns none until the day number changes.
    if (engine::Prefs::GetInt(kLastPowerUpDay) == today) {
        if (engine::Prefs::GetInt(kLastChanceDay) != today) engine::Prefs::SetInt(kLastChanceDay, today);
    } else {
        engine::Prefs::SetInt(kLastPowerUpDay, today);
    }
    engine::Prefs::Save();
    gameObject()->SetActive(false);
}

void PowerUpManager::EarnPowerUp() {
    if (IPowerUpVideos* videos = IPowerUpVideos::instance()) videos->PowerUpVideoWatched();
    if (powerupType != PowerUp::Type::none) {
        PowerUp::Grant(powerupType);
        PowerUp::Save();
    }
    int today = PowerUp::Today();
    // Both stamps are set at once, so earning on the first offer also gives up that day's last
    // chance.
    engine::Prefs::SetInt(kLastPowerUpDay, today);
    engine::Prefs::SetInt(kLastChanceDay, today);
    engine::Prefs::Save();
    panelEarn.SetActive(false);
    Show(panelCongratulations, true);
    Show(closeButton, true);
    StartRoutine("CloseCongratulationPanel", CloseCongratulationPanel());
}

engine::Routine PowerUpManager::CloseCongratulationPanel() {
    co_await engine::WaitForSeconds(10.0f);
    // The level is checked after the wait, so the one current at that moment decides whether
    // Level1 is loaded.
    if (SceneManagement::LevelIndex() == 0) SceneManagement::Load("Level1");
    gameObject()->SetActive(false);
}

void PowerUpManager::Describe(engine::TypeBuilder<PowerUpManager>& t) {
    t.Field("powerupType", &PowerUpManager::powerupType)
        .Field("title", &PowerUpManager::title)
        .Field("image", &PowerUpManager::image)
        .Field("spriteSprint", &PowerUpManager::spriteSprint)
        .Field("spriteSpecialBullet", &PowerUpManager::spriteSpecialBullet)
        .Field("spriteDoubleDamage", &PowerUpManager::spriteDoubleDamage)
        .Field("spriteBodyArmor", &PowerUpManager::spriteBodyArmor)
        .Field("panelCongratulations", &PowerUpManager::panelCongratulations)
        .Field("closeButton", &PowerUpManager::closeButton)
        .Field("panelEarn", &PowerUpManager::panelEarn)
        .Field("watchVideoTextObject", &PowerUpManager::watchVideoTextObject)
        .Method("EarnPowerUp", &PowerUpManager::EarnPowerUp)
        .Method("NoThanks", &PowerUpManager::NoThanks)
        .Method("CloseCongratulationPanel", &PowerUpManager::CloseCongratulationPanel);
}

}  // namespace game
