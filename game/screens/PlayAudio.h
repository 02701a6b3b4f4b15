#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Plays its object's audio source each time the object is shown.
class PlayAudio : public engine::MonoBehaviour {
    VANTREL_TYPE(PlayAudio, engine::MonoBehaviour)

    static void Describe(engine::TypeBuilder<PlayAudio>&) {}

private:
    void OnEnable() override;
};

}  // namespace game
