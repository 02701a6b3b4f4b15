#pragma once
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class HelicopterStatesController;

/// The pursuit: flies to the player every frame and gives up (FLYING) when its sight ray meets
/// something other than him. Holds the player for every helicopter component.
class HelicopterChase : public engine::MonoBehaviour {
    VANTREL_TYPE(HelicopterChase, engine::MonoBehaviour)

    /// The player's transform; the locator's player when the scene leaves it empty.
    engine::Ref<engine::Transform> playerTransform;
    /// Layers the sight ray can hit.
    engine::LayerMask layerMask = engine::LayerMask(~(1 << 2));
    engine::Ref<HelicopterStatesController> helicopterStates;
    engine::Ref<engine::Transform> turretPointTransform;
    engine::Ref<engine::NavMeshAgent> navMeshAgent;
    /// Sight ray length, m (the brain's chase distance).
    float chaseDistance = 60.0f;
    bool startChasing = false;

    void StartChasing();
    void StopChasing();
    /// The player, taken from the locator the first time it is needed.
    engine::Transform* GetPlayerTransform();
    void SetUpHelicopterchase();

    static void Describe(engine::TypeBuilder<HelicopterChase>& t);

private:
    void Start() override;
    void Update() override;
    void PlayerIsInSight();
    void ChasePlayer();
};

}  // namespace game
