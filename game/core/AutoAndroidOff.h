#pragma once
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Placed in scenes; does nothing, also when enabled.
class AutoAndroidOff : public engine::MonoBehaviour {
    VANTREL_TYPE(AutoAndroidOff, engine::MonoBehaviour)
};

}  // namespace game
