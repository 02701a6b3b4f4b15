#pragma once
#include "game/devtools/ConversionSteps.h"

namespace game {

/// The animated spider-bot whose agent had settings onto the current one: only the place carries over.
class C18toC18_1SpiderBot {
public:
    static GameObjectProxy& ConvertC18toC18_1SpiderBot(const GameObjectProxy& source,
                                                       GameObjectProxy& target) {
        using S = ConversionSteps;
        S::Begin(source, target);
        S::Carry(source, target, 0);
        return target;
    }
};

}  // namespace game
