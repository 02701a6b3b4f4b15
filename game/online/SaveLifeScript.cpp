/*
 * Decides what follows a death while the popup is open: a continue paid for with a rewarded ad, or
 * a decline that kills the player and loads another scene. Opening the popup finds the current
 * player and starts a one-second guard against an early decline. The continue revives only from
 * the ad's reward callback, which closes the popup and restores the time scale. The decline hands
 * over to the power-up state, which settles whether the level reloads or a level select opens.
 */
#include "game/online/SaveLifeScript.h"

#include "engine/core/Log.h"
#include "engine/scene/Finds.h"
#include "engine/time/Time.h"
#include "game/core/LaunchController.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/PointSystemManager.h"
#include "game/flow/UIManager.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/DeathPopups.h"
#include "game/online/HomeScreen.h"
#include "game/online/LevelAnalytics.h"
#include "game/player/FPSPlayer.h"
#include "game/player/IPlayerHud.h"
#include "game/weapons/PowerUp.h"

namespace game {

// Fills only the references that are empty, so it can be called again at each stage and assigned
// ones are kept.
void SaveLifeScript::RefreshReferences() {
    if (!UI) UI = UIManager::instance;
    if (!launchController) launchController = engine::Ref<LaunchController>(Locator::Get<LaunchController>());
}

void SaveLifeScript::Start() {
    RefreshReferences();
    if (!PSM) PSM = engine::Ref<PointSystemManager>(engine::FindObjectOfType<PointSystemManager>());
    if (launchController)
        if (engine::Text* label = saveText.Alive()) label->text = "Continue for free!";
}

void SaveLifeScript::OnEnable() {
    // Looked up on every opening, unlike the references above, so the popup acts on the player
    // registered now.
    player = engine::Ref<FPSPlayer>(Locator::Get<FPSPlayer>());
    m_SafeGuard = false;
    // Stops a timer left from an earlier opening, which could otherwise lift the new guard before
    // its own second is up.
    StopRoutine("SafeGuard");
    StartRoutine("SafeGuard", SafeGuard());
    RefreshReferences();
    if (launchController)
        if (engine::Text* label = saveText.Alive()) label->text = "Continue for free!";
}

engine::Routine SaveLifeScript::SafeGuard() {
    // Real time keeps the guard counting even while the game's time scale is 0.
    co_await engine::WaitForSecondsRealtime(1.0f);
    m_SafeGuard = true;
}

void SaveLifeScript::SaveLife() { ContinueWithAd(nullptr); }

bool SaveLifeScript::ContinueWithAd(engine::GameObject* popup) {
    HomeScreen* ads = HomeScreen::instance.Alive();
    // Not offered without a ready ad and the connection: a press then changes nothing.
    if (!ads || !DeathPopups::ContinueOffered()) {
        engine::Log::Warning("SaveLifeScript: no rewarded ad can be shown; the continue waits", this);
        return false;
    }
    // The callback holds references instead of raw pointers because the reward comes later, when
    // either popup may be gone; both are tested again at that point.
    engine::Ref<SaveLifeScript> self(this);
    engine::Ref<engine::GameObject> other(popup);
    return ads->ShowRewardedAd([self, other] {
        SaveLifeScript* s = self.Alive();
        // The popup may have closed meanwhile (the run ended): then there is nobody to revive.
        if (!s || !s->gameObject()->activeInHierarchy()) return;
        // Only 0 is replaced, and the result is stored back, so the field reads 3 from then on.
        int seconds = s->invulnerabilityShieldDuration == 0 ? 3 : s->invulnerabilityShieldDuration;
        s->invulnerabilityShieldDuration = seconds;
        s->Revive(seconds, s->m_FellDown, other.Alive());
        if (UIManager* ui = s->UI.Alive()) ++ui->adsCount;
        if (AnalyticsManager* analytics = AnalyticsManager::Instance.Alive()) {
            analytics->IncrementDeathWatches();
            analytics->SendOffDeathVideos();
        }
        if (LevelAnalytics* level = engine::FindObjectOfType<LevelAnalytics>()) level->CountDeathAd();
    });
}

// Shared by the ad continue and LifeSavedFunction. Without a player it returns before touching the
// popups or the time scale.
void SaveLifeScript::Revive(int seconds, bool toStart, engine::GameObject* popup) {
    FPSPlayer* p = player.Alive();
    if (!p) p = Locator::Get<FPSPlayer>();
    if (!p) {
        missing.Error("SaveLifeScript: no player to revive", this);
        return;
    }
    p->Revive(seconds, toStart);
    // Cleared after use, so a later death inside the level does not send the player back to the
    // start because of this fall.
    m_FellDown = false;
    RefreshReferences();
    if (popup) popup->SetActive(false);
    gameObject()->SetActive(false);
    engine::Time::SetTimeScale(1.0f);
}

void SaveLifeScript::LifeSavedFunction() {
    // Overwrites the configured duration, so later ad continues on this object also give 3 s.
    invulnerabilityShieldDuration = 3;
    Revive(3, true, nullptr);
}

void SaveLifeScript::DontSave() {
    // Within the first second this block is skipped: the popup stays open and the player is not
    // killed, but the interstitial below is still requested.
    if (m_SafeGuard) {
        engine::Time::SetTimeScale(1.0f);
        if (IPlayerHud* hud = IPlayerHud::FromLocator()) hud->SetInvulnerabilityPanelStatus(false);
        // Runs after the time scale is back at 1, so the death and the scene load do not start in
        // frozen time.
        KillPlayer();
        gameObject()->SetActive(false);
    }
    if (HomeScreen* ads = HomeScreen::instance.Alive())
        ads->ShowInterstitial();
    else
        missing.Error("SaveLifeScript: no ads manager; no interstitial after the decline", this);
}

void SaveLifeScript::KillPlayer() {
    if (FPSPlayer* p = player.Alive())
        p->gameObject()->SendMessage("Die");
    else
        missing.Error("SaveLifeScript: no player to tell of his death", this);
    PowerUp::NoPowerUp();
    // Read straight after the NoPowerUp call. When false, the power-ups are reset and the current
    // scene is loaded again, and the early return skips PlayerDied and the level select.
    if (!PowerUp::GetNoPowerUp()) {
        PowerUp::Reset();
        SceneManagement::Load(SceneManagement::Index());
        return;
    }
    PowerUp::PlayerDied();
    // Used for the log line only; without a manager the level is logged as 0 and the load goes on.
    PointSystemManager* psm = PSM.Alive();
    engine::Log::Info("Next Level index 2: " + std::to_string(psm ? psm->currentLevel : 0), this);
    // The scene's name picks the menu: a name such as "LevelExt2" leads to "LevelSelect1", while
    // "Level2" leads to "LevelSelect".
    bool extended = SceneManagement::Name().find("LevelExt") != std::string::npos;
    SceneManagement::Load(extended ? "LevelSelect1" : "LevelSelect");
}

void SaveLifeScript::Describe(engine::TypeBuilder<SaveLifeScript>& t) {
    t.Field("invulnerabilityShieldDuration", &SaveLifeScript::invulnerabilityShieldDuration)
        .Field("saveText", &SaveLifeScript::saveText)
        .Method("SaveLife", &SaveLifeScript::SaveLife)
        .Method("DontSave", &SaveLifeScript::DontSave)
        .Method("KillPlayer", &SaveLifeScript::KillPlayer)
        .Method("FallingDown", &SaveLifeScript::FallingDown)
        .Method("LifeSavedFunction", &SaveLifeScript::LifeSavedFunction)
        .Method("SafeGuard", &SaveLifeScript::SafeGuard);
}

}  // namespace game
