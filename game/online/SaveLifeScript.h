#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/player/ISaveLife.h"
#include "game/player/LogOnce.h"

namespace game {

class FPSPlayer;
class LaunchController;
class PointSystemManager;
class UIManager;

/// The continue and death of the save-me popup (on the popup's object).
class SaveLifeScript : public engine::MonoBehaviour, public ISaveLife {
    VANTREL_TYPE(SaveLifeScript, engine::MonoBehaviour)

    /// The most recently created copy.
    static inline engine::Ref<SaveLifeScript> instance;

    /// Seconds of invulnerability after a continue; 0 is taken as 3.
    int invulnerabilityShieldDuration = 3;
    /// Set once the popup has been open for 1 s of real time; until then a decline does nothing.
    bool m_SafeGuard = false;
    /// The player fell out of the level; a continue puts him back at the start.
    bool m_FellDown = false;
    engine::Ref<FPSPlayer> player;
    engine::Ref<LaunchController> launchController;
    engine::Ref<UIManager> UI;
    engine::Ref<PointSystemManager> PSM;
    /// The continue button's label.
    engine::Ref<engine::Text> saveText;

    /// The continue: shows the rewarded ad and revives on its reward. Without a ready ad it does
    /// nothing (the button is not offered then).
    void SaveLife();
    /// As SaveLife; `popup` (another death popup) is closed with this one on the reward. False when
    /// no ad was shown.
    bool ContinueWithAd(engine::GameObject* popup);
    /// The decline: after the first second the player dies; an interstitial in every case.
    void DontSave();
    void KillPlayer();
    void FallingDown() override { m_FellDown = true; }
    /// A continue without an ad, back at the start with 3 s of invulnerability.
    void LifeSavedFunction();
    void onVideoAdWatched(int) {}
    void onVideoFailed() {}

    engine::Routine SafeGuard();

    static void Describe(engine::TypeBuilder<SaveLifeScript>& t);

private:
    void Awake() override { instance = engine::Ref<SaveLifeScript>(this); }
    void Start() override;
    void OnEnable() override;

    void Revive(int seconds, bool toStart, engine::GameObject* popup);
    void RefreshReferences();

    LogOnce missing;
};

}  // namespace game
