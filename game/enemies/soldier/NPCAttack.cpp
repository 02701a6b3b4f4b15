/*
 * Fires bursts of hitscan shots, or arrows, at the position the AI last saw the player. An outside
 * call to Fire takes the first shot and clears doneShooting; Update then repeats Fire, one shot
 * per fireRate, until the burst count is reached. FireOneShot casts the ray and rolls the damage,
 * and Dispatch hands it to whatever component fits the layer that was hit. LateUpdate drives the
 * muzzle flash from the elapsed time Update measured.
 */
#include "game/enemies/soldier/NPCAttack.h"

#include "engine/audio/AudioSource.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"
#include "game/enemies/base/ArrowProjectile.h"
#include "game/enemies/soldier/AI.h"
#include "game/player/FPSPlayer.h"
#include "game/player/PlayerLayers.h"
#include "game/weapons/AppleFall.h"
#include "game/weapons/BreakableObject.h"
#include "game/weapons/CharacterDamage.h"
#include "game/weapons/CombatLayers.h"
#include "game/weapons/ExplosiveObject.h"
#include "game/weapons/IDifficultyService.h"
#include "game/weapons/LeanColliderDamage.h"
#include "game/weapons/MineExplosion.h"
#include "game/weapons/Stats.h"

namespace game {

using engine::Vector3;

void NPCAttack::Describe(engine::TypeBuilder<NPCAttack>& t) {
    t.Field("range", &NPCAttack::range)
        .Field("inaccuracy", &NPCAttack::inaccuracy)
        .Field("fireRate", &NPCAttack::fireRate)
        .Field("burstShots", &NPCAttack::burstShots)
        .Field("randomShots", &NPCAttack::randomShots)
        .Field("force", &NPCAttack::force)
        .Field("damage", &NPCAttack::damage)
        .Field("bulletsPerClip", &NPCAttack::bulletsPerClip)
        .Field("ammo", &NPCAttack::ammo)
        .Field("reloadTime", &NPCAttack::reloadTime)
        .Field("flashTime", &NPCAttack::flashTime)
        .Field("muzzleFlash", &NPCAttack::muzzleFlash)
        .Field("ArrowObj", &NPCAttack::ArrowObj)
        .Field("firesnd", &NPCAttack::firesnd)
        .Field("fireSndRandPitch", &NPCAttack::fireSndRandPitch)
        .Field("reloadsnd", &NPCAttack::reloadsnd)
        .Field("noammosnd", &NPCAttack::noammosnd)
        .Message("Fire", &NPCAttack::Fire)
        .Message("RecalculateDifficulty", &NPCAttack::RecalculateDifficulty);
}

void NPCAttack::Start() {
    myTransform = transform();
    AIComponent = GetComponent<AI>();
    // Fire refuses to shoot at zero, so no shot is possible before this line has run, nor with
    // bulletsPerClip 0.
    bulletsLeft = bulletsPerClip;
    // Puts the last shot two intervals back: at time 0 the elapsed time is 0.194 against a
    // fireRate of 0.097, so the gun is ready at once and no flash shows.
    shootStartTime = -2.0f * fireRate;
    // Scales the field itself, which is why RecalculateDifficulty has to divide the old factor out
    // again.
    if (IDifficultyService* difficulty = IDifficultyService::instance()) damage *= difficulty->GetDifficulty();
}

void NPCAttack::Update() {
    shootElapsedTime = engine::Time::time() - shootStartTime;
    // Must come before the Fire call below, which returns at once while shooting is set.
    if (shootElapsedTime >= fireRate) shooting = false;
    // Ends the burst, and also keeps an idle gun here until Fire clears doneShooting. The count is
    // reset here and not in Fire, so a Fire call during a burst adds to that burst.
    if (doneShooting || shotsFired >= burstShots + randShotsAmt) {
        shotsFired = 0;
        doneShooting = true;
        randBurstState = false;
        return;
    }
    Fire();
    if (!randBurstState) {
        // Drawn once per burst. The upper end is excluded: randomShots 3 adds 0, 1 or 2 shots.
        randShotsAmt = randomShots > 0 ? engine::Random::Range(0, randomShots) : 0;
        randBurstState = true;
    }
}

void NPCAttack::LateUpdate() {
    engine::Renderer* flash = muzzleFlash.Alive();
    if (!flash) return;
    // Update measures the elapsed time before it fires, so its shot flashes on the next frame. At
    // 60 frames per second that is 0.017, under the flashTime of 0.02; one frame later, 0.033
    // turns the flash off.
    if (shootElapsedTime < flashTime && mFlashState) {
        flash->SetEnabled(true);
        // Cleared so that one shot switches the flash on once.
        mFlashState = false;
    } else if (shootElapsedTime >= flashTime) {
        flash->SetEnabled(false);
    }
}

void NPCAttack::Fire() {
    if (bulletsLeft == 0 || shooting) return;
    FireOneShot();
    shootStartTime = engine::Time::time();
    shooting = true;
    doneShooting = false;
}

void NPCAttack::FireOneShot() {
    AI* brain = AIComponent.Alive();
    float eyeHeight = brain ? brain->eyeHeight : 2.0f;
    Vector3 seen = brain ? brain->lastVisiblePlayerPosition : transform()->position() + transform()->forward();
    // Lowered by half the eye height because the ray below starts at the eye but takes its
    // direction from the object's origin. With eyeHeight 2 and a seen position level with this
    // object, the ray starts at height 2, drops 1 on the way and passes the seen position at
    // height 1, before the random offset.
    Vector3 aim = seen + Vector3(engine::Random::Range(-inaccuracy, inaccuracy),
                                 engine::Random::Range(-inaccuracy, inaccuracy) - eyeHeight / 2.0f,
                                 engine::Random::Range(-inaccuracy, inaccuracy));
    Vector3 from = transform()->position();
    Vector3 eye = from + Vector3(0, eyeHeight, 0);
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(eye, (aim - from).normalized(), hit, range, engine::Physics::AllLayers) && hit.collider) {
        // The direction is not normalized, so the push grows with distance: force 20 over 10 units
        // at a fixed step of 0.02 gives 20 * 10 / 2 = 100. Arrow guns push with the ray as well.
        if (engine::Rigidbody* body = hit.collider->attachedRigidbody())
            body->AddForceAtPosition(force * (aim - from) / (engine::Time::fixedDeltaTime() * 100.0f), hit.point);
        // A damage of 10 gives 10 to 20 per hit.
        damageAmt = engine::Random::Range(damage, 2.0f * damage);
        if (engine::GameObject* arrowTemplate = ArrowObj.Alive()) {
            // The copy starts where the template stands, so the template's placement is the launch
            // point. The arrow carries the damage, so the ray deals none itself, but it must hit
            // something within range for an arrow to be launched.
            engine::GameObject* copy = engine::GameObject::Instantiate(arrowTemplate, arrowTemplate->transform()->position(),
                                                                       arrowTemplate->transform()->rotation());
            if (auto* arrow = copy ? copy->GetComponent<ArrowProjectile>() : nullptr)
                arrow->Fire(this, engine::Mathf::FloatToIntSaturating(damageAmt), aim);
        } else {
            Dispatch(hit.collider);
        }
    }
    // The sound, the shot count and the flash do not depend on the ray hitting anything.
    if (auto* source = GetComponent<engine::AudioSource>(); source && source->enabled() && firesnd.Alive()) {
        source->pitch = engine::Random::Range(fireSndRandPitch, 1.0f);
        // Cancels the source's own volume: 0.5 gives a scale of 1.8, and their product is 0.9. A
        // muted source passes 0 instead of dividing by zero.
        source->PlayOneShot(firesnd.Alive(), source->volume > 0.0f ? 0.9f / source->volume : 0.0f);
    }
    ++shotsFired;
    mFlashState = true;
    // A disabled component gets no Update, so without this the burst would stop after its first
    // shot.
    SetEnabled(true);
}

