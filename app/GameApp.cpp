#include "app/GameApp.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Engine.h"
#include "engine/time/Time.h"

namespace vantrel {

int RunGame(const AppOptions& options) {
    engine::Random::InitState(options.seed);
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterEngineTypes(registry);

    engine::Engine engine;
    int frames = options.frames < 0 ? 600 : options.frames;
    for (int i = 0; i < frames && !engine::Application::QuitRequested(); ++i) engine.Step(options.frameDt);
    engine::Log::Info("vantrel: ran " + std::to_string(engine::Time::frameCount()) + " frames");
    return 0;
}

}  // namespace vantrel
