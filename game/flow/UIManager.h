#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/core/LaunchController.h"
#include "game/player/IPlayerHud.h"
#include "game/weapons/IHeadshotHud.h"

namespace engine {
class Scene;
enum class LoadSceneMode;
}  // namespace engine

namespace game {

class UILoading;
class UIGamePlay;
class UIMovementTouch;
class CubePickupUI;
class RateUsManager;
class UIDifficultySelection;

/// The persistent interface root; scene changes with a progress bar go through its loading
/// overlay. The first copy wins; later copies remove their object.
class UIManager : public engine::MonoBehaviour, public IPlayerHud, public IHeadshotHud {
    VANTREL_TYPE(UIManager, engine::MonoBehaviour)

    static inline engine::Ref<UIManager> instance;

    /// Fetched from the locator when first needed; its level count bounds the level test.
    engine::Ref<LaunchController> launchController;
    engine::Ref<engine::GameObject> m_GamePlayCanvas;
    engine::Ref<engine::GameObject> m_MenuCanvas;
    /// Its first child is the daily power-up offer.
    engine::Ref<engine::GameObject> m_PowerUpCanvas;
    engine::Ref<engine::GameObject> m_HeadshotCanvas;
    engine::Ref<engine::GameObject> rateUsGameObject;
    engine::Ref<engine::GameObject> m_LevelCompleteCanvas;
    /// The save-me popup and the second death popup (watch a video to continue).
    engine::Ref<engine::GameObject> saveMe;
    engine::Ref<engine::GameObject> removeAds;
    /// The save-me popup's continue logic (it implements the kill volumes' seam).
    engine::Ref<engine::Component> m_SaveLifeButton;
    /// The earn-ammo button's component (it implements the weapon's earn-ammo seam).
    engine::Ref<engine::Component> m_EarnAmmoButton;
    /// Fractions 0 to 1.
    engine::Ref<engine::Slider> m_HealthBar;
    engine::Ref<engine::Slider> m_AmmoBar;
    engine::Ref<engine::Slider> m_StaminaBar;
    engine::Ref<engine::GameObject> killStreakText;
    engine::Ref<engine::GameObject> m_GamePlayButtons;
    /// The holder of every on-screen control only touches work (stick, buttons, weapon steps).
    engine::Ref<engine::GameObject> m_OnScreenControls;
    engine::Ref<UIMovementTouch> m_CameraMovement;
    /// Whole steps, 10 by default.
    engine::Ref<engine::Slider> m_MovementSlider;
    engine::Ref<engine::Slider> m_CameraSlider;
    /// The loading bar and its label; the overlay hands over its own when it first shows.
    engine::Ref<engine::Slider> m_TipSlider;
    engine::Ref<engine::Text> m_LoadingText;
    engine::Ref<CubePickupUI> m_CubeUIManager;
    engine::Ref<UIGamePlay> gameplay;
    /// The loading overlay (a child of this object).
    engine::Ref<UILoading> loader;
    engine::Ref<RateUsManager> rateUs;
    engine::Ref<UIDifficultySelection> difficultySelection;
    /// Rewarded ads shown since the death popup last closed.
    int adsCount = 0;
    /// The shield panel and its countdown label (the first label among the panel's children).
    engine::Ref<engine::GameObject> invulnerabilityPanel;
    engine::Ref<engine::Text> invulnerabilityCountText;
    /// The scene the player is leaving; "Menu" makes the first map open the power-up offer.
    std::string lastScene;
    engine::Ref<engine::Text> SatsTextMenu;
    /// Name of the online layer's root object, under which the wallet and wheel panels live.
    std::string onlineRoot;

    UIGamePlay* GamePlay() const { return gameplay.Alive(); }
    UILoading* Loader() const { return loader.Alive(); }
    RateUsManager* RateUs() const { return rateUs.Alive(); }
    UIDifficultySelection* DifficultySelection() const { return difficultySelection.Alive(); }
    int AdsCount() const override { return adsCount; }
    void AdsCount(int value) { adsCount = value; }

    /// Behind the overlay when the root and its overlay exist, otherwise a plain asynchronous load.
    static void LoadScene(const std::string& name);
    /// As above; `call` runs once the overlay has finished, and never without the overlay.
    static void LoadScene(const std::string& name, std::function<void()> call);

    void SetHealth(float current, float healthMax) override;
    void SetStamina(float current, float max) override;
    void SetAmmo(float current, float clipMax);
    /// On: the panel off and on again, so its opening animation restarts. Off: its closing
    /// animation, whose event switches it off.
    void SetInvulnerabilityPanelStatus(bool invulnerabilityShield) override;
    void DisableInvulnerabilityPanelEvent();
    void UpdateInvulnerabilityShieldText(const std::string& text) override;
    /// Slider value × 0.1.
    float GetCameraSensitivity() override;
    float GetMovementSensitivity();
    void RestoreDefaults();
    void InitSensitivity();
    void CameraChange();
    void MovementChange();
    void OpenPowerUpScreen();
    void WalletBttnClicked();
    void SpinnerBttnClicked();

    engine::GameObject* SaveMe() override { return saveMe.Alive(); }
    engine::GameObject* RemoveAds() override { return removeAds.Alive(); }
    engine::GameObject* GamePlayButtons() override { return m_GamePlayButtons.Alive(); }
    engine::GameObject* OnScreenControls() override { return m_OnScreenControls.Alive(); }
    IGameplayHud* Gameplay() override;
    engine::Slider* AmmoBar() override { return m_AmmoBar.Alive(); }
    IEarnAmmo* EarnAmmoButton() override;
    ISaveLife* SaveLifeButton() override;
    engine::GameObject* HeadshotCanvas() override { return m_HeadshotCanvas.Alive(); }

    /// The per-scene canvas switch, run after every scene load.
    void OnSceneFinishedLoading(engine::Scene& scene);

    static void Describe(engine::TypeBuilder<UIManager>& t);

private:
    void Awake() override;
    void OnDestroy() override;
    void FirstRunDefaults();
    void OpenOnlinePanel(const char* path);

    int sceneListener = 0;
};

}  // namespace game
