#pragma once
#include <set>
#include <string>
#include <vector>

#include "game/devtools/AssetReference.h"
#include "game/devtools/GameObjectProxyGroup.h"
#include "game/devtools/LevelProxy.h"

namespace game {

/// A project's export: template snapshots, level snapshots and the build's identity. Only the
/// exporter version is filled by the game; the editor tooling fills the rest.
class GameProxy {
public:
    std::string exporterVersion = "unknown";
    GameObjectProxyGroup prefabs;
    std::vector<LevelProxy> levels;
    std::string bundleIdentifier;
    std::string productName;
    std::string companyName;
    std::string version;
    int bundleVersionCode = 0;
    /// Seconds since the epoch, as the tooling stamps it.
    long long timeStamp = 0;
    AssetReference title;

    static void LoadLevel(int) {}
    /// The level's scene file under the project's scene folders; empty when neither folder exists.
    static std::string PathToLevel(int levelNumber);

    // The tooling's steps; in the game they do nothing.
    void CollectData(const std::string&) {}
    void CollectPrefabData() {}
    void CollectBuildSettingsData() {}
    void CollectMenuSceneData(const std::string&) {}
    void AddDataToScenes(const std::string&) {}
    void AddDataToBuildSettings() {}
    void AddDataToMenuScene(const std::string&) {}
    PlacedInSceneResults* AddDataToPrefabs() { return nullptr; }

    /// Every level's references in order, then the title, then the templates'.
    std::vector<AssetReference> GetAllAssetReferences() const;
    std::set<std::string> GetPrefabReferences() const;
};

}  // namespace game
