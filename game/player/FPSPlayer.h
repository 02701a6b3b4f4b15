#pragma once
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/imgui/GUIStyle.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/ui/Graphic.h"
#include "game/player/InterfaceRef.h"
#include "game/player/LogOnce.h"

namespace engine {
class AudioSource;
}

namespace game {

class FPSRigidBodyWalker;
class IGameplayHud;
class IPlayerHud;
class InputControl;
class Ironsights;
class LaunchController;
class PlayerWeapons;
class SmoothMouseLook;
class Weapon;
class WorldRecenter;

/// The component that ties the player together: health, damage, healing, death and the
/// invulnerability after a revive; and the frame logic of pause, bullet time, aiming, the
/// crosshair, the use probe, the restart intent and the level clock.
class FPSPlayer : public engine::MonoBehaviour {
    VANTREL_TYPE(FPSPlayer, engine::MonoBehaviour)

    // Health.
    /// Current health; below 1 the player is down (a fatal hit may leave it below 0).
    float hitPoints = 100.0f;
    /// Ceiling of the healing pickups, food and drink; healing itself does not clamp.
    float maximumHitPoints = 200.0f;
    bool regenerateHealth = false;
    float maxRegenHealth = 100.0f;
    /// Seconds without damage before regeneration.
    float healthRegenDelay = 7.0f;
    /// Health per second while regenerating.
    float healthRegenRate = 25.0f;
    float timeLastDamaged = 0.0f;
    /// Earliest time of the next pain sound.
    float gotHitTimer = -1.0f;
    float painScreenKickAmt = 0.016f;
    /// Full-screen blood image carrying a BloodController.
    engine::Ref<engine::Image> painFadeObj;
    engine::Ref<engine::AudioClip> painLittle, painBig, painDrown, die, dieDrown;
    /// Played by the walker.
    engine::Ref<engine::AudioClip> jumpfx, catchBreath, gasp;
    /// Damage is ignored while set.
    bool invencibilityActive = false;
    /// The restart intent has been received.
    bool restarting = false;
    /// Template of the fade that reloads the level.
    engine::Ref<engine::GameObject> levelLoadFadeObj;
    engine::Ref<engine::Transform> cameraTransform;
    bool usePlayerHunger = false;
    bool usePlayerThirst = false;
    /// 0 sated, 100 starving / parched.
    float hungerPoints = 0.0f;
    float thirstPoints = 0.0f;
    float maxHungerPoints = 100.0f;
    float maxThirstPoints = 100.0f;
    /// Seconds per point.
    float hungerInterval = 7.0f;
    float thirstInterval = 7.0f;
    /// Seconds between health drains at the ceiling.
    float starveInterval = 3.0f;
    float thirstDamInterval = 3.0f;
    float starveAmt = -5.0f;
    float thirstDamAmt = -5.0f;
    float lastHungerTime = 0.0f, lastStarveTime = 0.0f, lastThirstTime = 0.0f, lastThirstDamTime = 0.0f;
    engine::Ref<engine::GameObject> hungerGuiObj, thirstGuiObj;
    engine::Ref<engine::GameObject> hungerGuiObjInstance, thirstGuiObjInstance;
    /// Style of the starvation dialog.
    engine::GUIStyle GameStyle;
    /// Starvation has brought the player down; the dialog shows until he answers "No".
    bool starvedDialog = false;

