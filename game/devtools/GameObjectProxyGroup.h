#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <vector>

#include "game/devtools/GameObjectProxy.h"
#include "game/devtools/PlacedInSceneResults.h"

namespace game {

/// Snapshots of several objects, in capture order.
class GameObjectProxyGroup {
public:
    std::vector<GameObjectProxy> objects;

    GameObjectProxyGroup() = default;
    explicit GameObjectProxyGroup(const std::vector<engine::GameObject*>& sceneObjects);

    /// Under the live "Enemies" object when `parentName` is "Enemies" and one exists, else under a
    /// new root object of that name.
    PlacedInSceneResults PlaceInScene(const std::string& parentName, bool updatePrefab = false) const;
    std::vector<AssetReference> GetAllAssetReferences() const;
    std::set<std::string> GetPrefabReferences() const;

    bool Equals(const GameObjectProxyGroup* other) const;
    bool operator==(const GameObjectProxyGroup& other) const { return Equals(&other); }
    /// The members' value hashes, so equal groups hash equal.
    std::size_t Hash() const;
    std::string ToString() const;

    nlohmann::json ToJson() const;
    bool FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace game
