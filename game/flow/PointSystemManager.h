#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// The level run's score keeper, registered with the locator.
class PointSystemManager : public engine::MonoBehaviour {
    VANTREL_TYPE(PointSystemManager, engine::MonoBehaviour)

    /// Level number: 1 to 12, 13 for the wave mode.
    int currentLevel = 0;

    static void Describe(engine::TypeBuilder<PointSystemManager>& t) {
        t.Field("currentLevel", &PointSystemManager::currentLevel);
    }

private:
    void Awake() override;
};

}  // namespace game