// Picks the receiver by the layer of the collider's object; an object on another layer, or without
// the expected component, takes no damage.
void NPCAttack::Dispatch(engine::Collider* hit) {
    engine::GameObject* other = hit->gameObject();
    switch (other->layer) {
    case kAppleLayer:
        appleFall = other->GetComponent<AppleFall>();
        if (AppleFall* a = appleFall.Alive()) a->ApplyDamage(damageAmt);
        break;
    case kPlayerLayer:
    case kLeanColliderLayer:
        player = other->GetComponent<FPSPlayer>();
        if (FPSPlayer* p = player.Alive()) {
            p->ApplyDamage(engine::Mathf::FloatToIntSaturating(damageAmt));
        } else {
            // Tried only when the object has no FPSPlayer, so one shot does not count twice.
            leanColliderDamage = other->GetComponent<LeanColliderDamage>();
            if (LeanColliderDamage* l = leanColliderDamage.Alive()) l->ApplyDamage(damageAmt);
        }
        break;
    case kEnemyLayer:
        characterDamage = other->GetComponent<CharacterDamage>();
        if (CharacterDamage* c = characterDamage.Alive()) c->ApplyDamage(damageAmt, Vector3::zero(), transform()->position());
        // Independent of CharacterDamage: an object with both components receives the damage
        // through both.
        if (Stats* s = other->GetComponent<Stats>()) s->Damage(damageAmt, Vector3::zero(), transform()->position());
        break;
    case kPropBlastLayer:
        // All three are looked up before any damage is dealt, and one object may carry several of
        // them.
        breakableObject = other->GetComponent<BreakableObject>();
        explosiveObject = other->GetComponent<ExplosiveObject>();
        mineExplosion = other->GetComponent<MineExplosion>();
        if (BreakableObject* b = breakableObject.Alive()) b->ApplyDamage(damageAmt);
        if (ExplosiveObject* e = explosiveObject.Alive()) e->Damage(damageAmt);
        if (MineExplosion* m = mineExplosion.Alive()) m->ApplyDamage(damageAmt);
        break;
    default: break;
    }
}

void NPCAttack::RecalculateDifficulty() {
    IDifficultyService* difficulty = IDifficultyService::instance();
    if (!difficulty) return;
    float previous = difficulty->GetPreviousDifficulty();
    // No previous step: leave the damage as it is rather than divide by zero.
    if (!(previous > 0.0f)) return;
    // Swaps the old factor for the new one: 20 at previous difficulty 2 becomes 30 at difficulty
    // 3.
    damage = damage / previous * difficulty->GetDifficulty();
}

}  // namespace game
