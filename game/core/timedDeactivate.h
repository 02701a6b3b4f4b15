#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Switches its object off `time` seconds of game time after every enabling.
class timedDeactivate : public engine::MonoBehaviour {
    VANTREL_TYPE(timedDeactivate, engine::MonoBehaviour)

    /// Seconds.
    int time = 0;

    static void Describe(engine::TypeBuilder<timedDeactivate>& t) { t.Field("time", &timedDeactivate::time); }

private:
    void OnEnable() override;
    engine::Routine DeactivateCountdown();
};

}  // namespace game