    // Frame logic.
    engine::Ref<LaunchController> launchController;
    InterfaceRef<IPlayerHud> managerUI;
    InterfaceRef<IGameplayHud> gamePlayUI;
    engine::Ref<PlayerWeapons> weaponManager;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<WorldRecenter> WorldRecenterComponent;
    engine::Ref<SmoothMouseLook> MouseLookComponent;
    /// The weapon in hand, set by the inventory.
    engine::Ref<Weapon> WeaponBehaviorComponent;
    engine::Ref<engine::GameObject> weaponObj, weaponCameraObj;
    /// Objects whose behaviours the restart intent switches off.
    std::vector<engine::Ref<engine::GameObject>> children;
    engine::Ref<engine::GameObject> helpGuiObj, helpGuiObjInstance;
    bool showHelpText = true;
    bool allowBulletTime = true;
    /// Time scale while bullet time is on.
    float bulletTimeSpeed = 0.15f;
    bool bulletTimeActive = false;
    /// Time scale saved by the pause.
    float pausedTime = 0.0f;
    engine::Ref<engine::AudioClip> enterBulletTimeFx, exitBulletTimeFx;
    /// Aiming.
    bool zoomed = false;
    /// Hold time that separates a tap from a hold; follows the iron sights' zoom mode.
    float zoomDelay = 0.4f;
    float zoomStart = -2.0f, zoomEnd = 0.0f;
    bool zoomStartState = false, zoomEndState = false;
    bool zoomBtnState = true;
    float zoomStopTime = 0.0f;
    bool crosshairVisibleState = true;
    bool crosshairTextureState = false;
    bool useSwapReticle = true;
    /// The use intent was up in the previous step.
    bool pickUpBtnState = true;
    int m_CurrentMinutes = 0, m_CurrentSeconds = 0;
    int countingDownMinutes = 0, countingDownSeconds = 0;

    /// The one damage entry of the player.
    void ApplyDamage(int damage);
    /// The instant-death volumes and the crush: fatal whatever is left, through armour and the
    /// shield of a continue alike.
    void InstantDeath();
    /// Adds health without a clamp (negative amounts drain it).
    void HealPlayer(float healAmt);
    /// Answer to the named message "Die".
    void Die();
    /// The start-of-level reset, 0.25 s after set-up.
    void Restart();
    void ReturnToStart();
    void ReenableCamera();
    void setInvencibilityTimer(int invencibilityTime);
    /// The save-me revive: back to the start when the player fell out of the level, the look on,
    /// 100 health added but at least 100 in all, and invulnerability for `invencibilityTime` s.
    void Revive(int invencibilityTime, bool returnToStart = false);
    void Respawn();
    void UpdateHunger(float hungerAmt);
    void UpdateThirst(float thirstAmt);

    void Enterbullettime();
    void Exitbullettime();
    /// Bullet time for 0.5 s of scaled time after a killing hit.
    void SlowMo();
    void StopClock();
    int GetMinutes() const { return m_CurrentMinutes; }
    int GetSeconds() const { return m_CurrentSeconds; }
    int CountingDownMinutes() const { return countingDownMinutes; }
    int CountingDownSeconds() const { return countingDownSeconds; }
    void UISetTapElement(bool activeTap, bool activeLabel, engine::Sprite* sprite);
    void UpdateReticle(int reticleType);

    /// The level clock (started at set-up).
    engine::Routine StartClock();
    engine::Routine resetInvencibility(int invencibilityTime);

    static void Describe(engine::TypeBuilder<FPSPlayer>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void OnGUI() override;

    // Health side.
    /// A hit of `damage` (for the pain sound and the kick) that takes `taken` health.
    void Hit(int damage, float taken);
    void ShowHealth();
    void ShowBlood();
    void PainSound(int damage);
    void DamageKick(int damage);
    void RegenerateAndStarve();
    /// Starts the fade that reloads the level, or reloads it at once without a fade; false when
    /// the level cannot be reloaded.
    bool SpawnLevelFade();
    bool ReloadLevel();
    void PlayAtCamera(engine::AudioClip* clip, float volume = 1.0f);
    void PlayOnPlayer(engine::AudioClip* clip);
    engine::Routine SlowMoRoutine();

    // Frame side.
    void UpdateBulletTime();
    void UpdateRestart();
    void UpdateZoom(Weapon* w);
    void UpdateCrosshair(Weapon* w);
    void UpdateUseProbe(Weapon* w);
    engine::Sprite* UseSprite(engine::GameObject* target);
    void SetCrosshairActive(bool active);
    int LevelSlot(int current) const;

    LogOnce missing;
};

}  // namespace game
