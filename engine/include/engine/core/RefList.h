#pragma once
#include <algorithm>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

/// Adds an object to a list of handles once.
template <typename T>
void AddUniqueRef(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}

/// Removes an object, and every released handle, from a list of handles.
template <typename T>
void RemoveRef(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return !r.get() || r.get() == item; }),
               list.end());
}

}  // namespace engine
