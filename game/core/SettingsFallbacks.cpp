/*
 * Takes ownership of the objects passed to Keep, storing them in the current engine when there is
 * one and otherwise in a process-wide list.
 */
#include "game/core/SettingsFallbacks.h"

#include <vector>

#include "engine/scene/Engine.h"

namespace game {

namespace {
constexpr const char* kSystemName = "game.settingsFallbacks";

class FallbackStore : public engine::EngineSystem {
public:
    std::vector<std::unique_ptr<engine::Object>> objects;
};
}  // namespace

void SettingsFallbacks::Keep(std::unique_ptr<engine::Object> object) {
    if (!engine::Engine::HasCurrent()) {
        // A function-local static, so these objects stay alive until the program exits.
        static std::vector<std::unique_ptr<engine::Object>> withoutEngine;
        withoutEngine.push_back(std::move(object));
        return;
    }
    engine::Engine& engine = engine::Engine::Current();
    auto* store = engine.System<FallbackStore>(kSystemName);
    if (!store) {
        // The first object kept under an engine creates its store; later ones find it by name.
        engine.AddSystem(kSystemName, std::make_unique<FallbackStore>());
        store = engine.System<FallbackStore>(kSystemName);
    }
    store->objects.push_back(std::move(object));
}

}  // namespace game
