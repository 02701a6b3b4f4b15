/*
 * Runs the persistent interface root: it switches the canvases when scenes load, feeds the status
 * bars, keeps the sensitivity settings and starts scene loads through the loading overlay. In
 * Awake the first copy becomes the instance, registers itself and the HUD with the Locator,
 * restores the settings and subscribes to sceneLoaded. From then on OnSceneFinishedLoading decides
 * by the active scene's name what is visible. Sensitivities are stored in Prefs, but the getters
 * read them from the sliders.
 */
#include "game/flow/UIManager.h"

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/Locator.h"
#include "game/core/SceneManagement.h"
#include "game/flow/UIGamePlay.h"
#include "game/flow/UILoading.h"
#include "game/player/ISaveLife.h"
#include "game/player/Joystick.h"
#include "game/player/UIMovementTouch.h"
#include "game/screens/RateUsManager.h"
#include "game/screens/UIDifficultySelection.h"
#include "game/weapons/CubePickupUI.h"
#include "game/weapons/IEarnAmmo.h"

namespace game {

namespace {
// Lets callers switch an optional object: an unset or destroyed reference is ignored.
void Show(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* o = object.Alive()) o->SetActive(value);
}
constexpr int kDefaultSensitivity = 10;
}  // namespace

void UIManager::Awake() {
    // A later copy is destroyed here before it registers or subscribes, so the first root stays
    // the one in use.
    if (instance) {
        engine::Object::Destroy(gameObject());
        return;
    }
    // Registered by the root, since the HUD component does not add itself to the Locator.
    if (UIGamePlay* hud = gameplay.Alive()) Locator::Add(hud, false);
    Locator::Add(this, false);
    instance = engine::Ref<UIManager>(this);
    engine::Object::DontDestroyOnLoad(gameObject());
    if (UIGamePlay* hud = gameplay.Alive())
        if (Joystick* stick = hud->joystick()) stick->CreateVirtualAxes();
    FirstRunDefaults();
    if (engine::GameObject* panel = invulnerabilityPanel.Alive()) {
        // Looked up once and stored, so that UpdateInvulnerabilityShieldText need not search the
        // panel at each change.
        invulnerabilityCountText = panel->GetComponentInChildren<engine::Text>(true);
        panel->SetActive(false);
    }
    sceneListener = engine::SceneManager::sceneLoaded.Add(
        [this](engine::Scene& scene, engine::LoadSceneMode) { OnSceneFinishedLoading(scene); }, this);
}

void UIManager::OnDestroy() {
    // A duplicate returned early from Awake, so its listener is still 0 and nothing is removed.
    if (sceneListener) engine::SceneManager::sceneLoaded.Remove(sceneListener);
}

// Tells a first run by the FirstTime setting: any value but 1 stores 10 for both sensitivities and
// moves both sliders there.
void UIManager::FirstRunDefaults() {
    if (engine::Prefs::GetInt("FirstTime") == 1) {
        // Later starts bring back the sensitivities the player stored.
        InitSensitivity();
        return;
    }
    engine::Prefs::SetInt("FirstTime", 1);
    engine::Prefs::SetInt("Movement", kDefaultSensitivity);
    engine::Prefs::SetInt("Camera", kDefaultSensitivity);
    RestoreDefaults();
}

void UIManager::OnSceneFinishedLoading(engine::Scene& scene) {
    // Additive scenes (the score interface over a level) leave the canvases as they are.
    if (&scene != &engine::SceneManager::GetActiveScene()) return;
    // Fetched once if the scene did not bind it. Without a controller the count below is 0 and the
    // loop does not run.
    if (!launchController) launchController = Locator::Get<LaunchController>();
    const std::string name = SceneManagement::Name();
    bool level = false;
    // The number must match in full: with a count of 12, Level12 is a level while LevelSelect and
    // Level13 are not.
    for (int i = 1; i <= (launchController ? launchController->levelCount() : 0); ++i)
        if (name == "Level" + std::to_string(i) || name.find("LevelExt") != std::string::npos) level = true;
    // The survival scenes are played like levels: reached from a map, they need the HUD as well.
    if (name.find("Sniper") != std::string::npos) level = true;
    if (level) {
        Show(m_PowerUpCanvas, false);
        Show(m_GamePlayCanvas, true);
        if (UIGamePlay* hud = gameplay.Alive()) {
            if (Joystick* stick = hud->joystick()) stick->SetEnabled(true);
            engine::Image* tap = hud->tapIcon();
            // A tap icon still on from before the load would announce a pick-up that is gone, so
            // the crosshairs take its place.
            if (tap && tap->gameObject()->activeSelf()) {
                if (engine::Text* label = hud->tapLabel()) label->gameObject()->SetActive(false);
                tap->gameObject()->SetActive(false);
                if (engine::Image* cross = hud->crosshairs()) cross->gameObject()->SetActive(true);
            }
        }
        Show(invulnerabilityPanel, false);
    }
    // The credits are a scene of their own; the menu under them would take the player's touches.
    if (name == "Credits") Show(m_MenuCanvas, false);
    if (name == "LevelSelect") {
        Show(m_MenuCanvas, false);
        Show(m_GamePlayCanvas, false);
        UILoading* overlay = loader.Alive();
        // While the overlay is up, the power-up screen stays closed and lastScene keeps its value.
        if (overlay && overlay->gameObject()->activeInHierarchy()) return;
        // UILoading stores the scene name here in its Start. Clearing it makes the power-up screen
        // open once, not at each return to the map.
        if (lastScene == "Menu") {
            OpenPowerUpScreen();
            lastScene.clear();
        }
    }
    if (name == "Menu") {
        Show(m_MenuCanvas, true);
        Show(m_GamePlayCanvas, false);
        Show(m_PowerUpCanvas, false);
    }
}

