#pragma once
#include "game/devtools/ConversionSteps.h"

namespace game {

/// The enemy-driven spider-bot whose agent had settings onto the current one: only the place carries over.
class C16toC18aSpiderBot {
public:
    static GameObjectProxy& ConvertC16toC18aSpiderBot(const GameObjectProxy& source,
                                                      GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        return target;
    }
};

}  // namespace game
