/*
 * Lists the objects of loaded scenes, leaving out those inactive in the hierarchy unless asked
 * for; without a current engine the result is empty.
 */
#include "engine/scene/Finds.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine::detail {

std::vector<GameObject*> LoadedObjects(bool includeInactive) {
    std::vector<GameObject*> out;
    if (!Engine::HasCurrent()) return out;
    for (auto& scene : Engine::Current().Scenes()) {
        if (!scene->isLoaded()) continue;
        for (GameObject* g : scene->AllObjects())
            if (includeInactive || g->activeInHierarchy()) out.push_back(g);
    }
    return out;
}

}  // namespace engine::detail
