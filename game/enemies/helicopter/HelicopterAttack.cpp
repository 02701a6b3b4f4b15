/*
 * Runs the attack on two parallel tracks. StartAttackingMode sets checkForPlayerInSight, which
 * lets Update turn the body, cast the sight ray and pitch the gun each frame, and it starts the
 * StartShooting routine, which launches a burst at a fixed interval. The sight track decides when
 * the countdown to searching starts or is cancelled; the firing track casts its own ray from the
 * muzzle before it asks the pool for a bullet. Both tracks reach the player through Player(),
 * which refreshes the shared playerTransform.
 */
#include "game/enemies/helicopter/HelicopterAttack.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "game/enemies/helicopter/HelicopterAnimations.h"
#include "game/enemies/helicopter/HelicopterChase.h"
#include "game/enemies/helicopter/HelicopterMovement.h"
#include "game/enemies/helicopter/HelicopterSight.h"
#include "game/enemies/helicopter/HelicopterSoundManager.h"
#include "game/enemies/helicopter/HelicopterStatesController.h"

namespace game {

using engine::Mathf;
using engine::Vector3;

void HelicopterAttack::Describe(engine::TypeBuilder<HelicopterAttack>& t) {
    t.Field("layerMask", &HelicopterAttack::layerMask)
        .Field("turretPointTransform", &HelicopterAttack::turretPointTransform)
        .Field("turretGunTransform", &HelicopterAttack::turretGunTransform)
        .Field("minimumTurretRotation", &HelicopterAttack::minimumTurretRotation)
        .Field("maximumTurretRotation", &HelicopterAttack::maximumTurretRotation)
        .Field("heightOffset", &HelicopterAttack::heightOffset)
        .Field("bulletInstantiationTransform", &HelicopterAttack::bulletInstantiationTransform)
        .Field("ghostObject", &HelicopterAttack::ghostObject)
        .Field("inaccuracyDegree", &HelicopterAttack::inaccuracyDegree)
        .Field("rateBetweenBullets", &HelicopterAttack::rateBetweenBullets)
        .Field("rateBetweenShots", &HelicopterAttack::rateBetweenShots)
        .Field("numberOfBulletsPerShot", &HelicopterAttack::numberOfBulletsPerShot)
        .Field("secondsToStartSearching", &HelicopterAttack::secondsToStartSearching)
        .Method("StartShooting", &HelicopterAttack::StartShooting)
        .Method("Shots", &HelicopterAttack::Shots)
        .Method("ChangeToSearchMode", &HelicopterAttack::ChangeToSearchMode);
}

// Sets the same tuning values as the header defaults and looks up the aim marker again. The
// turret, gun and muzzle transforms, the layer mask and attackDistance stay as they are.
void HelicopterAttack::SetUpHelicopterAttack() {
    heightOffset = 0.0f;
    minimumTurretRotation = 5.0f;
    maximumTurretRotation = 30.0f;
    ghostObject = FindActiveTransform("GhostObject");
    secondsToStartSearching = 5.0f;
    inaccuracyDegree = 0.0f;
    rateBetweenBullets = 0.2f;
    rateBetweenShots = 5.0f;
    numberOfBulletsPerShot = 10.0f;
}

void HelicopterAttack::Start() {
    helicopterStates = GetComponent<HelicopterStatesController>();
    helicopterMovement = GetComponent<HelicopterMovement>();
    helicopterChase = GetComponent<HelicopterChase>();
    helicopterAnimations = GetComponent<HelicopterAnimations>();
    helicopterSoundManager = GetComponent<HelicopterSoundManager>();
    bulletPooling = GetComponent<BulletPooling>();
    if (!ghostObject.Alive()) ghostObject = FindActiveTransform("GhostObject");
    // Without a living brain, attackDistance keeps its header default of 60.
    if (HelicopterStatesController* brain = helicopterStates.Alive())
        attackDistance = brain->GetChasingDistance();
    Player();
}

// Refreshes playerTransform from the chase component. If that component is gone, the last known
// transform is used for as long as it lives.
engine::Transform* HelicopterAttack::Player() {
    if (HelicopterChase* chase = helicopterChase.Alive()) playerTransform = chase->GetPlayerTransform();
    return playerTransform.Alive();
}

void HelicopterAttack::StartAttackingMode() {
    checkForPlayerInSight = true;
    if (HelicopterMovement* m = helicopterMovement.Alive()) m->GoDownToAttack();
    if (HelicopterAnimations* a = helicopterAnimations.Alive()) a->StartFrontTilt();
    StartRoutine("StartShooting", StartShooting());
}

void HelicopterAttack::StopAttackingMode() {
    checkForPlayerInSight = false;
    if (HelicopterMovement* m = helicopterMovement.Alive()) m->GoUpAgain();
    if (HelicopterAnimations* a = helicopterAnimations.Alive()) a->StopTilts();
    // Shots runs as a routine of its own, so stopping StartShooting alone would let a burst in
    // progress play to its end.
    StopRoutine("StartShooting");
    StopRoutine("Shots");
}

void HelicopterAttack::Update() {
    // Player() must succeed first: the methods below dereference playerTransform without checking
    // it.
    if (!checkForPlayerInSight || !Player()) return;
    RotateTowardsPlayer();
    PlayerIsInSight();
}

void HelicopterAttack::RotateTowardsPlayer() {
    Vector3 look = playerTransform->position() - transform()->position();
    // Dropping the height difference keeps the turn to yaw. A player exactly above or below then
    // leaves a zero vector, which gives no direction to look in.
    look.y = 0.0f;
    if (look == Vector3::zero()) return;
    // The factor eases the turn: a 0.02 s frame gives 0.2, a fifth of the angle still left.
    transform()->SetRotation(engine::Quaternion::Slerp(
        transform()->rotation(), engine::Quaternion::LookRotation(look), engine::Time::deltaTime() * 10.0f));
}

// Casts one sight ray and acts on changes between seen and hidden. When the ray gives no collider,
// both flags keep their last values.
void HelicopterAttack::PlayerIsInSight() {
    engine::Transform* turret = turretPointTransform.Alive();
    if (!turret) return;
    if (!CastSightRay(turret, playerTransform->position(), attackDistance, layerMask.value, hit) ||
        !hit.collider)
        return;
    if (hit.collider->CompareTag("Player")) {
        playerInSight = true;
        // waitStarted is true while the player is seen, so the countdown is started or stopped
        // once per change, not once per frame. Hidden for 3 s and then seen again, he cancels it;
        // hiding once more starts a full secondsToStartSearching.
        if (!waitStarted) {
            waitStarted = true;
            StopRoutine("ChangeToSearchMode");
        }
        RotateTurretAndShoot();
    } else {
        playerInSight = false;
        if (waitStarted) {
            waitStarted = false;
            StartRoutine("ChangeToSearchMode", ChangeToSearchMode());
        }
    }
}

// Uses the straight-line distance, not the distance along the ground. With heightOffset 0, a
// height difference of 10 at distance 40 gives about 14 degrees; directly overhead the two are
// equal, giving 45, which the default limit cuts to 30. A player level with the helicopter or
// above it gets the minimum.
float HelicopterAttack::TurretPitch(const Vector3& helicopter, const Vector3& player) const {
    float rise = helicopter.y - (player.y + heightOffset);
    // atan2 of a non-negative run is the arctangent of rise / run, and stays finite at run 0.
    float angle = std::atan2(rise, Vector3::Distance(helicopter, player)) * Mathf::Rad2Deg;
    // A non-finite position can still produce NaN, and range comparisons cannot be relied on to
    // catch that.
    if (!std::isfinite(angle)) angle = minimumTurretRotation;
    return Mathf::Clamp(angle, minimumTurretRotation, maximumTurretRotation);
}

// Sets the gun's pitch and keeps its local yaw and roll. Bullets come from the Shots routine, not
// from here.
void HelicopterAttack::RotateTurretAndShoot() {
    engine::Transform* gun = turretGunTransform.Alive();
    if (!gun) return;
    Vector3 local = gun->localEulerAngles();
    gun->SetLocalEulerAngles(
        {TurretPitch(transform()->position(), playerTransform->position()), local.y, local.z});
}

void HelicopterAttack::Shoot() {
    engine::Transform* player = Player();
    engine::Transform* muzzle = bulletInstantiationTransform.Alive();
    if (!player || !muzzle) return;
    Vector3 target = player->position();
    // Sideways offset at the player's distance: 40 m with 2 degrees gives about 1.4 m, and 0
    // degrees gives none.
    float spread =
        Vector3::Distance(target, transform()->position()) * Mathf::Tan(inaccuracyDegree * Mathf::Deg2Rad);
    float a = static_cast<float>(engine::Random::Range(-1, 2));
    float b = static_cast<float>(engine::Random::Range(-1, 2));
    // The offset runs along the world X and Y axes, whichever way the helicopter faces.
    Vector3 aim = target + Vector3(spread * a, spread * b, 0.0f);
    // With a marker, the muzzle aims at the marker's new position; without one, it aims at the
    // point directly.
    if (engine::Transform* ghost = ghostObject.Alive()) {
        ghost->SetPosition(aim);
        ghost->LookAt(transform()->position());
        muzzle->LookAt(ghost->position());
    } else if (aim != muzzle->position()) {
        muzzle->LookAt(aim);
    }
    Vector3 direction = aim - muzzle->position();
    // A zero vector cannot be normalised into a ray direction.
    if (direction == Vector3::zero()) return;
    engine::RaycastHit shot;
    if (!engine::Physics::Raycast(muzzle->position(), direction.normalized(), shot, attackDistance,
                                  layerMask.value))
        return;
    // A wall in between, or an aim point spread wide enough to miss the player, means no bullet
    // leaves the pool.
    if (!shot.collider || !shot.collider->CompareTag("Player")) return;
    // The muzzle's rotation sets the flight direction, so the LookAt above has to come first.
    if (BulletPooling* pool = bulletPooling.Alive()) pool->FireBullet(muzzle->position(), muzzle->rotation());
}

// The interval counts from burst start to burst start. By default 10 bullets at 0.2 s take 2 s,
// leaving a 3 s pause; 30 bullets would need 6 s and be cut off at 5 s by the StopRoutine here.
engine::Routine HelicopterAttack::StartShooting() {
    while (true) {
        StopRoutine("Shots");
        StartRoutine("Shots", Shots());
        co_await engine::WaitForSeconds(rateBetweenShots);
    }
}

engine::Routine HelicopterAttack::Shots() {
    // The count is a float: 2.5 gives three shots (i = 0, 1, 2), and zero or less gives none.
    for (int i = 0; static_cast<float>(i) < numberOfBulletsPerShot; ++i) {
        Shoot();
        // The sound plays for each step of the burst, whether or not Shoot released a bullet.
        if (HelicopterSoundManager* s = helicopterSoundManager.Alive()) s->PlayShootingSound();
        co_await engine::WaitForSeconds(rateBetweenBullets);
        if (HelicopterSoundManager* s = helicopterSoundManager.Alive()) s->StopFxSound();
    }
}

// Reaches the brain only if PlayerIsInSight does not stop it by name during the wait.
engine::Routine HelicopterAttack::ChangeToSearchMode() {
    co_await engine::WaitForSeconds(secondsToStartSearching);
    if (HelicopterStatesController* brain = helicopterStates.Alive()) brain->FromAttackToSearch();
}

}  // namespace game
