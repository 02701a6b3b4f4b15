#pragma once
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;
class Object;
class TypeInfo;

/// Resolves the reference forms of scene data: {"id": N} (or a bare N), {"id": N, "type": "T"},
/// {"name": "ObjectName"}, {"prefab": "Name"} and {"resource": "Name"}. Ids and names refer to the
/// file being read; settings assets have no objects and allow only templates and resources.
class SceneReferences {
public:
    explicit SceneReferences(bool fileReferences = true) : fileReferences(fileReferences) {}

    /// False when the id is taken.
    bool AddId(long long id, Object* object);
    void AddObject(GameObject* object) { objects.push_back(object); }
    Object* ById(long long id) const;

    /// The object the value names, converted to `wanted` (an object's component, a component's
    /// object); nullptr with `error` set when it cannot.
    Object* Resolve(const nlohmann::json& value, const class TypeInfo& wanted, std::string& error) const;

private:
    Object* Convert(Object* target, const TypeInfo* named, const TypeInfo& wanted, std::string& error) const;

    bool fileReferences;
    std::unordered_map<long long, Object*> ids;
    std::vector<GameObject*> objects;
};

}  // namespace engine
