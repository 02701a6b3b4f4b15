/*
 * Serves the HUD texts and level-end widgets to code that works with the IHudTexts and
 * ILevelEndHud interfaces, and reacts to scene loads and the skip button. Awake offers the object
 * to both interfaces and subscribes to sceneLoaded; OnDestroy ends that subscription. The
 * level-complete canvas and the tutorial belong to other objects, so they are looked up in the
 * Locator at each call.
 */
#include "game/flow/UIInformationManager.h"

#include "engine/scene/SceneManager.h"
#include "game/core/Locator.h"
#include "game/flow/TutorialManager.h"
#include "game/flow/UIManager.h"
#include "game/screens/WeaponImageSwap.h"

namespace game {

void UIInformationManager::Awake() {
    if (!instance) instance = engine::Ref<UIInformationManager>(this);
    // Done by later copies too, not only by the one that became the instance.
    IHudTexts::Offer(this);
    ILevelEndHud::Offer(this);
    sceneListener =
        engine::SceneManager::sceneLoaded.Add([this](engine::Scene&, engine::LoadSceneMode) { OnSceneLoaded(); }, this);
}

void UIInformationManager::OnDestroy() {
    // Zero means Awake never subscribed. The listener captures this, so it must go before the
    // object does.
    if (sceneListener) engine::SceneManager::sceneLoaded.Remove(sceneListener);
}

// Runs for additive loads too, as the listener ignores the load mode.
void UIInformationManager::OnSceneLoaded() {
    if (engine::GameObject* button = SkipTutorialButton.Alive()) button->SetActive(false);
}

engine::GameObject* UIInformationManager::LevelCompleteCanvas() {
    UIManager* ui = Locator::Get<UIManager>();
    return ui ? ui->m_LevelCompleteCanvas.Alive() : nullptr;
}

void UIInformationManager::SetCongratsWeapon(int slot, bool unlocked) {
    WeaponImageSwap* image = m_CongratsWeaponImage.Alive();
    if (!image) return;
    // SetWeapon takes no arguments, so the slot and the unlocked state must already be in the
    // object when it is called.
    image->m_Index = slot;
    image->m_WeaponUnlocked = unlocked;
    image->SetWeapon();
}

void UIInformationManager::SkipTutorial() {
    // The tutorial answers its skip by name.
    if (TutorialManager* tutorial = Locator::Get<TutorialManager>()) tutorial->SendMessage("Skip");
}

void UIInformationManager::Describe(engine::TypeBuilder<UIInformationManager>& t) {
    t.Field("m_LevelText", &UIInformationManager::m_LevelText)
        .Field("m_TimerText", &UIInformationManager::m_TimerText)
        .Field("m_EnemyText", &UIInformationManager::m_EnemyText)
        .Field("m_HealthText", &UIInformationManager::m_HealthText)
        .Field("m_AmmoText", &UIInformationManager::m_AmmoText)
        .Field("m_LevelCompleteEnemyText", &UIInformationManager::m_LevelCompleteEnemyText)
        .Field("m_LevelCompleteTimerText", &UIInformationManager::m_LevelCompleteTimerText)
        .Field("m_LevelCompletedInTimeText", &UIInformationManager::m_LevelCompletedInTimeText)
        .Field("m_LevelCompleteWeaponText", &UIInformationManager::m_LevelCompleteWeaponText)
        .Field("SkipTutorialButton", &UIInformationManager::SkipTutorialButton)
        .Field("m_CongratsWeaponImage", &UIInformationManager::m_CongratsWeaponImage)
        .Method("SkipTutorial", &UIInformationManager::SkipTutorial);
}

}  // namespace game
