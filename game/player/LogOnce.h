#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace game {

/// Reports a missing scene reference once, not every frame that meets it.
class LogOnce {
public:
    void Error(const std::string& text, const engine::Object* context = nullptr) {
        if (std::find(done.begin(), done.end(), text) != done.end()) return;
        done.push_back(text);
        engine::Log::Error(text, context);
    }

private:
    std::vector<std::string> done;
};

}  // namespace game
