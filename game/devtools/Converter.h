#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/GameObjectProxy.h"
#include "game/devtools/RecognizedType.h"

namespace engine {
class GameObject;
}

namespace game {

/// Chooses the version conversion from a snapshot's layout to a template's.
class Converter {
public:
    using Operation = std::function<GameObjectProxy&(const GameObjectProxy&, GameObjectProxy&)>;

    struct Row {
        RecognizedType from;
        RecognizedType to;
        std::string className;
        std::string operationName;
        std::string information;  ///< logged before converting; empty for none
        std::string error;        ///< logged when the converter is missing
    };

    /// The snapshot converted to the template's layout (the template captured anew, then the
    /// snapshot's settings carried into it), or nullptr when the layouts agree or no conversion
    /// exists (logged). Neither the snapshot nor the template changes.
    static std::unique_ptr<GameObjectProxy> UpdateIfNeeded(const GameObjectProxy& snapshot,
                                                           const engine::GameObject& templateObject);

    static const std::vector<Row>& Rows();
    /// The converter operation by class and operation name; nullptr when there is none.
    static const Operation* FindOperation(const std::string& className, const std::string& operationName);
};

}  // namespace game
