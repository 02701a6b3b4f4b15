#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "game/enemies/base/BaseEnemy.h"
#include "game/player/LogOnce.h"
#include "platform/indicator/OffScreenIndicator.h"

namespace game {

/// The current soldiers and spiders: notices the player, attacks, flashes when hit and drops
/// cubes, a gun and a flying body when it dies. What it does frame by frame is decided by its
/// EnemyStateMachine; this component does the turning, sampling, animating and shooting.
class Enemy : public BaseEnemy {
    VANTREL_TYPE(Enemy, BaseEnemy)

    using State = EnemyState;
    using Type = EnemyType;
    using BehaviourType = EnemyBehaviourType;

    /// Clip names of the soldier models.
    struct AnimationName {
        static inline const std::string Idle = "idle";
        static inline const std::string Walk = "moveForward_d2";
        static inline const std::string Run = "runNoWeap_d2";
        static inline const std::string Shoot = "multiShot_d2";
        static inline const std::string Fire = "pistolFire_d2";
        static inline const std::string Aim = "pistolAim_d2";
    };

    /// The scene's off-screen target indicator; none when absent.
    engine::Ref<platform::OffScreenIndicator> OffScreenScript;
    /// The last random roam point found.
    engine::Vector3 randomPoint;

    /// Aggro: follows once the player is within listen distance, seen or not.
    engine::Routine SetFollowByDistance();
    engine::Routine ForceEnemiesToFollowPlayers();
    /// The sight test once, without the forced fallback. Nothing calls it.
    void OriginalSetFollow();
    void SetFollow();
    /// Starts the aggro routine, stopping one started before (copies must not pile up).
    void StartAggro();
    void StopAggro();

    /// Starts the attack routine unless one runs; `callback` runs when it ends.
    void Attack(std::function<void()> callback);
    /// Restarts the red flash.
    void Damage();
    void OnDamage(float amount, engine::Vector3 direction, engine::Vector3 position);
    /// The death drops.
    void Dead();

    /// Turns toward targetDelta; returns the angle measured before turning.
    float Rotate(const engine::Vector3& targetDelta);
    void Slerp(const engine::Quaternion& target, float time);
    bool RandomPoint(engine::Vector3& result);
    void PlayAnimationByType(const std::string& name, float fade);
    /// Takes the enemy's marker off the off-screen indicator (found by type when not set), logging
    /// the steps; nothing more without an indicator.
    void RemoveOffScreenMarker();

    static void Describe(engine::TypeBuilder<Enemy>& t);

private:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine IE_Attack();
    engine::Routine IE_Damage();
    float ClipLength(const std::string& name) const;

    engine::RoutineId aggroRoutine;
    int damageSubscription = 0;
    bool listening = false;
    LogOnce missing;
};

}  // namespace game
