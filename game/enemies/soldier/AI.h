#pragma once
#include "engine/anim/Animation.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/weapons/ISightRange.h"

namespace game {

class AutoWayPoint;
class FPSRigidBodyWalker;
class PlayerWeapons;
class Weapon;

/// The legacy soldier's brain: stands watch or patrols numbered waypoints, looks and listens for
/// the player, attacks, shoots and searches where it saw the player last. It moves with a
/// character controller; with Mine set it is the legacy spider-bot and detonates instead of firing.
class AI : public engine::MonoBehaviour, public ISightRange {
    VANTREL_TYPE(AI, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerObj;
    /// Not read.
    engine::Ref<engine::GameObject> weaponObj;
    engine::Ref<FPSRigidBodyWalker> FPSWalker;
    engine::Ref<PlayerWeapons> PlayerWeaponsComponent;
    engine::Ref<Weapon> WeaponBehaviorComponent;
    engine::Ref<engine::CharacterController> controller;
    engine::Ref<engine::Animation> animation;
    /// Chance that the soldier exists at all when enabled.
    float randomSpawnChance = 1.0f;
    float runSpeed = 6.0f, walkSpeed = 1.0f, walkAnimSpeed = 1.0f, runAnimSpeed = 1.0f;
    /// Current move speed.
    float speedAmt = 1.0f;
    float pushPower = 5.0f, rotationSpeed = 5.0f;
    bool targetPlayer = true;
    float shootRange = 15.0f;
    /// The sight range; grows when the soldier hears shots or is hit.
    float attackRange = 30.0f;
    float listenRange = 30.0f;
    float shotDuration = 0.0f, shootAnimSpeed = 1.0f;
    /// The sight range in effect.
    float attackRangeAmt = 30.0f;
    float sneakRangeMod = 0.4f;
    /// Degrees.
    float shootAngle = 3.0f;
    float dontComeCloserRange = 5.0f;
    /// Seconds.
    float delayShootTime = 0.35f;
    float eyeHeight = 2.0f;
    float pickNextWaypointDistance = 2.0f;
    engine::Ref<engine::Transform> target;
    float lastSearchTime = 0.0f;
    float targetDistance = 0.0f;
    /// Aim at the player's lean object instead of the target.
    bool pursueTarget = false;
    engine::Vector3 lastVisiblePlayerPosition;
    /// Seconds of search left.
    float timeout = 3.0f;
    bool heardPlayer = false, sawPlayer = false;
    bool doPatrol = true, patrolOnce = false, walkOnPatrol = true;
    engine::Ref<AutoWayPoint> curWayPoint, firstWayPoint;
    bool countBackwards = false;
    float Gravity = 8.0f;
    bool Mine = false;
    bool Exploded = false;

    engine::Routine StandWatch();
    engine::Routine Patrol();
    engine::Routine AttackPlayer();
    engine::Routine Shoot();
    engine::Routine SearchPlayer(engine::Vector3 position);
    bool CanSeeTarget();
    bool MoveTowards(const engine::Vector3& position);
    void RotateTowards(const engine::Vector3& position);
    void SetSpeed(float speed);
    AutoWayPoint* PickNextWaypoint(AutoWayPoint* current);

    float AttackRange() const override { return attackRange; }
    void SetAttackRange(float range) override { attackRange = range; }

    static void Describe(engine::TypeBuilder<AI>& t);

private:
    void OnEnable() override;
    void FixedUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& hit) override;

    bool Grounded() const;
    void FallStep();
    void Fade(const char* clip, float time);
    /// One sight test at most every 0.75 s.
    bool TimedSightTest();
};

}  // namespace game
