#pragma once
#include <string>

namespace engine {
class GameObject;
class Slider;
}

namespace game {

class IEarnAmmo;
class ISaveLife;
class IGameplayHud;

/// What the player, its walker and its input need of the persistent UI root: the health and
/// stamina bars, the death popups, the invulnerability panel, the look sensitivity and the
/// gameplay HUD. The UI root implements it and registers in the service locator.
class IPlayerHud {
public:
    virtual ~IPlayerHud() = default;
    virtual void SetHealth(float current, float max) = 0;
    virtual void SetStamina(float current, float max) = 0;
    /// The save-me popup's object, or nullptr.
    virtual engine::GameObject* SaveMe() = 0;
    /// The second death popup (watch a video to continue), or nullptr.
    virtual engine::GameObject* RemoveAds() = 0;
    /// Continues bought with a rewarded video since the game started.
    virtual int AdsCount() const = 0;
    virtual void SetInvulnerabilityPanelStatus(bool on) = 0;
    virtual void UpdateInvulnerabilityShieldText(const std::string& text) = 0;
    /// The camera-sensitivity slider's value × 0.1.
    virtual float GetCameraSensitivity() = 0;
    /// The object holding the on-screen gameplay buttons, or nullptr.
    virtual engine::GameObject* GamePlayButtons() = 0;
    /// The holder of the on-screen controls only the touch source reads, or nullptr.
    virtual engine::GameObject* OnScreenControls() { return nullptr; }
    /// The HUD holder, or nullptr.
    virtual IGameplayHud* Gameplay() = 0;
    /// The slider of the clip's fill (0..1), or nullptr.
    virtual engine::Slider* AmmoBar() { return nullptr; }
    /// The earn-ammo button, or nullptr.
    virtual IEarnAmmo* EarnAmmoButton() { return nullptr; }
    /// The save-me popup's continue logic, or nullptr.
    virtual ISaveLife* SaveLifeButton() { return nullptr; }

    /// The first live locator entry that implements this.
    static IPlayerHud* FromLocator();
};

}  // namespace game
