#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;
class Component;

/// A loaded scene: it owns its objects (in creation order) and the ones destroyed in it until it
/// unloads, so handles taken earlier can still read their fields.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    int buildIndex() const { return index; }
    bool isLoaded() const { return loaded; }
    /// Live root objects, in order.
    std::vector<GameObject*> GetRootGameObjects() const;
    /// All live objects, in scene order (creation order).
    std::vector<GameObject*> AllObjects() const;
    int ObjectCount() const;

    /// Takes ownership of an object created for this scene.
    GameObject* Adopt(std::unique_ptr<GameObject> object);
    /// Hands an object over to another scene (DontDestroyOnLoad, MoveGameObjectToScene).
    std::unique_ptr<GameObject> Release(GameObject* object);

private:
    friend class Engine;
    std::string sceneName;
    int index;
    bool loaded = true;
    bool needsCompaction = false;
    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<GameObject>> graveyard;
    std::vector<std::unique_ptr<Component>> componentGraveyard;
};

}  // namespace engine
