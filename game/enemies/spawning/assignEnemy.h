#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class Enemy;

/// Goal mode: sends its enemy to the goal object instead of the player.
class assignEnemy : public engine::MonoBehaviour {
    VANTREL_TYPE(assignEnemy, engine::MonoBehaviour)

    engine::Ref<Enemy> enemy;
    /// Not read.
    engine::Ref<engine::Transform> player;
    /// The goal; the first EnemyGoalController's transform when not set.
    engine::Ref<engine::Transform> EnemyGoal;
    /// The goal has been applied again on the first frame.
    bool targetspot = false;

    static void Describe(engine::TypeBuilder<assignEnemy>& t);

private:
    void Start() override;
    void Update() override;
};

}  // namespace game
