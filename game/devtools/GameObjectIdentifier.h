#pragma once
#include <string>
#include <vector>

#include "game/devtools/RecognizedType.h"

namespace engine {
class GameObject;
}

namespace game {

class GameObjectProxy;

/// Names the layout of an object or snapshot by its exact component chain.
class GameObjectIdentifier {
public:
    /// Fills the layout table on first use.
    GameObjectIdentifier();

    /// The first layout, in value order, whose chain equals the names exactly; Unrecognized when none.
    RecognizedType Identify(const std::vector<std::string>& componentNames) const;
    RecognizedType Identify(const engine::GameObject& object) const;
    RecognizedType Identify(const GameObjectProxy& snapshot) const;

    /// One chain per layout, indexed by the layout's value.
    static const std::vector<std::vector<std::string>>& RecognizedTypes();
};

}  // namespace game
