#pragma once
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/RaycastHit.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class BulletPooling;
class HelicopterAnimations;
class HelicopterChase;
class HelicopterMovement;
class HelicopterSoundManager;
class HelicopterStatesController;

/// The gun run: hovers low, turns to the player, pitches the gun and fires bursts of pooled
/// bullets; a shot fires only when its ray reaches the player. Losing sight of the player for
/// secondsToStartSearching sends the brain searching.
class HelicopterAttack : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterAttack, engine::MonoBehaviour)

    /// Layers the sight ray and the shot ray can hit.
    engine::LayerMask layerMask = engine::LayerMask(~(1 << 2));
    /// Where the sight rays start (also turned by the chase and the search).
    engine::Ref<engine::Transform> turretPointTransform;
    /// The visible gun whose local pitch follows the player.
    engine::Ref<engine::Transform> turretGunTransform;
    /// Gun pitch limits, degrees.
    float minimumTurretRotation = 5.0f, maximumTurretRotation = 30.0f;
    /// Added to the player's height for the pitch, m.
    float heightOffset = 0.0f;
    /// Where bullets appear.
    engine::Ref<engine::Transform> bulletInstantiationTransform;
    /// The aim marker; the object named "GhostObject" when empty.
    engine::Ref<engine::Transform> ghostObject;
    /// Spread of the aim point, degrees.
    float inaccuracyDegree = 0.0f;
    /// Seconds between the shots of a burst.
    float rateBetweenBullets = 0.2f;
    /// Seconds from the start of one burst to the start of the next.
    float rateBetweenShots = 5.0f;
    float numberOfBulletsPerShot = 10.0f;
    /// Seconds without sight of the player before the search begins.
    float secondsToStartSearching = 5.0f;
    engine::RaycastHit hit;
    /// Sight and shot range, m (the brain's chase distance).
    float attackDistance = 60.0f;
    bool checkForPlayerInSight = false;
    bool waitStarted = false;
    bool playerInSight = false;

    void StartAttackingMode();
    void StopAttackingMode();
    engine::Transform* GetTurretPointTransform() const { return turretPointTransform.Alive(); }
    bool PlayerInSight() const { return playerInSight; }
    void SetUpHelicopterAttack();
    /// One shot at the player; fires a pooled bullet only when the shot ray reaches him.
    void Shoot();
    /// The gun pitch toward the player, degrees within the limits.
    float TurretPitch(const engine::Vector3& helicopter, const engine::Vector3& player) const;

    static void Describe(engine::TypeBuilder<HelicopterAttack>& t);

private:
    void Start() override;
    void Update() override;
    void RotateTowardsPlayer();
    void PlayerIsInSight();
    void RotateTurretAndShoot();
    engine::Transform* Player();
    engine::Routine StartShooting();
    engine::Routine Shots();
    engine::Routine ChangeToSearchMode();

    engine::Ref<HelicopterStatesController> helicopterStates;
    engine::Ref<HelicopterMovement> helicopterMovement;
    engine::Ref<HelicopterChase> helicopterChase;
    engine::Ref<HelicopterAnimations> helicopterAnimations;
    engine::Ref<HelicopterSoundManager> helicopterSoundManager;
    engine::Ref<BulletPooling> bulletPooling;
    engine::Ref<engine::Transform> playerTransform;
};

}  // namespace game
