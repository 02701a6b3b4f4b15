#pragma once
#include <algorithm>
#include <vector>

namespace game {

/// The enabled readouts of one kind, so the code that owns a value can write it into every one
/// without searching the scene each step.
template <typename T>
class LiveReadouts {
public:
    static const std::vector<T*>& All() { return list(); }
    static void Join(T* readout) {
        if (std::find(list().begin(), list().end(), readout) == list().end()) list().push_back(readout);
    }
    static void Leave(T* readout) { std::erase(list(), readout); }

private:
    static std::vector<T*>& list() {
        static std::vector<T*> readouts;
        return readouts;
    }
};

}  // namespace game
