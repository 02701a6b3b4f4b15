#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

/// A template object tree (a prefab): lives outside every scene, never runs, and is cloned by
/// GameObject::Instantiate.
class Prefab {
public:
    explicit Prefab(std::string name);
    ~Prefab();
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    const std::string& name() const { return prefabName; }
    GameObject* root() const { return rootObject; }
    /// Makes an object of this template; the first one made is the root.
    GameObject* CreateObject(const std::string& objectName);
    const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

private:
    std::string prefabName;
    GameObject* rootObject = nullptr;
    std::vector<std::unique_ptr<GameObject>> objects;
};

}  // namespace engine
