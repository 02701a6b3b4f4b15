/*
 * Holds the HUD and level-end texts and gives them out through two interfaces, so that their users
 * need not know this class. The fields are bound by name in Describe, and the text getters return
 * nullptr when a text is unset or gone. The level-complete canvas is different: it comes from
 * UIManager, not from a field here.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/flow/ILevelEndHud.h"
#include "game/player/IHudTexts.h"

namespace engine {
class Scene;
}

namespace game {

// A forward declaration is enough for the Ref below; the full type is needed where
// SetCongratsWeapon is defined.
class WeaponImageSwap;

/// The holder of the HUD texts. The first live one is the instance; it hides the skip-tutorial
/// button after every scene load.
class UIInformationManager : public engine::MonoBehaviour, public IHudTexts, public ILevelEndHud {
    VANTREL_TYPE(UIInformationManager, engine::MonoBehaviour)

    engine::Ref<engine::Text> m_LevelText;
    engine::Ref<engine::Text> m_TimerText;
    engine::Ref<engine::Text> m_EnemyText;
    engine::Ref<engine::Text> m_HealthText;
    engine::Ref<engine::Text> m_AmmoText;
    engine::Ref<engine::Text> m_LevelCompleteEnemyText;
    engine::Ref<engine::Text> m_LevelCompleteTimerText;
    engine::Ref<engine::Text> m_LevelCompletedInTimeText;
    engine::Ref<engine::Text> m_LevelCompleteWeaponText;
    // Switched off after each scene load, so code that wants it visible has to show it after that.
    engine::Ref<engine::GameObject> SkipTutorialButton;
    engine::Ref<WeaponImageSwap> m_CongratsWeaponImage;

    /// The live instance, or nullptr.
    static UIInformationManager* Instance() { return instance.Alive(); }
    /// The registered tutorial's skip; nothing without a tutorial.
    void SkipTutorial();

    engine::Text* HealthText() override { return m_HealthText.Alive(); }
    engine::Text* TimerText() override { return m_TimerText.Alive(); }
    engine::Text* AmmoText() override { return m_AmmoText.Alive(); }

    engine::Text* LevelText() override { return m_LevelText.Alive(); }
    engine::Text* EnemyText() override { return m_EnemyText.Alive(); }
    engine::Text* LevelCompleteEnemyText() override { return m_LevelCompleteEnemyText.Alive(); }
    engine::Text* LevelCompleteTimerText() override { return m_LevelCompleteTimerText.Alive(); }
    engine::Text* LevelCompletedInTimeText() override { return m_LevelCompletedInTimeText.Alive(); }
    engine::Text* LevelCompleteWeaponText() override { return m_LevelCompleteWeaponText.Alive(); }
    /// The UI root's level-complete canvas.
    engine::GameObject* LevelCompleteCanvas() override;
    void SetCongratsWeapon(int slot, bool unlocked) override;

    static void Describe(engine::TypeBuilder<UIInformationManager>& t);

private:
    void Awake() override;
    void OnDestroy() override;
    void OnSceneLoaded();

    // Set by the first Awake and not reset on destroy; Instance() returns nullptr once the object
    // is gone.
    static inline engine::Ref<UIInformationManager> instance;
    // 0 until Awake subscribes; OnDestroy tests it.
    int sceneListener = 0;
};

}  // namespace game
