#pragma once
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Finds.h"
#include "engine/scene/GameObject.h"
#include "game/devtools/GameObjectProxyGroup.h"

namespace game {

/// A snapshot of one level's placed contents: enemies, pickups, barrels, spider-bots, ragdolls and
/// the player.
class LevelProxy {
public:
    int levelNumber = 0;
    GameObjectProxyGroup enemies;
    GameObjectProxyGroup healthPickups;
    GameObjectProxyGroup weaponPickups;
    GameObjectProxyGroup ammoPickups;
    /// Absent in snapshots that never recorded them; placement skips an absent group.
    std::optional<GameObjectProxyGroup> explosiveBarrels;
    std::optional<GameObjectProxyGroup> spiderBots;
    std::optional<GameObjectProxyGroup> ragdolls;
    /// Absent when the capture found no player.
    std::optional<GameObjectProxy> playerPosition;

    LevelProxy() = default;
    explicit LevelProxy(int number) : levelNumber(number) {}

    /// Captures the loaded level; nothing in the scene changes.
    void CollectData();
    /// Replaces the scene's enemies by the snapshot's and places the rest beside what is there.
    void AddDataToScene() const;
    void CheckThatLevelIsLoaded() const {}

    /// One snapshot per active component of type T, in find order.
    template <typename T>
    static GameObjectProxyGroup AllItemsOfType() {
        std::vector<engine::GameObject*> found;
        for (T* c : engine::FindObjectsOfType<T>()) found.push_back(c->gameObject());
        return GameObjectProxyGroup(found);
    }
    static GameObjectProxyGroup AllExplosiveBarrels();
    static GameObjectProxyGroup AllSpiderBots();
    static std::optional<GameObjectProxy> GetPlayerPosition();
    /// No character controller, no navigation agent and no "Spider" in the name.
    static bool isBarrel(const engine::GameObject& object);
    static void DeleteGameObjects(const std::vector<engine::GameObject*>& objects);

    std::vector<AssetReference> GetAllAssetReferences() const { return enemies.GetAllAssetReferences(); }
    std::set<std::string> GetPrefabReferences() const { return enemies.GetPrefabReferences(); }

    bool Equals(const LevelProxy* other) const;
    bool operator==(const LevelProxy& other) const { return Equals(&other); }
    std::size_t Hash() const;

    nlohmann::json ToJson() const;
    bool FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace game
