#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A ledge the player pulls himself up over: while he touches it he is lifted and carried
/// forward; once he is past it, it switches itself off until something enters its re-arming
/// volume.
class EdgeClimbTrigger : public engine::MonoBehaviour {
    VANTREL_TYPE(EdgeClimbTrigger, engine::MonoBehaviour)

    float upwardPullForce = 0.3f;
    engine::Ref<engine::GameObject> playerObj;

    static void Describe(engine::TypeBuilder<EdgeClimbTrigger>& t) {
        t.Field("upwardPullForce", &EdgeClimbTrigger::upwardPullForce);
    }

private:
    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
