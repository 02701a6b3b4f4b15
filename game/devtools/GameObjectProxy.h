#pragma once
#include <cstddef>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "game/devtools/ComponentDetails.h"
#include "game/devtools/PrefabDetails.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

/// A snapshot of one scene object: its name, its template and one entry per component in the
/// object's order. The entries' names, in order, are its component chain.
class GameObjectProxy {
public:
    std::string name;
    PrefabDetails prefabDetails;
    std::vector<ComponentDetails> components;
    std::vector<std::string> componentsToIgnore{"MeshFilter", "MeshRenderer", "Rigidbody"};

    /// An empty snapshot named "uninitialized".
    GameObjectProxy() : name("uninitialized") {}
    /// Captures the object; the object is not changed.
    explicit GameObjectProxy(const engine::GameObject& object);
    /// One entry per proxy, in order; the name stays empty.
    explicit GameObjectProxy(std::vector<std::unique_ptr<ComponentProxy>> proxies);

    std::vector<std::string> GetComponentNames() const;
    std::string ChainText() const;

    /// Places a copy of the template with the recorded settings under `parent` (the scene root
    /// when none). False when a placeholder stands in for it instead.
    bool PlaceInScene(engine::Transform* parent, bool updatePrefab = false) const;
    bool CanPasteOntoGameObject(const engine::GameObject& object) const;
    void PasteProxyObjectsIntoComponents(engine::GameObject& object) const;
    static engine::GameObject* CreateEmptyPlaceholderObject(const std::string& name,
                                                            engine::Transform* parent);

    std::vector<AssetReference> GetAllAssetReferences() const;

    /// Names and entries; template details are not compared. `verbose` logs a comparison report.
    bool Equals(const GameObjectProxy* other, bool verbose = false) const;
    bool operator==(const GameObjectProxy& other) const { return Equals(&other); }
    /// Hashes what equality compares.
    std::size_t Hash() const;
    std::string ToString() const;

    nlohmann::json ToJson() const;
    bool FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace game
