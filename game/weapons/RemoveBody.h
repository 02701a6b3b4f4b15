#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// A dead body that removes itself after a while and leaves its gun pickup in the world. On a
/// dead-body template, `GunPickup` is the pickup template a dying soldier drops.
class RemoveBody : public engine::MonoBehaviour {
    VANTREL_TYPE(RemoveBody, engine::MonoBehaviour)

    /// Game time taken before the first frame.
    float startTime = 0.0f;
    /// Seconds of game time the body stays.
    float bodyStayTime = 15.0f;
    engine::Ref<engine::GameObject> GunPickup;

    static void Describe(engine::TypeBuilder<RemoveBody>& t);

private:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
