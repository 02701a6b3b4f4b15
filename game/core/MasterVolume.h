#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Placed in scenes; has no behaviour.
class MasterVolume : public engine::MonoBehaviour {
    VANTREL_TYPE(MasterVolume, engine::MonoBehaviour)
};

}  // namespace game
