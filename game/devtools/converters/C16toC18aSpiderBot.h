#pragma once
#include "game/devtools/ConversionSteps.h"

namespace game {

/// The enemy-driven spider-bot whose agent had settings onto the current one.
class C16toC18aSpiderBot {
public:
    static GameObjectProxy& ConvertC16toC18aSpiderBot(const GameObjectProxy& source,
                                                      GameObjectProxy& target) {
        return ConversionSteps::PlaceOnly(source, target);
    }
};

}  // namespace game
