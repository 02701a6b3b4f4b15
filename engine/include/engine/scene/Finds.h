#pragma once
#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

namespace detail {
/// Live objects of every loaded scene in scene order; only those active in the hierarchy unless
/// includeInactive. Templates are never included.
std::vector<GameObject*> LoadedObjects(bool includeInactive);
}  // namespace detail

/// Components of the type or a derived one, over all loaded scenes in scene order (object order,
/// then component order). Inactive objects are skipped unless includeInactive; a disabled component
/// on an active object is found. T may also be GameObject.
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (GameObject* g : detail::LoadedObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            out.push_back(g);
        } else {
            for (auto& c : g->Components())
                if (!c->IsDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
    }
    return out;
}

template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
    for (GameObject* g : detail::LoadedObjects(includeInactive)) {
        if constexpr (std::is_same_v<T, GameObject>) {
            return g;
        } else {
            for (auto& c : g->Components())
                if (!c->IsDestroyed())
                    if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
    }
    return nullptr;
}

/// Includes inactive objects.
template <typename T>
std::vector<T*> FindObjectsOfTypeAll() {
    return FindObjectsOfType<T>(true);
}

}  // namespace engine
