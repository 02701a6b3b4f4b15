#pragma once
#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

class InputControl;

/// A ladder volume: while the player is inside, his walker climbs (forward input moves him up or
/// down by where he looks); leaving it holds off the next jump for a moment.
class Ladder : public engine::MonoBehaviour {
    VANTREL_TYPE(Ladder, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> playerObj;
    bool playClimbingAudio = true;
    engine::Ref<InputControl> InputComponent;

    static void Describe(engine::TypeBuilder<Ladder>& t) {
        t.Field("playClimbingAudio", &Ladder::playClimbingAudio);
    }

private:
    void Start() override;
    void OnTriggerStay(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;
};

}  // namespace game
