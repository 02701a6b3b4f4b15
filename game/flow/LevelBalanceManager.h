#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class AmmoPickupC17;
class EnemyWeapon;
class FPSRigidBodyWalker;
class HealthPickup;
class Stats;

/// Applies the downloaded balance percentages of the open level to its pickups, enemies and the
/// player's speed, once, before any of them starts (it starts first), so the enemies copy the
/// balanced values into their own start. Without the balance settings the scene's values stand.
class LevelBalanceManager : public engine::MonoBehaviour {
    VANTREL_TYPE(LevelBalanceManager, engine::MonoBehaviour)

    /// The parents searched by FindParents.
    engine::Ref<engine::GameObject> ammoPickupsParent, enemiesParent, healthPacksParent, FPSPlayer;
    std::vector<engine::Ref<AmmoPickupC17>> ammoPickupsC17;
    std::vector<engine::Ref<EnemyWeapon>> enemiesWeapon;
    std::vector<engine::Ref<Stats>> enemiesStats;
    std::vector<engine::Ref<HealthPickup>> healthPickups;
    engine::Ref<FPSRigidBodyWalker> ridigBodyWalker;

    /// Fills the lists from the objects named "Ammo Pickups", "Enemies", "Health Pickups" and
    /// "FPS Player" (inactive children included).
    void FindParents();
    void ChangeBalance_AmmoPickups(float percent);
    void ChangeBalance_EnemyDamage(float percent);
    void ChangeBalance_EnemyHP(float percent);
    void ChangeBalance_HealthPickups(float percent);
    void ChangeBalance_PlayerSpeed(float percent);

    /// `value` + the whole part (toward zero) of `percent` × `value` / 100.
    static float WithWholeShare(float value, float percent);

    static void Describe(engine::TypeBuilder<LevelBalanceManager>& t);

private:
    void Start() override;
};

}  // namespace game
