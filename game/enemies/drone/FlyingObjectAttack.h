#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class BulletPooling;
class FlyingObjectAnimations;

/// The drone's turret: the sight and line-of-fire rays the brain decides by, the aimed shots of
/// a hovering attack and the fixed-angle shots of a figure-eight, all from the drone's own pool.
class FlyingObjectAttack : public engine::MonoBehaviour {
    VANTREL_TYPE(FlyingObjectAttack, engine::MonoBehaviour)

    float listenerRange = 0.0f;
    /// Attack distance and the length of the line-of-fire ray.
    float attackRange = 0.0f;
    /// Horizontal distance below which the player counts as under the drone.
    float rangeToSearch = 0.0f;
    engine::Ref<engine::Transform> turrenGunTransform;
    engine::Ref<engine::Transform> bulletInstantiationTransform;
    float heightOffset = 0.0f;
    engine::LayerMask layerMask;
    float minmumTurretRotation = 0.0f, maximumTurretRotation = 0.0f;
    float numberOfBulletsPerFire = 0.0f;
    float fireRate = 0.0f;
    float bulletRate = 0.0f;
    float inaccuracyDegree = 0.0f;
    engine::Ref<engine::Transform> ghostObject;
    float numberOfBulletsPerFireForEight = 0.0f;
    float fireRateForEight = 0.0f;
    float bulletRateForEight = 0.0f;
    float turretAngles = 0.0f;
    engine::RaycastHit hit;
    engine::Ref<FlyingObjectAnimations> flyingObjectAnimations;
    float frontTiltDegrees = 0.0f;
    /// The drone's own pool, of the kind the helicopter carries.
    engine::Ref<BulletPooling> bulletPooling;

    /// Whether the player (a collider tagged "Player") is seen along the gun's turning aim.
    bool IsInSight(const engine::Vector3& playerPosition);
    /// Pitches the gun at the player and tells whether the line of fire reaches him.
    bool AimToPlayer(const engine::Vector3& playerPosition);
    /// One aimed bullet, spread by inaccuracyDegree.
    void Shoot(const engine::Vector3& playerPosition);
    /// One bullet at the fixed figure-eight pitch.
    void Shoot2();

    float GetListenerRange() const { return listenerRange; }
    float GetAttackRange() const { return attackRange; }
    float GetRangeToSearch() const { return rangeToSearch; }

    static void Describe(engine::TypeBuilder<FlyingObjectAttack>& t);

private:
    void Start() override;
    engine::Transform* Gun();
    void SetGunPitch(float degrees);
    void Launch();

    LogOnce missing;
};

}  // namespace game
