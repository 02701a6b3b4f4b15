/*
 * Turns the drone's gun, casts rays from it to learn whether the player is the first thing hit,
 * and sends bullets out of the drone's pool. IsInSight and AimToPlayer do not fire; their caller
 * decides when to shoot. Shoot and Shoot2 each set a direction first and then end in Launch, which
 * reads position and rotation from the muzzle. Both ray tests write to the same hit, so it holds
 * the result of the latest one.
 */
#include "game/enemies/drone/FlyingObjectAttack.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/time/Time.h"
#include "game/enemies/helicopter/BulletPooling.h"
#include "game/enemies/drone/FlyingObjectAnimations.h"

namespace game {

using engine::Vector3;

namespace {
// How fast the sight ray follows the player, radians per second.
constexpr float kSightTurnRate = 10.0f;
}  // namespace

void FlyingObjectAttack::Describe(engine::TypeBuilder<FlyingObjectAttack>& t) {
    t.Field("listenerRange", &FlyingObjectAttack::listenerRange)
        .Field("attackRange", &FlyingObjectAttack::attackRange)
        .Field("rangeToSearch", &FlyingObjectAttack::rangeToSearch)
        .Field("turrenGunTransform", &FlyingObjectAttack::turrenGunTransform)
        .Field("bulletInstantiationTransform", &FlyingObjectAttack::bulletInstantiationTransform)
        .Field("heightOffset", &FlyingObjectAttack::heightOffset)
        .Field("layerMask", &FlyingObjectAttack::layerMask)
        .Field("minmumTurretRotation", &FlyingObjectAttack::minmumTurretRotation)
        .Field("maximumTurretRotation", &FlyingObjectAttack::maximumTurretRotation)
        .Field("numberOfBulletsPerFire", &FlyingObjectAttack::numberOfBulletsPerFire)
        .Field("fireRate", &FlyingObjectAttack::fireRate)
        .Field("bulletRate", &FlyingObjectAttack::bulletRate)
        .Field("inaccuracyDegree", &FlyingObjectAttack::inaccuracyDegree)
        .Field("ghostObject", &FlyingObjectAttack::ghostObject)
        .Field("numberOfBulletsPerFireForEight", &FlyingObjectAttack::numberOfBulletsPerFireForEight)
        .Field("fireRateForEight", &FlyingObjectAttack::fireRateForEight)
        .Field("bulletRateForEight", &FlyingObjectAttack::bulletRateForEight)
        .Field("turretAngles", &FlyingObjectAttack::turretAngles);
}

void FlyingObjectAttack::Start() {
    flyingObjectAnimations = GetComponent<FlyingObjectAnimations>();
    bulletPooling = GetComponent<BulletPooling>();
}

engine::Transform* FlyingObjectAttack::Gun() {
    engine::Transform* gun = turrenGunTransform.Alive();
    if (!gun) missing.Error("FlyingObjectAttack: no turret gun set", this);
    return gun;
}

bool FlyingObjectAttack::IsInSight(const Vector3& playerPosition) {
    engine::Transform* gun = Gun();
    if (!gun) return false;
    Vector3 toPlayer = playerPosition - gun->position();
    // With the player at the gun's own position there is no direction to turn to or cast along, so
    // this counts as not seen.
    if (toPlayer.sqrMagnitude() < Vector3::kEpsilon) return false;
    // Takes the gun's forward before LookAt changes it. The ray may swing only 10 radians a second
    // from there, about 11 degrees in a frame of 0.02 s, so a player who moves quickly across the
    // view can be missed for a frame although the gun itself snaps straight to him.
    Vector3 direction =
        Vector3::RotateTowards(gun->forward(), toPlayer, engine::Time::deltaTime() * kSightTurnRate, 0.0f);
    gun->LookAt(playerPosition);
    if (!engine::Physics::Raycast(gun->position(), direction, hit, listenerRange, layerMask)) return false;
    // The nearest collider in layerMask decides: a wall in front of the player makes this false.
    return hit.collider && hit.collider->CompareTag("Player");
}

void FlyingObjectAttack::SetGunPitch(float degrees) {
    engine::Transform* gun = Gun();
    if (!gun) return;
    Vector3 e = gun->localEulerAngles();
    gun->SetLocalEulerAngles({degrees, e.y, e.z});
}

bool FlyingObjectAttack::AimToPlayer(const Vector3& playerPosition) {
    engine::Transform* gun = Gun();
    if (!gun) return false;
    // The angle is positive while the drone is higher than the player plus heightOffset. With a
    // rise of 10 and a straight-line distance of 20 it is about 26.6 degrees.
    float rise = transform()->position().y - (playerPosition.y + heightOffset);
    float distance = Vector3::Distance(transform()->position(), playerPosition);
    float angle = std::atan2(rise, distance) * 180.0f / engine::Mathf::PI;
    if (FlyingObjectAnimations* tilt = flyingObjectAnimations.Alive()) frontTiltDegrees = tilt->GetFrontTiltDegrees();
    // The body's configured front tilt is taken off before the clamp, so the limits apply to the
    // gun's local pitch: 26.6 degrees with a front tilt of 20 leaves 6.6 to be clamped.
    SetGunPitch(engine::Mathf::Clamp(angle - frontTiltDegrees, minmumTurretRotation, maximumTurretRotation));
    Vector3 toPlayer = playerPosition - gun->position();
    if (toPlayer.sqrMagnitude() < Vector3::kEpsilon) return false;
    // This ray runs straight to the player and not along the clamped barrel, so it tests for
    // obstacles and attackRange, not whether the gun could reach the needed pitch.
    if (!engine::Physics::Raycast(gun->position(), toPlayer.normalized(), hit, attackRange, layerMask)) return false;
    if (!hit.collider) return false;
    engine::Log::Info("RAYCAST TAG: " + hit.collider->gameObject()->tag, this);
    return hit.collider->CompareTag("Player");
}

void FlyingObjectAttack::Shoot(const Vector3& playerPosition) {
    engine::Transform* muzzle = bulletInstantiationTransform.Alive();
    if (!muzzle) {
        missing.Error("FlyingObjectAttack: no muzzle point set", this);
        return;
    }
    // The miss distance grows with range, which keeps the angular error the same: at 20 units an
    // inaccuracy of 3 degrees gives about 1.05 units.
    float spread = Vector3::Distance(transform()->position(), playerPosition) *
                   std::tan(inaccuracyDegree * engine::Mathf::Deg2Rad);
    float i = static_cast<float>(engine::Random::Range(-1, 2));
    float j = static_cast<float>(engine::Random::Range(-1, 2));
    // The offset lies along the world's x and y axes and leaves z alone, whichever way the drone
    // faces.
    Vector3 aim = playerPosition + Vector3(spread * i, spread * j, 0.0f);
    if (engine::Transform* ghost = ghostObject.Alive()) {
        ghost->SetPosition(aim);
        ghost->LookAt(transform()->position());
    }
    // Must come before Launch, which copies the muzzle's rotation to the bullet.
    muzzle->LookAt(aim);
    Launch();
}

void FlyingObjectAttack::Shoot2() {
    // Sets only the gun's pitch. The muzzle is not turned towards anything here, so Launch uses
    // whatever rotation it has at that moment.
    SetGunPitch(turretAngles);
    Launch();
}

void FlyingObjectAttack::Launch() {
    engine::Transform* muzzle = bulletInstantiationTransform.Alive();
    BulletPooling* pool = bulletPooling.Alive();
    // The muzzle is checked here as well as in Shoot, because Shoot2 arrives without having looked
    // at it.
    if (!muzzle || !pool) {
        missing.Error("FlyingObjectAttack: no muzzle point or bullet pool to shoot from", this);
        return;
    }
    // The result is ignored: when the pool has no free bullet, this shot is simply left out.
    pool->FireBullet(muzzle->position(), muzzle->rotation());
}

}  // namespace game
