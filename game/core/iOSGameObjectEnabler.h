#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Keeps its object hidden on this platform: it switches the object off whenever it is enabled.
class iOSGameObjectEnabler : public engine::MonoBehaviour {
    VANTREL_TYPE(iOSGameObjectEnabler, engine::MonoBehaviour)

private:
    void OnEnable() override;
};

}  // namespace game
