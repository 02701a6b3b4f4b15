#pragma once
#include "game/devtools/ConversionSteps.h"

namespace game {

/// The animated spider-bot whose agent had settings onto the current one.
class C18toC18_1SpiderBot {
public:
    static GameObjectProxy& ConvertC18toC18_1SpiderBot(const GameObjectProxy& source,
                                                       GameObjectProxy& target) {
        return ConversionSteps::PlaceOnly(source, target);
    }
};

}  // namespace game
