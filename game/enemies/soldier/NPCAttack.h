/*
 * Holds the gun's tuning values together with the state of the burst in progress. Fire, Update and
 * LateUpdate share that state, so a change to one of the flags affects all three.
 */
#pragma once
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class AI;
class AppleFall;
class BreakableObject;
class CharacterDamage;
class ExplosiveObject;
class FPSPlayer;
class LeanColliderDamage;
class MineExplosion;

/// The legacy soldier's gun: "Fire" starts a burst at the brain's last seen player position,
/// one ray (or arrow) per fireRate.
class NPCAttack : public engine::MonoBehaviour {
    VANTREL_TYPE(NPCAttack, engine::MonoBehaviour)

    engine::Ref<FPSPlayer> player;
    // This and the target refs below are refilled by Dispatch when their layer is hit, so they may
    // still point to an earlier shot's target.
    engine::Ref<LeanColliderDamage> leanColliderDamage;
    engine::Ref<CharacterDamage> characterDamage;
    engine::Ref<AppleFall> appleFall;
    engine::Ref<BreakableObject> breakableObject;
    engine::Ref<ExplosiveObject> explosiveObject;
    engine::Ref<MineExplosion> mineExplosion;
    engine::Ref<AI> AIComponent;
    engine::Ref<engine::Transform> myTransform;
    float range = 100.0f;
    // Largest offset of the aim point on each axis, in world units, so the angular spread shrinks
    // with distance.
    float inaccuracy = 0.5f;
    /// Seconds between shots.
    float fireRate = 0.097f;
    // A burst of 3 with randomShots 3 fires 3 to 5 shots.
    int burstShots = 0, randomShots = 0;
    float force = 20.0f;
    float damage = 10.0f;
    // Rolled anew for each shot that hits.
    float damageAmt = 0.0f;
    /// Never spent: nothing reloads.
    int bulletsPerClip = 50, ammo = 150;
    float reloadTime = 1.75f;
    float flashTime = 0.02f;
    // True while idle; it starts true so that the gun waits for the first Fire.
    bool doneShooting = true;
    int shotsFired = 0;
    // Whether randShotsAmt has been drawn for the current burst.
    bool randBurstState = false;
    int randShotsAmt = 0;
    // shooting blocks the next shot until fireRate has passed; mFlashState marks a flash still to
    // be shown.
    bool shooting = false, reloading = false, mFlashState = false;
    engine::Ref<engine::Renderer> muzzleFlash;
    /// When set the gun shoots arrows.
    engine::Ref<engine::GameObject> ArrowObj;
    engine::Ref<engine::AudioClip> firesnd;
    float fireSndRandPitch = 0.86f;
    engine::Ref<engine::AudioClip> reloadsnd, noammosnd;
    int bulletsLeft = 0;
    float shootStartTime = 0.0f, shootElapsedTime = 0.0f;

    void Fire();
    void FireOneShot();
    void RecalculateDifficulty();
    int GetBulletsLeft() const { return bulletsLeft; }

    static void Describe(engine::TypeBuilder<NPCAttack>& t);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void Dispatch(engine::Collider* hit);
};

}  // namespace game
