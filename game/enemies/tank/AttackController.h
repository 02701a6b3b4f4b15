#pragma once
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

/// The turret: turns the head towards the player, lifts the barrel to the player's height, fires
/// ballistic shells while the barrel sees the player and starts the lost-sight timer when it
/// does not.
class AttackController : public engine::MonoBehaviour {
    VANTREL_TYPE(AttackController, engine::MonoBehaviour)

    /// Seconds between shots.
    float fireRate = 1.0f;
    /// Turret turning speed, radians per second.
    float aiming = 1.0f;
    /// Shell damage.
    int damage = 15;
    /// Shell launch speed, metres per second of game time.
    float bulletSpeed = 100.0f;
    float fireRange = 20.0f;
    float attackRange = 60.0f;
    /// Ready to fire.
    bool shoot = true;
    float inaccuracyXYDegree = 5.0f;
    float inaccuracyZDegree = 2.0f;
    engine::Ref<engine::GameObject> head;
    /// Shell template.
    engine::Ref<engine::GameObject> proyectile;
    /// The muzzle.
    engine::Ref<engine::Transform> spawnPoint;
    engine::RoutineId fireControl;
    engine::Ref<engine::Animator> barrelAnim;
    engine::Ref<engine::Animator> tankAnim;
    engine::Ref<engine::GameObject> fireParticle;
    engine::Ref<engine::GameObject> dustParticle;
    engine::Ref<engine::AudioSource> turretSound;
    engine::Ref<engine::AudioSource> shootSound;
    bool Aiming = false;
    /// Seconds without sight of the player before the search starts.
    float isLostTime = 10.0f;
    /// Aim marker.
    engine::Ref<engine::Transform> GhostObject;
    /// Last-known-position marker.
    engine::Ref<engine::Transform> GhostObject2;
    engine::Vector3 lastPlayerPos;
    bool isPlayerLost = false;
    engine::RoutineId isLostTimer;
    /// Kept for scenes; the turret does not write the game's time scale (pause, bullet time and
    /// the popups own it).
    float timeSpeed = 1.0f;
    engine::Ref<engine::Transform> barrel;
    /// The height the barrel's elevation is measured from.
    float playerHeightOffset = 73.3f;

    float GetFireRange() const { return fireRange; }
    float GetAttackRange() const { return attackRange; }
    /// Turns the turret towards the player (or to rest when a side ray meets a non-enemy while firing).
    void IsAiming(engine::GameObject* player);
    /// Aims the shot and fires when the barrel sees the player; otherwise starts the lost-sight timer.
    void FireProjectile(engine::GameObject* player);
    /// The player is in sight again: the lost-sight timer stops.
    void SetLostFalse();
    void StopTurretSound();
    engine::Routine IsLostCount();
    /// Fires one shell, then waits `wait` seconds of game time before the next may go.
    engine::Routine FireRoutine(float wait);
    /// The barrel's elevation in degrees for a target `heightAboveOffset` above the offset height
    /// and `distance` away, within [-5, 60].
    static float Elevation(float heightAboveOffset, float distance);

    static void Describe(engine::TypeBuilder<AttackController>& t);

private:
    void Awake() override;
    bool SideBlocked() const;

    LogOnce missing;
};

}  // namespace game
