#pragma once
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class PlayerWeapons;
class Weapon;

/// The visible and audible side of the player's hits: the impact object and hit sound chosen by
/// the surface tag, the bullet marks, and the bullet, bubble and arrow tracers. Impact objects and
/// tracer emitters are live scene objects moved to each hit; marks are created per hit and removed
/// by time. Nothing here changes the game state.
class WeaponEffects : public engine::MonoBehaviour {
    VANTREL_TYPE(WeaponEffects, engine::MonoBehaviour)

    using Objects = std::vector<engine::Ref<engine::GameObject>>;
    using Clips = std::vector<engine::Ref<engine::AudioClip>>;

    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;
    /// The object whose children hold the weapon holder.
    engine::Ref<engine::GameObject> weaponObj;

    // Impact objects, one per surface; each child holds a particle system.
    engine::Ref<engine::GameObject> dirtImpact, metalImpact, woodImpact, waterImpact, glassImpact, fleshImpact,
        stoneImpact;
    engine::Ref<engine::GameObject> dirtImpactMelee, metalImpactMelee, woodImpactMelee, stoneImpactMelee;
    /// The one chosen for the current hit.
    engine::Ref<engine::GameObject> impactObj;

    // Tracer emitters.
    engine::Ref<engine::GameObject> tracerParticles, bubbleParticles, arrowParticles;

    // Bullet-mark templates (each carries `FadeOutDecals`).
    Objects dirtMarks, metalMarks, woodMarks, glassMarks, stoneMarks, dirtMarksMelee, metalMarksMelee, woodMarksMelee;
    engine::Ref<engine::GameObject> markObj;

    Clips defaultImpactSounds, metalImpactSounds, woodImpactSounds, waterImpactSounds, glassImpactSounds,
        fleshImpactSounds, stoneImpactSounds, defaultImpactSoundsMelee, metalImpactSoundsMelee,
        woodImpactSoundsMelee, fleshImpactSoundsMelee, stoneImpactSoundsMelee;
    /// The clip chosen last.
    engine::Ref<engine::AudioClip> hitSound;
    /// Volume of the hit sound (0.35 for weapons with several rays, 1 semi-automatic, else 0.8).
    float hitVolumeAmt = 1.0f;

    void ImpactEffects(const engine::RaycastHit& hit);
    void BulletMarks(const engine::RaycastHit& hit);
    void BulletTracers(engine::Vector3 direction, engine::Transform* MuzzleFlashTransform, bool submerged);
    void ArrowTracers(engine::Vector3 direction, engine::Transform* MuzzleFlashTransform, bool submerged);

    static void Describe(engine::TypeBuilder<WeaponEffects>& t);

private:
    void Start() override;

    void ChooseImpact(const Weapon& w, const engine::GameObject& target);
    const Objects* ChooseMarks(const Weapon& w, const engine::GameObject& target) const;
    void PlaceChildren(const engine::RaycastHit& hit);
    void PlaceEmitter(engine::GameObject* emitter, const engine::Vector3& at, const engine::Vector3& direction);
    Weapon* Active();

    LogOnce missing;
};

}  // namespace game