// The first child is activated as well, because showing the canvas alone would leave a child that
// was switched off hidden.
void UIManager::OpenPowerUpScreen() {
    engine::GameObject* canvas = m_PowerUpCanvas.Alive();
    if (!canvas) return;
    canvas->SetActive(true);
    if (canvas->transform()->childCount() > 0) canvas->transform()->GetChild(0)->gameObject()->SetActive(true);
}

// Goes through the instance, whose overlay shows the progress; with no root or overlay the scene
// loads without a bar.
void UIManager::LoadScene(const std::string& name) {
    UIManager* ui = instance.Alive();
    if (ui && ui->loader) {
        ui->loader->LoadAsync(name);
        return;
    }
    SceneManagement::LoadAsync(name);
}

void UIManager::LoadScene(const std::string& name, std::function<void()> call) {
    UIManager* ui = instance.Alive();
    if (ui && ui->loader) {
        // The overlay queues the call and runs it once the bar is full.
        ui->loader->LoadAsync(name, std::move(call));
        return;
    }
    SceneManagement::LoadAsync(name);
}

void UIManager::SetHealth(float current, float healthMax) {
    // Health above the maximum shows a full bar: 130 of 100 gives 1, while 45 of 100 gives 0.45.
    if (engine::Slider* bar = m_HealthBar.Alive()) bar->SetValue(current > healthMax ? 1.0f : current / healthMax);
}

void UIManager::SetStamina(float current, float max) {
    // A zero maximum would write a NaN into the bar.
    if (engine::Slider* bar = m_StaminaBar.Alive()) bar->SetValue(max > 0.0f ? current / max : 0.0f);
}

void UIManager::SetAmmo(float current, float clipMax) {
    // A clip size of 0 shows an empty bar instead of dividing by zero.
    if (engine::Slider* bar = m_AmmoBar.Alive()) bar->SetValue(clipMax > 0.0f ? current / clipMax : 0.0f);
}

void UIManager::SetInvulnerabilityPanelStatus(bool invulnerabilityShield) {
    engine::GameObject* panel = invulnerabilityPanel.Alive();
    if (!panel) return;
    if (invulnerabilityShield) {
        // Off and on again makes the panel start afresh even when it is already showing, for
        // instance during its closing animation.
        panel->SetActive(false);
        panel->SetActive(true);
        return;
    }
    // The panel stays active while the closing animation plays; DisableInvulnerabilityPanelEvent
    // is what hides it afterwards.
    if (auto* animator = panel->GetComponent<engine::Animator>())
        animator->SetTrigger("CloseShieldTrigger");
    else
        panel->SetActive(false);  // nothing would ever play the closing event
}

void UIManager::DisableInvulnerabilityPanelEvent() { Show(invulnerabilityPanel, false); }

void UIManager::UpdateInvulnerabilityShieldText(const std::string& text) {
    if (engine::Text* label = invulnerabilityCountText.Alive()) label->text = text;
}

// Turns the slider's scale into a factor: 10 gives 1.0 and 7 gives 0.7. Without a slider the
// default of 10 applies.
float UIManager::GetCameraSensitivity() {
    engine::Slider* slider = m_CameraSlider.Alive();
    return (slider ? slider->value() : kDefaultSensitivity) * 0.1f;
}

float UIManager::GetMovementSensitivity() {
    engine::Slider* slider = m_MovementSlider.Alive();
    return (slider ? slider->value() : kDefaultSensitivity) * 0.1f;
}

void UIManager::RestoreDefaults() {
    if (engine::Slider* s = m_MovementSlider.Alive()) s->SetValue(kDefaultSensitivity);
    if (engine::Slider* s = m_CameraSlider.Alive()) s->SetValue(kDefaultSensitivity);
}

// Brings the stored whole numbers back to the sliders, where the sensitivity getters read them.
void UIManager::InitSensitivity() {
    if (engine::Slider* s = m_MovementSlider.Alive()) s->SetValue(static_cast<float>(engine::Prefs::GetInt("Movement")));
    if (engine::Slider* s = m_CameraSlider.Alive()) s->SetValue(static_cast<float>(engine::Prefs::GetInt("Camera")));
}

