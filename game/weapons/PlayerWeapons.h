#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"
#include "game/player/LogOnce.h"

namespace engine {
class AudioSource;
}

namespace game {

class CameraKick;
class FPSPlayer;
class FPSRigidBodyWalker;
class InputControl;
class Ironsights;
class PlayerWeaponSettings;
class Weapon;

/// The player's weapon holder: creates the carried weapons at level start from the settings asset
/// and the ownership flags, owns the list, the weapon in hand, the timed switch, dropping a weapon
/// into the world and the carrying count the pickups measure against.
///
/// One switch runs at a time: a switch asked for while one runs replaces it, so exactly one
/// carried weapon is active afterwards. A drop always brings up another weapon (the next unlocked
/// one, else the backup weapon, else the empty hand), so a dropped weapon is never both held and
/// lying in the world.
class PlayerWeapons : public engine::MonoBehaviour {
    VANTREL_TYPE(PlayerWeapons, engine::MonoBehaviour)

    /// Weapon to fall back to after the last counted weapon is dropped.
    WeaponID backupWeaponID = WeaponID::Machete;
    /// Carrying limit of counted weapons: 10 plus one per droppable weapon created at level start.
    int maxWeapons = 10;
    /// Carried weapons from index 1 on that are unlocked and count toward the total.
    int totalWeapons = 0;
    WeaponID currentWeaponID = WeaponID::Unarmed;
    engine::Ref<PlayerWeaponSettings> settings;
    /// The carried weapons in creation order; index 0 is the empty hand.
    std::vector<engine::Ref<Weapon>> weapons;
    engine::Ref<Weapon> activeWeapon;
    engine::Ref<engine::GameObject> playerObj, cameraObj, weaponObj;
    engine::Ref<engine::AudioClip> changesnd;
    /// Muzzle-flash colour of the weapons under water.
    engine::Color waterMuzzleFlashColor;
    /// Time of the last switch; time of the last sprint change (written by the weapon).
    float switchTime = -10.0f;
    float sprintSwitchTime = -10.0f;
    /// A switch (or a sprint change) is still in progress.
    bool switching = false;
    bool sprintSwitching = false;
    /// Set once the player's health has fallen below 1.
    bool deadDropped = false;
    bool audioPaused = false;

    PlayerWeaponSettings* Settings() const;
    const std::vector<WeaponID>& UnlockableIDs() const;
    const std::vector<engine::Ref<Weapon>>& Weapons() const { return weapons; }
    int Count() const { return static_cast<int>(weapons.size()); }
    /// List index of the active weapon, −1 when it is not in the list.
    int CurrentWeaponIndex() const;
    /// By list index; nullptr (logged) outside the list.
    Weapon* operator[](int index) const;
    /// The first carried weapon with that id, or nullptr.
    Weapon* operator[](WeaponID id) const;

    /// The carried weapon with that id, or a new inactive copy of its template (nullptr without one).
    Weapon* SpawnWeapon(WeaponID id);
    bool WeaponExists(WeaponID id) const;
    bool IsUnlocked(WeaponID id) const;
    bool IsUnlockable(WeaponID id) const { return IsUnlocked(id); }

    void SelectWeapon(WeaponID id);
    void SelectWeapon(int index);
    void StartWeaponSelect(int index) { SelectWeapon(index); }
    void SwitchToNext();
    void SwitchToPrevious();
    void DropWeapon(WeaponID id);
    void UpdateTotalWeapons();
    void AddWeaponNamesToTimeManager();
    /// Clears the banked ammunition of the weapons whose banks do not carry over between levels.
    void SetAmmoPrefs();

    /// The switch routine; started by the name "IE_SelectWeapon".
    engine::Routine IE_SelectWeapon(WeaponID id);
    engine::Routine IE_SelectWeaponIndex(int index);

    static void Describe(engine::TypeBuilder<PlayerWeapons>& t);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Weapon* CreateFromTemplate(Weapon& source);
    engine::Routine SwitchTo(engine::Ref<Weapon> target);
    void PrepareWeaponSwitching(Weapon* outgoing);
    void SetActiveWeapon(Weapon& next);
    void PlaySprintClip(Weapon& w, float normalizedTime, float speed, bool fade);
    void StartSwitch(engine::Routine routine);
    void HandleInput();
    void UpdateSound();
    float SinceLoad() const;
    /// The next unlocked carried weapon after `from`, or nullptr.
    Weapon* NextUnlocked(int from) const;

    engine::Ref<InputControl> InputComponent;
    engine::Ref<FPSRigidBodyWalker> FPSWalkerComponent;
    engine::Ref<FPSPlayer> FPSPlayerComponent;
    engine::Ref<Ironsights> IronsightsComponent;
    engine::Ref<CameraKick> CameraKickComponent;
    engine::Ref<engine::Transform> mainCamTransform;
    std::vector<engine::Ref<engine::AudioSource>> aSources;
    LogOnce missing;
};

}  // namespace game
