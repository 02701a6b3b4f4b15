/*
 * Turns pause, focus and quit changes of the application into component callbacks. The setters
 * drop repeated values and store the new flag before raising the event, so a handler that reads
 * the flag back already sees the new state. RaiseApplicationEvent does the delivery in two passes,
 * first gathering listeners from the loaded scenes, then calling them.
 */
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "scene/EngineImpl.h"

namespace engine {

void Engine::SetApplicationPaused(bool paused) {
    if (impl->applicationPaused == paused) return;
    impl->applicationPaused = paused;
    RaiseApplicationEvent(AppEvent::Pause, paused);
}
bool Engine::applicationPaused() const { return impl->applicationPaused; }

void Engine::SetApplicationFocus(bool focused) {
    if (impl->applicationFocused == focused) return;
    impl->applicationFocused = focused;
    RaiseApplicationEvent(AppEvent::Focus, focused);
}
bool Engine::applicationFocused() const { return impl->applicationFocused; }

void Engine::Quit() {
    // A second call, even one made from inside a quit handler, finds the flag set and returns, so
    // handlers are not entered again.
    if (impl->quitRaised) return;
    impl->quitRaised = true;
    RaiseApplicationEvent(AppEvent::Quit, true);
}

void Engine::RaiseApplicationEvent(AppEvent event, bool state) {
    const unsigned char skip = event == AppEvent::Pause   ? Component::kSkipPause
                               : event == AppEvent::Focus ? Component::kSkipFocus
                                                          : Component::kSkipQuit;
    // Components whose default ran once are passed by; handlers may change the scene, so the
    // listeners are gathered first and re-checked before each call.
    std::vector<Ref<Component>> listeners;
    for (auto& scene : scenes) {
        if (!scene->isLoaded()) continue;
        for (GameObject* g : scene->AllObjects()) {
            // Activity of the object counts here, but the component's enableCalled is not
            // consulted: a disabled component on an active object still hears the event.
            if (!g->activeInHierarchy()) continue;
            for (auto& c : g->components)
                if (c->awoken && !(c->skipPhases & skip) && !c->IsDestroyed()) listeners.emplace_back(c.get());
        }
    }
    for (auto& ref : listeners) {
        Component* c = ref.Alive();
        if (!c || !c->awoken || !c->gameObject()->activeInHierarchy()) continue;
        switch (event) {
            case AppEvent::Pause: c->OnApplicationPause(state); break;
            case AppEvent::Focus: c->OnApplicationFocus(state); break;
            case AppEvent::Quit: c->OnApplicationQuit(); break;
        }
    }
}

}  // namespace engine
