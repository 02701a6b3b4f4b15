#include "game/core/Data.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/core/PrefsEncoding.h"

namespace game {

namespace {
constexpr const char* kFinishedTutorial = "FinishedTutorial";
constexpr const char* kReplayingTutorial = "ReplayingTutorial";
constexpr const char* kEquipedWeapon = "EquipedWeapon";
constexpr const char* kPlayerSpawnPoint = "PlayerSpawnPoint";
constexpr const char* kPlayerSpawnRotation = "PlayerSpawnRotation";
constexpr const char* kDifficultySelected = "DifficultySelected";

template <typename E>
std::string NameOf(E value) {
    std::string_view name = engine::EnumToName(value);
    // A value outside its enumeration still gets a key of its own rather than colliding.
    return name.empty() ? std::to_string(static_cast<long long>(value)) : std::string(name);
}
}  // namespace

void Data::SetBool(std::string_view key, bool value) { PrefsEncoding::SetBool(key, value); }
bool Data::GetBool(std::string_view key) { return PrefsEncoding::GetBool(key); }
void Data::SetBool(std::string_view key, const std::vector<bool>& values) {
    PrefsEncoding::SetBoolArray(key, values);
}
std::vector<bool> Data::GetBoolArray(std::string_view key) { return PrefsEncoding::GetBoolArray(key); }

std::string Data::AttachmentKey(WeaponID type, WeaponUpgradeID upgradeID, WeaponAttachType attachType) {
    return engine::Fmt::Format("{0}_{1}_{2}", NameOf(type), NameOf(upgradeID), NameOf(attachType));
}

void Data::SaveAttachment(std::string_view key, std::string_view id, bool value) {
    SetBool(engine::Fmt::Format("{0}_{1}", key, id), value);
}

bool Data::LoadAttachment(std::string_view key, std::string_view id) {
    return GetBool(engine::Fmt::Format("{0}_{1}", key, id));
}

std::string Data::WeaponUnlockByLevelKey(WeaponID id) {
    return engine::Fmt::Format("WeaponUnlockedByLevel_{0}", NameOf(id));
}

bool Data::WeaponUnlocked(WeaponID id) { return GetBool(WeaponUnlockByLevelKey(id)); }
void Data::WeaponUnlocked(WeaponID id, bool value) { SetBool(WeaponUnlockByLevelKey(id), value); }

bool Data::FinishedTutorial() { return GetBool(kFinishedTutorial); }
void Data::FinishedTutorial(bool value) { SetBool(kFinishedTutorial, value); }
bool Data::ReplayingTutorial() { return GetBool(kReplayingTutorial); }
void Data::ReplayingTutorial(bool value) { SetBool(kReplayingTutorial, value); }

WeaponID Data::LastWeapon() {
    int value = engine::Prefs::GetInt(kEquipedWeapon, 0);
    if (value < 0 || value >= kWeaponIDCount) {
        engine::Log::Error(engine::Fmt::Format("{0} holds {1}, which is no weapon", kEquipedWeapon, value));
        return WeaponID::Unarmed;
    }
    return static_cast<WeaponID>(value);
}

void Data::LastWeapon(WeaponID value) { engine::Prefs::SetInt(kEquipedWeapon, static_cast<int>(value)); }

engine::Vector3 Data::PlayerSpawnPoint() { return PrefsEncoding::GetVector3(kPlayerSpawnPoint); }
void Data::PlayerSpawnPoint(const engine::Vector3& position) {
    PrefsEncoding::SetVector3(kPlayerSpawnPoint, position);
}
engine::Quaternion Data::PlayerSpawnRotation() { return PrefsEncoding::GetQuaternion(kPlayerSpawnRotation); }
void Data::PlayerSpawnRotation(const engine::Quaternion& rotation) {
    PrefsEncoding::SetQuaternion(kPlayerSpawnRotation, rotation);
}

int Data::DifficultySelected() {
    int value = engine::Prefs::GetInt(kDifficultySelected, 0);
    if (value < 0 || value > 2) {
        engine::Log::Error(
            engine::Fmt::Format("{0} holds {1}, which is no difficulty", kDifficultySelected, value));
        return 0;
    }
    return value;
}

void Data::DifficultySelected(int difficulty) { engine::Prefs::SetInt(kDifficultySelected, difficulty); }

}  // namespace game