void UIManager::CameraChange() {
    // The cast drops the fraction, so a slider at 7.8 is stored as 7 and comes back as 7 on the
    // next start.
    if (engine::Slider* s = m_CameraSlider.Alive()) engine::Prefs::SetInt("Camera", static_cast<int>(s->value()));
    engine::Prefs::Save();
}

void UIManager::MovementChange() {
    if (engine::Slider* s = m_MovementSlider.Alive()) engine::Prefs::SetInt("Movement", static_cast<int>(s->value()));
    engine::Prefs::Save();
}

// Finds the root by name on each call and the panel by its path below it. An empty root name, a
// missing root and a missing panel all end in the same logged error.
void UIManager::OpenOnlinePanel(const char* path) {
    engine::GameObject* root = onlineRoot.empty() ? nullptr : engine::GameObject::Find(onlineRoot);
    engine::Transform* panel = root ? root->transform()->Find(path) : nullptr;
    if (!panel) {
        engine::Log::Error(std::string("UIManager: no panel ") + path + " under '" + onlineRoot + "'", this);
        return;
    }
    panel->gameObject()->SetActive(true);
}

void UIManager::WalletBttnClicked() { OpenOnlinePanel("Canvas/WithdrawalPanel"); }

void UIManager::SpinnerBttnClicked() { OpenOnlinePanel("Canvas/SpinnerGame"); }

IGameplayHud* UIManager::Gameplay() { return gameplay.Alive(); }

// The cast asks whether the referenced component also implements the interface; a dead reference
// or a component without it gives nullptr.
IEarnAmmo* UIManager::EarnAmmoButton() { return dynamic_cast<IEarnAmmo*>(m_EarnAmmoButton.Alive()); }
ISaveLife* UIManager::SaveLifeButton() { return dynamic_cast<ISaveLife*>(m_SaveLifeButton.Alive()); }

// Fields and methods are bound by these strings, so changing one breaks whatever refers to the old
// name even though the code still compiles.
void UIManager::Describe(engine::TypeBuilder<UIManager>& t) {
    t.Field("launchController", &UIManager::launchController)
        .Field("m_GamePlayCanvas", &UIManager::m_GamePlayCanvas)
        .Field("m_MenuCanvas", &UIManager::m_MenuCanvas)
        .Field("m_PowerUpCanvas", &UIManager::m_PowerUpCanvas)
        .Field("m_HeadshotCanvas", &UIManager::m_HeadshotCanvas)
        .Field("rateUsGameObject", &UIManager::rateUsGameObject)
        .Field("m_LevelCompleteCanvas", &UIManager::m_LevelCompleteCanvas)
        .Field("saveMe", &UIManager::saveMe)
        .Field("removeAds", &UIManager::removeAds)
        .Field("m_SaveLifeButton", &UIManager::m_SaveLifeButton)
        .Field("m_EarnAmmoButton", &UIManager::m_EarnAmmoButton)
        .Field("m_HealthBar", &UIManager::m_HealthBar)
        .Field("m_AmmoBar", &UIManager::m_AmmoBar)
        .Field("m_StaminaBar", &UIManager::m_StaminaBar)
        .Field("killStreakText", &UIManager::killStreakText)
        .Field("m_GamePlayButtons", &UIManager::m_GamePlayButtons)
        .Field("m_OnScreenControls", &UIManager::m_OnScreenControls)
        .Field("m_CameraMovement", &UIManager::m_CameraMovement)
        .Field("m_MovementSlider", &UIManager::m_MovementSlider)
        .Field("m_CameraSlider", &UIManager::m_CameraSlider)
        .Field("m_TipSlider", &UIManager::m_TipSlider)
        .Field("m_LoadingText", &UIManager::m_LoadingText)
        .Field("m_CubeUIManager", &UIManager::m_CubeUIManager)
        .Field("gameplay", &UIManager::gameplay)
        .Field("loader", &UIManager::loader)
        .Field("rateUs", &UIManager::rateUs)
        .Field("difficultySelection", &UIManager::difficultySelection)
        .Field("adsCount", &UIManager::adsCount)
        .Field("invulnerabilityPanel", &UIManager::invulnerabilityPanel)
        .Field("SatsTextMenu", &UIManager::SatsTextMenu)
        .Field("onlineRoot", &UIManager::onlineRoot)
        .Method("RestoreDefaults", &UIManager::RestoreDefaults)
        .Method("InitSensitivity", &UIManager::InitSensitivity)
        .Method("CameraChange", &UIManager::CameraChange)
        .Method("MovementChange", &UIManager::MovementChange)
        .Method("WalletBttnClicked", &UIManager::WalletBttnClicked)
        .Method("SpinnerBttnClicked", &UIManager::SpinnerBttnClicked)
        .Method("DisableInvulnerabilityPanelEvent", &UIManager::DisableInvulnerabilityPanelEvent);
}

}  // namespace game
