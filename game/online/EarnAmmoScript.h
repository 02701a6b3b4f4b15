#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/weapons/IEarnAmmo.h"

namespace game {

class LaunchController;
class UIManager;
class Weapon;

/// The earn-ammo action: refills the reserve of the weapon in hand, without an ad.
class EarnAmmoScript : public engine::MonoBehaviour, public IEarnAmmo {
    VANTREL_TYPE(EarnAmmoScript, engine::MonoBehaviour)

    engine::Ref<LaunchController> launchController;
    engine::Ref<UIManager> UI;
    /// The object holding the player's weapons.
    engine::Ref<engine::GameObject> m_WeaponList;
    /// The weapon last refilled.
    engine::Ref<Weapon> m_WeaponToReward;

    /// The level's clips percentage from the balance settings; none installed gives the plain
    /// clip size.
    static inline std::function<float()> clipsPercentage;

    void RewardAmmo() override;
    engine::GameObject* ButtonObject() override { return gameObject(); }
    void onVideoAdWatched(int) {}
    void onVideoFailed() {}

    /// The reserve a refill gives a weapon of `bulletsPerClip` rounds a clip.
    static int RefillAmount(int bulletsPerClip, const float* clipsPercent);

    static void Describe(engine::TypeBuilder<EarnAmmoScript>& t) {
        t.Method("RewardAmmo", &EarnAmmoScript::RewardAmmo);
    }
};

}  // namespace game
