#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/core/WeaponAttachType.h"
#include "game/core/WeaponID.h"
#include "game/core/WeaponUpgradeID.h"

namespace game {

/// Typed save keys over the preference store. Never flushes the store itself.
class Data {
public:
    static void SetBool(std::string_view key, bool value);
    static bool GetBool(std::string_view key);
    static void SetBool(std::string_view key, const std::vector<bool>& values);
    static std::vector<bool> GetBoolArray(std::string_view key);

    /// "{weapon}_{upgrade}_{attachment}" with the value names, e.g. "AK47_Upgrade2_Scope".
    static std::string AttachmentKey(WeaponID type, WeaponUpgradeID upgradeID, WeaponAttachType attachType);
    /// The flag under key + "_" + id ("unlocked" or "on").
    static void SaveAttachment(std::string_view key, std::string_view id, bool value);
    static bool LoadAttachment(std::string_view key, std::string_view id);

    /// "WeaponUnlockedByLevel_" + the weapon's value name (never its number).
    static std::string WeaponUnlockByLevelKey(WeaponID id);
    static bool WeaponUnlocked(WeaponID id);
    static void WeaponUnlocked(WeaponID id, bool value);

    static bool FinishedTutorial();
    static void FinishedTutorial(bool value);
    static bool ReplayingTutorial();
    static void ReplayingTutorial(bool value);

    /// "EquipedWeapon"; Unarmed when missing or not a weapon.
    static WeaponID LastWeapon();
    static void LastWeapon(WeaponID value);

    static engine::Vector3 PlayerSpawnPoint();
    static void PlayerSpawnPoint(const engine::Vector3& position);
    static engine::Quaternion PlayerSpawnRotation();
    static void PlayerSpawnRotation(const engine::Quaternion& rotation);

    /// "DifficultySelected": 0 easy, 1 medium, 2 hard; 0 when missing or out of range.
    static int DifficultySelected();
    static void DifficultySelected(int difficulty);
};

}  // namespace game
