#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

class EnemyManager;
class FPSPlayer;
class UIManager;

/// Ends a mission level when its enemy container is empty: stops the clock, writes the progress
/// keys, raises the difficulty range, fills the level-complete texts, unlocks the permanent weapon
/// when the level was beaten in time, sends the completion event and, 8 s of game time later (or
/// at the end of the level-6 cinematic), starts the scoring and result screen.
class EnemyCounter : public engine::MonoBehaviour {
    VANTREL_TYPE(EnemyCounter, engine::MonoBehaviour)

    engine::Ref<UIManager> UI;
    engine::Ref<FPSPlayer> player;
    engine::Ref<EnemyManager> manager;
    /// Enemies left, counted at the end of every frame.
    int enemyCount = 0;
    bool m_SendOffLevelComplete = true;
    bool m_ClockAlreadyBeaten = false;
    std::string m_EnemiesKilled;
    engine::Ref<engine::GameObject> m_CFMovement;
    bool calledSaveSystem = false;
    bool calledResultScreen = false;
    engine::Ref<engine::GameObject> cinematicCamera;
    /// The completion work has run (it runs once per scene run).
    bool completed = false;
    /// The texts of the level-complete panel, as last written.
    std::string levelLabel, completeTimerText, completedInTimeText, completeWeaponText;

    void StartResultScreen();
    FPSPlayer* GetPlayer() const { return player.Alive(); }

    static void Describe(engine::TypeBuilder<EnemyCounter>& t);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    /// Shows or hides the HUD's level-complete canvas.
    static void ShowCompleteCanvas(bool on);
    void Complete(const std::string& sceneName);
    void SendCompletionEvent();
    void WriteTexts(int slot);
    void UnlockPermanentWeapon(int levelNumber);
    LogOnce missing;
};

}  // namespace game
