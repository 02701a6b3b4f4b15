#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/core/WeaponID.h"
#include "game/player/LogOnce.h"

namespace game {

class PlayerWeapons;
class Weapon;

/// Ammunition lying in the level: fills the reserve of a carried weapon up to its maximum, or banks
/// the rounds for a weapon the player does not carry. Taken by touching it or with the use button.
class AmmoPickup : public engine::MonoBehaviour {
    VANTREL_TYPE(AmmoPickup, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerGameObject;
    engine::Ref<PlayerWeapons> playerWeapons;
    WeaponID weaponID = WeaponID::Unarmed;
    /// Kept for older scenes; play goes by `weaponID`.
    int weaponNumber = 0;
    bool removeOnUse = true;
    engine::Ref<engine::AudioClip> pickupSound, fullSound;
    /// Rounds given.
    int ammoToAdd = 1;
    /// Crosshair shown while the use probe points at the pickup.
    engine::Ref<engine::Sprite> ammoPickupReticle;

    void PickUpItem();

    static void Describe(engine::TypeBuilder<AmmoPickup>& t);

protected:
    /// The newer generation plays its sounds at the player and shows a full notice in the sniper
    /// scenes.
    virtual bool Newer() const { return false; }
    virtual void ShowFull() {}

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Touched(engine::GameObject* other);
    engine::Vector3 SoundPoint(bool full) const;

    LogOnce missing;
};

/// The newer ammunition pickup: also taken by shooting it, and in the sniper scenes it tells the
/// player for `time` seconds when the weapon is already full.
class AmmoPickupC17 : public AmmoPickup {
    VANTREL_TYPE(AmmoPickupC17, AmmoPickup)

    /// Seconds the full notice stays.
    int time = 0;
    engine::Ref<engine::GameObject> fullText;

    static void Describe(engine::TypeBuilder<AmmoPickupC17>& t) {
        t.Field("time", &AmmoPickupC17::time).Field("fullText", &AmmoPickupC17::fullText);
    }

protected:
    bool Newer() const override { return true; }
    void ShowFull() override;
};

}  // namespace game
