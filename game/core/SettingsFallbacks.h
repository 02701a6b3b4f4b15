#pragma once
#include <memory>

#include "engine/scene/Object.h"

namespace game {

/// Owner of the empty settings assets handed out when a resource is missing. They live as long as
/// the engine that was running when they were made (for the whole run without one), so a later
/// engine looks its resources up afresh.
class SettingsFallbacks {
public:
    template <typename T>
    static T* Make() {
        auto object = std::make_unique<T>();
        T* raw = object.get();
        Keep(std::move(object));
        return raw;
    }

private:
    static void Keep(std::unique_ptr<engine::Object> object);
};

}  // namespace game
