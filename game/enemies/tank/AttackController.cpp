/*
 * Aims and fires the tank's turret. Awake collects animators and sound sources from the hierarchy;
 * after that IsAiming turns the head and FireProjectile tilts the barrel and casts a ray along it.
 * A ray that meets the player starts FireRoutine, which launches a shell and holds the next one
 * back through `shoot`. A ray that meets something else starts IsLostCount, which switches the
 * tank's shared state to searching unless SetLostFalse stops it in time.
 */
#include "game/enemies/tank/AttackController.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/time/Time.h"
#include "game/enemies/tank/TankAIController.h"
#include "game/enemies/tank/TankIdle.h"
#include "game/enemies/tank/TankStateController.h"
#include "game/enemies/tank/proyectileController.h"

namespace game {

using engine::Vector3;

namespace {
engine::Animator* AnimatorOf(engine::Transform* t) { return t ? t->gameObject()->GetComponent<engine::Animator>() : nullptr; }
engine::Transform* FirstChild(engine::Transform* t) { return t && t->childCount() > 0 ? t->GetChild(0) : nullptr; }
}  // namespace

void AttackController::Describe(engine::TypeBuilder<AttackController>& t) {
    t.Field("fireRate", &AttackController::fireRate)
        .Field("aiming", &AttackController::aiming)
        .Field("damage", &AttackController::damage)
        .Field("bulletSpeed", &AttackController::bulletSpeed)
        .Field("fireRange", &AttackController::fireRange)
        .Field("attackRange", &AttackController::attackRange)
        .Field("inaccuracyXYDegree", &AttackController::inaccuracyXYDegree)
        .Field("inaccuracyZDegree", &AttackController::inaccuracyZDegree)
        .Field("head", &AttackController::head)
        .Field("proyectile", &AttackController::proyectile)
        .Field("spawnPoint", &AttackController::spawnPoint)
        .Field("fireParticle", &AttackController::fireParticle)
        .Field("dustParticle", &AttackController::dustParticle)
        .Field("isLostTime", &AttackController::isLostTime)
        .Field("GhostObject", &AttackController::GhostObject)
        .Field("GhostObject2", &AttackController::GhostObject2)
        .Field("timeSpeed", &AttackController::timeSpeed)
        .Field("barrel", &AttackController::barrel)
        .Field("playerHeightOffset", &AttackController::playerHeightOffset)
        .Method("IsLostCount", &AttackController::IsLostCount);
}

// Finds parts by their place in the hierarchy: the barrel's animator sits on the first child of
// the head's first child, the tank's on the head's parent. Rearranging those objects leaves the
// references empty, and the code that uses them then skips the animation.
void AttackController::Awake() {
    shoot = true;
    engine::Transform* headT = head.Alive() ? head->transform() : nullptr;
    barrelAnim = AnimatorOf(FirstChild(FirstChild(headT)));
    tankAnim = AnimatorOf(headT ? headT->parent() : nullptr);
    if (headT) turretSound = headT->gameObject()->GetComponent<engine::AudioSource>();
    if (engine::Transform* muzzle = spawnPoint.Alive()) shootSound = muzzle->gameObject()->GetComponent<engine::AudioSource>();
    if (engine::GameObject* fx = fireParticle.Alive()) fx->SetActive(false);
    if (engine::GameObject* fx = dustParticle.Alive()) fx->SetActive(false);
    auto* ai = GetComponent<TankAIController>();
    // Gives null without a TankAIController or when audioFX is too short; IsAiming and FireRoutine
    // check the clip before they play it.
    auto clip = [ai](TankAIController::Clip slot) -> engine::AudioClip* {
        auto i = static_cast<size_t>(slot);
        return ai && i < ai->audioFX.size() ? ai->audioFX[i].Alive() : nullptr;
    };
    if (engine::AudioSource* s = turretSound.Alive()) {
        s->clip = clip(TankAIController::TurretTurning);
        s->loop = true;
    }
    if (engine::AudioSource* s = shootSound.Alive()) {
        s->clip = clip(TankAIController::Shot);
        s->loop = false;
    }
}

// A turret without a muzzle counts as unblocked, so IsAiming still turns it.
bool AttackController::SideBlocked() const {
    engine::Transform* muzzle = spawnPoint.Alive();
    if (!muzzle) return false;
    engine::RaycastHit hit;
    Vector3 left = -muzzle->right();
    bool found = engine::Physics::Raycast(muzzle->position(), left, hit, 2.0f) ||
                 engine::Physics::Raycast(muzzle->position(), muzzle->right(), hit, 2.0f);
    return found && hit.collider && !hit.collider->CompareTag("Enemy");
}

void AttackController::IsAiming(engine::GameObject* player) {
    if (!player) return;
    auto* states = GetComponent<TankStateController>();
    // Only the firing state gives way to an obstacle; in other states the head keeps turning
    // towards the player.
    if (SideBlocked() && states && states->myAIState == TankStateController::AIStates::_Firing) {
        if (auto* idle = GetComponent<TankIdle>()) idle->IsNotAiming();
        return;
    }
    engine::Transform* headT = head.Alive() ? head->transform() : nullptr;
    if (!headT) {
        missing.Error("AttackController: no turret head to turn", this);
        return;
    }
    Aiming = true;
    engine::Transform* from = barrel.Alive() ? barrel.Alive() : headT;
    Vector3 to = player->transform()->position() - from->position();
    // Flattened so that the head follows only the player's bearing; height is left to the barrel
    // in FireProjectile.
    to.y = 0.0f;
    // The turn is capped at aiming times the frame time: 1.0 over a 0.02 s frame allows 0.02
    // radians, a little over one degree.
    Vector3 forward = Vector3::RotateTowards(headT->forward(), to, aiming * engine::Time::deltaTime(), 0.5f);
    // A player straight above or below makes `to` zero, and the result can shrink to a vector with
    // no direction to face.
    if (forward.sqrMagnitude() > 1e-8f) headT->SetForward(forward);
    if (engine::AudioSource* s = turretSound.Alive(); s && s->clip.Alive() && !s->isPlaying()) s->Play();
}

// Takes the height as the opposite side and the distance as the hypotenuse: 5 up at 10 away gives
// asin(0.5), 30 degrees, while 5 down gives -30 and is held at -5.
float AttackController::Elevation(float heightAboveOffset, float distance) {
    // A height step larger than the distance (or no distance) would leave arcsine's domain.
    float ratio = distance > 0.0f ? engine::Mathf::Clamp(heightAboveOffset / distance, -1.0f, 1.0f) : 0.0f;
    return engine::Mathf::Clamp(std::asin(ratio) * engine::Mathf::Rad2Deg, -5.0f, 60.0f);
}

// Aims again on each call, even during the reload wait; `shoot` holds back only the shot itself.
void AttackController::FireProjectile(engine::GameObject* player) {
    if (!player) return;
    engine::Transform* muzzle = spawnPoint.Alive();
    engine::Transform* barrelT = barrel.Alive();
    if (!muzzle || !barrelT) {
        missing.Error("AttackController: the turret has no muzzle (spawnPoint) or barrel", this);
        return;
    }
    Vector3 target = player->transform()->position();
    float d = (target - transform()->position()).magnitude();
    // The tangent turns the error angle into an offset at the target's distance: 5 degrees gives
    // about 0.0875, so at 20 m a random factor of 1 moves the aim point 1.75 m. The offset runs
    // along the world's X and Y axes.
    float s = std::tan(inaccuracyXYDegree * engine::Mathf::Deg2Rad);
    Vector3 aim = target + Vector3(d * s * static_cast<float>(engine::Random::Range(-1, 2)),
                                   d * s * static_cast<float>(engine::Random::Range(-1, 2)), 0.0f);
    if (engine::Transform* ghost = GhostObject.Alive()) {
        ghost->SetPosition(aim);
        ghost->LookAt(transform());
        muzzle->LookAt(ghost);
    } else {
        muzzle->LookAt(aim);
    }
    float elevation = Elevation(target.y - playerHeightOffset, d);
    Vector3 angles = barrelT->localEulerAngles();
    // A negative X angle raises the barrel, so an elevation of 30 is set as -30, give or take
    // inaccuracyZDegree.
    angles.x = -(elevation + engine::Random::Range(-inaccuracyZDegree, inaccuracyZDegree));
    barrelT->SetLocalRotation(engine::Quaternion::Euler(angles));

    engine::RaycastHit hit;
    // Reaches 40 m with the default fireRange. When the ray meets nothing, the call ends here and
    // the lost-sight timer is neither started nor stopped.
    if (!engine::Physics::Raycast(muzzle->position(), barrelT->forward(), hit, 2.0f * fireRange)) return;
    lastPlayerPos = target;
    if (hit.collider && hit.collider->CompareTag("Player")) {
        engine::Log::Info("Target looked...", this);
        StopTurretSound();
        if (shoot) {
            // Closed before the routine starts and opened again at its end, so the frames between
            // cannot launch another shell. Stopping the routine midway would leave it closed.
            shoot = false;
            fireControl = StartRoutine(FireRoutine(fireRate));
        }
        SetLostFalse();
        return;
    }
    // Keeps later frames from starting a second countdown. The flag stays set after the countdown
    // has run out, until SetLostFalse clears it.
    if (!isPlayerLost) {
        isPlayerLost = true;
        isLostTimer = StartRoutine("IsLostCount", IsLostCount());
    }
}

// Each missing part is skipped on its own, so the reload wait runs even when no shell could be
// made.
engine::Routine AttackController::FireRoutine(float wait) {
    if (engine::AudioSource* s = shootSound.Alive(); s && s->clip.Alive()) s->Play();
    engine::Log::Info("FiredBullet", this);
    engine::Transform* muzzle = spawnPoint.Alive();
    engine::GameObject* shellTemplate = proyectile.Alive();
    if (!shellTemplate) missing.Error("AttackController: no shell template (proyectile)", this);
    if (muzzle && shellTemplate) {
        engine::GameObject* shell = engine::GameObject::Instantiate(shellTemplate, muzzle->position(), muzzle->rotation());
        if (shell) {
            // The speed is per second of game time, whatever the frame rate or time scale at launch.
            if (auto* body = shell->GetComponent<engine::Rigidbody>()) body->SetVelocity(muzzle->forward() * bulletSpeed);
            if (auto* controller = shell->GetComponent<proyectileController>()) controller->damage = damage;
        }
    }
    if (engine::Animator* a = barrelAnim.Alive(); a && a->isInitialized()) a->SetTrigger("Fire");
    if (engine::Animator* a = tankAnim.Alive(); a && a->isInitialized()) a->SetTrigger("Fire");
    if (engine::GameObject* fx = fireParticle.Alive()) fx->SetActive(true);
    if (engine::GameObject* fx = dustParticle.Alive()) fx->SetActive(true);
    co_await engine::WaitForSeconds(wait);
    shoot = true;
}

void AttackController::SetLostFalse() {
    isPlayerLost = false;
    // Must be the same name that FireProjectile starts the routine under, or the countdown runs
    // on.
    StopRoutine("IsLostCount");
}

void AttackController::StopTurretSound() {
    if (engine::AudioSource* s = turretSound.Alive()) s->Stop();
}

engine::Routine AttackController::IsLostCount() {
    co_await engine::WaitForSeconds(isLostTime);
    auto* states = GetComponent<TankStateController>();
    // The tank may have died during the wait; going on would put a wreck back into the searching
    // state.
    if (!states || states->myAIState == TankStateController::AIStates::_Death) co_return;
    states->isSearching = true;
    if (engine::Transform* marker = GhostObject2.Alive()) marker->SetPosition(lastPlayerPos);
    states->myAIState = TankStateController::AIStates::_Searching;
}

}  // namespace game
