#pragma once
#include "game/devtools/converters/C10toC17AmmoPickup.h"

namespace game {

/// The same as the plain ammunition conversion, on the second pickup style.
class C10toC17AmmoPickup1 {
public:
    static GameObjectProxy& ConvertC10ToC17AmmoPickup1(const GameObjectProxy& source,
                                                       GameObjectProxy& target) {
        return C10toC17AmmoPickup::ConvertC10ToC17AmmoPickup(source, target);
    }
};

}  // namespace game
