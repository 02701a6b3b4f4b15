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

/// A weapon lying in the level: gives ammunition for a carried weapon, or the weapon itself, then
/// switches to it. When the player carries as many counted weapons as he may, taking one gives up
/// another. Touching it takes it only from the empty hand; the use button always does.
class WeaponPickup : public engine::MonoBehaviour {
    VANTREL_TYPE(WeaponPickup, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerGameObject;
    engine::Ref<PlayerWeapons> playerWeapons;
    /// The pickup disappears when used.
    bool removeOnUse = true;
    WeaponID weaponID = WeaponID::Unarmed;
    /// Kept for older scenes; play goes by `weaponID`.
    int weaponNumber = 0;
    engine::Ref<engine::AudioClip> pickupSound, fullSound;
    engine::Ref<engine::Sprite> weaponPickupReticle;

    void PickUpItem();
    /// Authoring aid: `weaponID` becomes the last identifier whose name is part of the object's name.
    void SetID();

    static void Describe(engine::TypeBuilder<WeaponPickup>& t);

protected:
    /// The newer generation: no carrying limit, switches only from the empty hand, sounds at the
    /// player in the sniper scenes, and touching it always takes it.
    virtual bool Newer() const { return false; }

private:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider* other) override;
    void Touched(engine::GameObject* other);
    /// Tops up the reserve of a carried, unlocked weapon by a clip.
    void GiveAmmo(Weapon& carried);
    static void Unlock(PlayerWeapons& inventory, Weapon& w, bool removeOnUse);
    void ApplyCarryingLimit(PlayerWeapons& inventory, Weapon& picked, Weapon* previous);

    LogOnce missing;
};

}  // namespace game
