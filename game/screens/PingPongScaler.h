#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/LogOnce.h"

namespace game {

/// Makes an object pulse between its own size and `MaxSize` on a triangle wave, keeping the
/// mirroring of its starting scale.
class PingPongScaler : public engine::MonoBehaviour {
    VANTREL_TYPE(PingPongScaler, engine::MonoBehaviour)

    float MaxSize = 2.0f;
    /// Seconds of game time for one rise from the smallest to the largest size.
    float ScaleTime = 1.0f;
    /// Keeps the z scale at 1.
    bool bIs2DObject = false;
    bool isScaling = true;
    /// The smallest size; the absolute starting x scale unless `customMinSize`.
    float MinX = 0.0f;
    bool xIsNegative = false;
    bool yIsNegative = false;
    bool customMinSize = false;
    float customMin = 0.0f;

    static void Describe(engine::TypeBuilder<PingPongScaler>& t);

private:
    void Start() override;
    void Update() override;

    LogOnce missing;
};

}  // namespace game
