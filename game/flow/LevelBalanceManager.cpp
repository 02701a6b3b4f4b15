/*
 * Scales a level's pickups, enemies and player speed by the percentages BalanceCentral holds.
 * Start searches the scene through FindParents when no list was filled, then hands each percentage
 * to its ChangeBalance method. Damage, health and speed are written back over the current value,
 * so a second pass would compound: 100 raised by 10 percent twice gives 121, not 120.
 */
#include "game/flow/LevelBalanceManager.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/enemies/base/EnemyWeapon.h"
#include "game/flow/BalanceCentral.h"
#include "game/player/FPSRigidBodyWalker.h"
#include "game/weapons/AmmoPickup.h"
#include "game/weapons/HealthPickup.h"
#include "game/weapons/IBalanceSettings.h"
#include "game/weapons/Stats.h"

namespace game {

namespace {
// Clearing first means that a repeated search replaces the list instead of doubling it. A null
// parent leaves the list empty.
template <typename T>
void Collect(engine::GameObject* parent, std::vector<engine::Ref<T>>& into) {
    into.clear();
    if (!parent) return;
    for (T* c : parent->GetComponentsInChildren<T>(true)) into.emplace_back(c);
}

// A parent already set in the scene wins; otherwise the object found by name is stored in the
// field for later calls. The result can be nullptr.
engine::GameObject* Named(engine::Ref<engine::GameObject>& field, const char* name) {
    if (!field) field = engine::GameObject::Find(name);
    return field.Alive();
}
}  // namespace

// A value of 35 at 10 percent has a share of 3.5, cut to 3, and becomes 38; at -10 percent it
// becomes 32. Small values may not move at all: 5 at 10 percent stays 5.
float LevelBalanceManager::WithWholeShare(float value, float percent) {
    float share = std::trunc(percent * value / 100.0f);
    // Outside data: a share that is not a number changes nothing.
    return std::isfinite(share) ? value + share : value;
}

void LevelBalanceManager::Start() {
    BalanceCentral* balance = BalanceCentral::instance.Alive();
    if (!balance) return;
    // A generated level lists nothing: its parents are searched instead.
    if (ammoPickupsC17.empty() && enemiesWeapon.empty() && enemiesStats.empty() && healthPickups.empty() &&
        !ridigBodyWalker)
        FindParents();
    ChangeBalance_AmmoPickups(balance->GetAmmoDrops());
    ChangeBalance_EnemyDamage(balance->GetAIDamage());
    ChangeBalance_EnemyHP(balance->GetAIHealthPoints());
    ChangeBalance_HealthPickups(balance->GetHealthPacks());
    ChangeBalance_PlayerSpeed(balance->GetPlayerSpeed());
}

void LevelBalanceManager::FindParents() {
    Collect(Named(ammoPickupsParent, "Ammo Pickups"), ammoPickupsC17);
    // Weapons and stats are both collected below this one object, so it is looked up once.
    engine::GameObject* enemies = Named(enemiesParent, "Enemies");
    Collect(enemies, enemiesWeapon);
    Collect(enemies, enemiesStats);
    Collect(Named(healthPacksParent, "Health Pickups"), healthPickups);
    engine::GameObject* player = Named(FPSPlayer, "FPS Player");
    // Without a player object the walker is cleared, and ChangeBalance_PlayerSpeed then returns
    // early.
    ridigBodyWalker = player ? player->GetComponentInChildren<FPSRigidBodyWalker>(true) : nullptr;
}

// Ammo takes its share from IBalanceSettings, not from WithWholeShare. References that are no
// longer alive are skipped, here and in the other lists.
void LevelBalanceManager::ChangeBalance_AmmoPickups(float percent) {
    for (auto& ref : ammoPickupsC17)
        if (AmmoPickupC17* pickup = ref.Alive()) pickup->ammoToAdd = IBalanceSettings::WithShare(pickup->ammoToAdd, percent);
}

void LevelBalanceManager::ChangeBalance_EnemyDamage(float percent) {
    for (auto& ref : enemiesWeapon)
        if (EnemyWeapon* gun = ref.Alive()) gun->SetDamage(WithWholeShare(gun->damage(), percent));
}

void LevelBalanceManager::ChangeBalance_EnemyHP(float percent) {
    for (auto& ref : enemiesStats)
        if (Stats* stats = ref.Alive()) stats->MaxHealth(WithWholeShare(stats->MaxHealth(), percent));
}

void LevelBalanceManager::ChangeBalance_HealthPickups(float percent) {
    for (auto& ref : healthPickups)
        if (HealthPickup* pickup = ref.Alive()) pickup->healthToAdd = WithWholeShare(pickup->healthToAdd, percent);
}

void LevelBalanceManager::ChangeBalance_PlayerSpeed(float percent) {
    FPSRigidBodyWalker* walker = ridigBodyWalker.Alive();
    // Speeds do not pass through WithWholeShare, so the check for a finite percentage has to be
    // made here; a NaN would otherwise spread into both speeds.
    if (!walker || !std::isfinite(percent)) return;
    // The share is not cut to a whole number, as speeds are small: 4 at 10 percent becomes 4.4,
    // where a whole share would change nothing.
    walker->walkSpeed += percent * walker->walkSpeed / 100.0f;
    walker->sprintSpeed += percent * walker->sprintSpeed / 100.0f;
}

void LevelBalanceManager::Describe(engine::TypeBuilder<LevelBalanceManager>& t) {
    t.Field("ammoPickupsParent", &LevelBalanceManager::ammoPickupsParent)
        .Field("enemiesParent", &LevelBalanceManager::enemiesParent)
        .Field("healthPacksParent", &LevelBalanceManager::healthPacksParent)
        .Field("FPSPlayer", &LevelBalanceManager::FPSPlayer)
        .Field("ammoPickupsC17", &LevelBalanceManager::ammoPickupsC17)
        .Field("enemiesWeapon", &LevelBalanceManager::enemiesWeapon)
        .Field("enemiesStats", &LevelBalanceManager::enemiesStats)
        .Field("healthPickups", &LevelBalanceManager::healthPickups)
        .Field("ridigBodyWalker", &LevelBalanceManager::ridigBodyWalker)
        .Method("FindParents", &LevelBalanceManager::FindParents)
        // Before every enemy, pickup and the walker start and copy their values.
        .ExecutionOrder(-200);
}

}  // namespace game
