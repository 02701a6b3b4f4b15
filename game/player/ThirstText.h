#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "game/player/ScreenReadout.h"

namespace game {

/// "Thirst : <points>"; the player writes its points into the readout and its child copy, and
/// colours the first as the points rise.
class ThirstText : public ValueReadout {
    VANTREL_TYPE(ThirstText, ValueReadout)

    float thirstGui = 0.0f;

    static void Describe(engine::TypeBuilder<ThirstText>& t) { DescribeReadout(t); }

private:
    void Start() override { SetUp(); }
    void Update() override { Refresh(thirstGui, "Thirst : ", false); }
};

}  // namespace game
