#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/devtools/ComponentProxy.h"

namespace game {

/// The proxy classes by class name ("EnemyProxy"), for the capture and for snapshot files.
class ProxyRegistry {
public:
    /// A new proxy of that class with its defaults, or nullptr when there is no such class.
    static std::unique_ptr<ComponentProxy> Create(const std::string& className);
    static std::vector<std::string> Names();
};

}  // namespace game
