/*
 * Owns the game objects of one scene and hands out raw pointers to them. Adopt takes ownership and
 * Release gives it back. Objects marked destroyed can still sit in the list, so the queries filter
 * them out.
 */
#include "engine/scene/Scene.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

Scene::Scene(std::string name, int buildIndex) : sceneName(std::move(name)), index(buildIndex) {}

Scene::~Scene() {
    // Children point at parents: release leaves before the objects they hang under is not needed,
    // since transforms hold raw pointers only; clear parent links first so nothing dangles mid-way.
    for (auto& o : objects) o->transformComponent->parentTf = nullptr, o->transformComponent->children.clear();
    // Both lists are unlinked before either is freed, so a link from one into the other is gone
    // too.
    for (auto& o : graveyard) o->transformComponent->parentTf = nullptr, o->transformComponent->children.clear();
    objects.clear();
    graveyard.clear();
}

std::vector<GameObject*> Scene::GetRootGameObjects() const {
    std::vector<GameObject*> out;
    for (auto& o : objects)
        if (!o->IsDestroyed() && !o->transform()->parent()) out.push_back(o.get());
    return out;
}

std::vector<GameObject*> Scene::AllObjects() const {
    std::vector<GameObject*> out;
    out.reserve(objects.size());
    for (auto& o : objects)
        if (!o->IsDestroyed()) out.push_back(o.get());
    return out;
}

int Scene::ObjectCount() const {
    int n = 0;
    for (auto& o : objects) n += o->IsDestroyed() ? 0 : 1;
    return n;
}

GameObject* Scene::Adopt(std::unique_ptr<GameObject> object) {
    GameObject* g = object.get();
    g->ownerScene = this;
    objects.push_back(std::move(object));
    return g;
}

// Ownership passes to the caller, and the object dies if the result is dropped. An object not in
// this scene gives null and changes nothing.
std::unique_ptr<GameObject> Scene::Release(GameObject* object) {
    auto it = std::find_if(objects.begin(), objects.end(), [&](auto& o) { return o.get() == object; });
    if (it == objects.end()) return nullptr;
    auto owned = std::move(*it);
    objects.erase(it);
    return owned;
}

}  // namespace engine
