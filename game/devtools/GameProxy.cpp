/*
 * Builds the path of a level's file and gathers asset and template references from the levels and
 * prefabs held here.
 */
#include "game/devtools/GameProxy.h"

#include <filesystem>

namespace game {

std::string GameProxy::PathToLevel(int levelNumber) {
    constexpr const char* kExtension = ".json";
    const std::string gameplay = "Assets/_FPSProject/Scenes/Gameplay";
    std::error_code ec;
    // The first folder found under the working directory decides; the file itself is not checked.
    // Level 3 gives Assets/_FPSProject/Scenes/Gameplay/Level3.json. Passing ec makes a failed
    // lookup count as no folder instead of throwing.
    if (std::filesystem::is_directory(gameplay, ec))
        return gameplay + "/Level" + std::to_string(levelNumber) + kExtension;
    if (std::filesystem::is_directory("Assets/_Scenes", ec))
        return "Assets/_Scenes/Level" + std::to_string(levelNumber) + kExtension;
    return {};
}

std::vector<AssetReference> GameProxy::GetAllAssetReferences() const {
    std::vector<AssetReference> refs;
    for (const auto& level : levels)
        for (auto& r : level.GetAllAssetReferences()) refs.push_back(r);
    refs.push_back(title);
    for (auto& r : prefabs.GetAllAssetReferences()) refs.push_back(r);
    return refs;
}

std::set<std::string> GameProxy::GetPrefabReferences() const {
    std::set<std::string> guids;
    // Covers the levels only; guids recorded in prefabs are not added.
    for (const auto& level : levels)
        for (const auto& g : level.GetPrefabReferences()) guids.insert(g);
    return guids;
}

}  // namespace game
