#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

/// The template a captured object was made from. Without a template catalogue (the game's build)
/// nothing has a template.
struct PrefabDetails {
    bool hasPrefab = false;
    std::string guid;
    std::string assetPath;

    void SetDetailsForPrefabOfObject(const engine::GameObject& object);
    /// The template named by the details, or nullptr.
    engine::GameObject* FindPrefab() const;
    bool Equals(const PrefabDetails* other) const;
    bool operator==(const PrefabDetails& other) const { return Equals(&other); }
    std::string ToString() const;
    std::string ToHelpfulStringForMissingPrefab() const;

    nlohmann::json ToJson() const;
    /// False with `error` set when the data is not a template identity.
    bool FromJson(const nlohmann::json& j, std::string& error);
};

}  // namespace game
