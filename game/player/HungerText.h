#pragma once
#include "engine/reflect/TypeBuilder.h"
#include "game/player/ScreenReadout.h"

namespace game {

/// "Hunger : <points>"; the player writes its points into the readout and its child copy, and
/// colours the first as the points rise.
class HungerText : public ValueReadout {
    VANTREL_TYPE(HungerText, ValueReadout)

    float hungerGui = 0.0f;

    static void Describe(engine::TypeBuilder<HungerText>& t) { DescribeReadout(t); }

private:
    void Start() override { SetUp(); }
    void Update() override { Refresh(hungerGui, "Hunger : ", false); }
};

}  // namespace game
