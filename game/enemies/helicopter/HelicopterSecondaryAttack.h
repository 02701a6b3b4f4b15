#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"
#include "game/player/LogOnce.h"

namespace game {

class BulletPooling;
class HelicopterChase;
class HelicopterSoundManager;

/// The bomb run: circles the player along path points that follow him and drops two pooled bombs
/// every rateToDropBombs seconds.
class HelicopterSecondaryAttack : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterSecondaryAttack, engine::MonoBehaviour)

    /// Path points in visiting order: this helicopter's own copies of those under
    /// "HelicopterAuxObjects", made at set-up when empty.
    std::vector<engine::Ref<engine::Transform>> eightMovementPoints;
    /// Carries the path points during a bomb run and follows the player.
    engine::Ref<engine::Transform> auxiliarParentTransform;
    /// Bomb spawn points on the helicopter; the first two are used.
    std::vector<engine::Ref<engine::Transform>> bombInstantiators;
    /// Seconds between two drops.
    float rateToDropBombs = 3.0f;
    int pointsCounter = 0;
    bool startSecondaryAttack = false;

    /// Path points closer than this (path length, m) count as reached.
    static constexpr float kPointReached = 5.0f;

    void StartAttack();
    void StopAttack();
    /// The path points ride with the helicopter again.
    void StartedToFly() { ReparentPoints(transform()); }
    void SetUpHelicopterSecondaryAttack();
    /// One drop: a bomb at each of the first two spawn points, fewer when the pool runs short.
    void DropBombs();

    static void Describe(engine::TypeBuilder<HelicopterSecondaryAttack>& t);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DropOwnPoints();
    void MoveThroughPoints();
    void SetPointsToPlayer();
    void ReparentPoints(engine::Transform* parent);
    engine::Transform* Player();
    engine::Routine StartShooting();

    engine::Ref<HelicopterChase> helicopterChase;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    engine::Ref<BulletPooling> bulletPooling;
    engine::Ref<HelicopterSoundManager> helicopterSoundManager;
    LogOnce missing;
};

}  // namespace game
