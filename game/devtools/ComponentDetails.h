#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/devtools/ComponentProxy.h"

namespace engine {
class Component;
}

namespace game {

/// One component of a captured object: its type name and, unless ignored, its recorded settings.
/// Copying an entry copies its proxy.
class ComponentDetails {
public:
    std::string name = "None";
    bool ignored = true;
    std::unique_ptr<ComponentProxy> proxy;

    ComponentDetails() = default;
    /// Named after the proxy's class without its "Proxy" suffix.
    explicit ComponentDetails(std::unique_ptr<ComponentProxy> recorded);
    /// Records the component: by name only when its name is in `componentsToIgnore` or there is no
    /// proxy class for it (logged), else with a proxy holding its settings.
    ComponentDetails(engine::Component* component, const std::vector<std::string>& componentsToIgnore);

    ComponentDetails(const ComponentDetails& other);
    ComponentDetails& operator=(const ComponentDetails& other);
    ComponentDetails(ComponentDetails&&) noexcept = default;
    ComponentDetails& operator=(ComponentDetails&&) noexcept = default;

    bool Equals(const ComponentDetails* other) const;
    bool operator==(const ComponentDetails& other) const { return Equals(&other); }
    std::size_t Hash() const;
    std::string ToString() const;

    nlohmann::json ToJson() const;
    bool FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace game
