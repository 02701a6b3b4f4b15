#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Object.h"

namespace game {

/// The enabled readouts of one kind, so the code that owns a value can write it into every one
/// without searching the scene each step. Held by handle: a readout torn down without being
/// disabled is skipped, never written.
template <typename T>
class LiveReadouts {
public:
    template <typename F>
    static void ForEach(F&& f) {
        std::erase_if(list(), [](const engine::Ref<T>& r) { return !r.Alive(); });
        for (const engine::Ref<T>& r : list()) f(*r.Alive());
    }
    static void Join(T* readout) {
        for (const engine::Ref<T>& r : list())
            if (r.Alive() == readout) return;
        list().emplace_back(readout);
    }
    static void Leave(T* readout) {
        std::erase_if(list(),
                      [readout](const engine::Ref<T>& r) { return !r.Alive() || r.Alive() == readout; });
    }

private:
    static std::vector<engine::Ref<T>>& list() {
        static std::vector<engine::Ref<T>> readouts;
        return readouts;
    }
};

}  // namespace game
