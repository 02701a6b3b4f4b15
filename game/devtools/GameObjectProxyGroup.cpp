/*
 * Applies the single-object snapshot operations to an ordered list: capture, placing, comparing,
 * hashing and JSON each walk the members in turn and hand the work to GameObjectProxy. Placement
 * gathers the members under one parent and counts the outcomes. Members are compared index by
 * index, so the same snapshots in another order can form an unequal group.
 */
#include "game/devtools/GameObjectProxyGroup.h"

#include <nlohmann/json.hpp>

#include "engine/core/Format.h"
#include "engine/scene/GameObject.h"
#include "game/devtools/ProxyValue.h"

namespace game {

GameObjectProxyGroup::GameObjectProxyGroup(const std::vector<engine::GameObject*>& sceneObjects) {
    // Objects that are no longer alive are left out, so the group can be shorter than the list
    // passed in and its indexes need not line up with it.
    for (engine::GameObject* g : sceneObjects)
        if (engine::Object::IsAlive(g)) objects.emplace_back(*g);
}

PlacedInSceneResults GameObjectProxyGroup::PlaceInScene(const std::string& parentName,
                                                        bool updatePrefab) const {
    PlacedInSceneResults results;
    // Only the name Enemies is looked up; any other name gets a new parent on each call, so
    // placing twice makes two.
    engine::GameObject* existing = parentName == "Enemies" ? engine::GameObject::Find("Enemies") : nullptr;
    results.parent = existing ? existing : engine::GameObject::Create(parentName);
    for (const auto& member : objects) {
        // Each member adds to exactly one counter. A placeholder counts as not created, and one
        // failure does not stop the rest.
        if (member.PlaceInScene(results.parent->transform(), updatePrefab))
            ++results.objectsCreated;
        else
            ++results.objectsNotCreated;
    }
    return results;
}

std::vector<AssetReference> GameObjectProxyGroup::GetAllAssetReferences() const {
    std::vector<AssetReference> refs;
    for (const auto& member : objects)
        for (auto& r : member.GetAllAssetReferences()) refs.push_back(r);
    return refs;
}

std::set<std::string> GameObjectProxyGroup::GetPrefabReferences() const {
    std::set<std::string> guids;
    // Members that share a template add its guid once, and members without one add nothing.
    for (const auto& member : objects)
        if (member.prefabDetails.hasPrefab) guids.insert(member.prefabDetails.guid);
    return guids;
}

bool GameObjectProxyGroup::Equals(const GameObjectProxyGroup* other) const {
    if (!other || objects.size() != other->objects.size()) return false;
    for (std::size_t i = 0; i < objects.size(); ++i)
        if (!objects[i].Equals(&other->objects[i])) return false;
    return true;
}

std::size_t GameObjectProxyGroup::Hash() const {
    std::size_t h = std::hash<std::size_t>()(objects.size());
    for (const auto& member : objects) HashCombine(h, member.Hash());
    return h;
}

std::string GameObjectProxyGroup::ToString() const {
    std::string out =
        engine::Fmt::Format("EnemyHordeProxy containing {0} enemies\n", static_cast<int>(objects.size()));
    for (const auto& member : objects) out += engine::Fmt::Format("- {0}\n", member.ToString());
    return out;
}

nlohmann::json GameObjectProxyGroup::ToJson() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& member : objects) list.push_back(member.ToJson());
    return {{"objects", list}};
}

bool GameObjectProxyGroup::FromJson(const nlohmann::json& j, std::string& error) {
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array()) {
        error = "group: expected an objects list";
        return false;
    }
    // Collected apart so that a bad member leaves the current objects in place; an empty list is
    // valid and clears the group.
    std::vector<GameObjectProxy> read;
    for (const auto& entry : j["objects"]) {
        GameObjectProxy member;
        if (!member.FromJson(entry, error)) return false;
        read.push_back(std::move(member));
    }
    objects = std::move(read);
    return true;
}

}  // namespace game
