#include "engine/particles/ParticleSimulation.h"

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Current() {
    if (!Engine::HasCurrent()) {
        // Static settings read before any engine exists still need somewhere to live.
        static ParticleSimulation detached;
        return detached;
    }
    Engine& e = Engine::Current();
    if (auto* s = e.System<ParticleSimulation>(Name)) return *s;
    auto system = std::make_unique<ParticleSimulation>();
    ParticleSimulation* raw = system.get();
    e.AddSystem(Name, std::move(system));
    return *raw;
}

void InstallParticles(Engine& engine) {
    if (!engine.FindSystem(ParticleSimulation::Name))
        engine.AddSystem(ParticleSimulation::Name, std::make_unique<ParticleSimulation>());
}

namespace {
template <typename T>
void AddUnique(std::vector<Ref<T>>& list, T* item) {
    for (auto& r : list)
        if (r.get() == item) return;
    list.emplace_back(item);
}
template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T* item) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const Ref<T>& r) { return !r.get() || r.get() == item; }),
               list.end());
}
}  // namespace

void ParticleSimulation::Add(ParticleSystem* system) { AddUnique(systems, system); }
void ParticleSimulation::Remove(ParticleSystem* system) { RemoveItem(systems, system); }
void ParticleSimulation::Add(ParticleEmitter* emitter) { AddUnique(emitters, emitter); }
void ParticleSimulation::Remove(ParticleEmitter* emitter) { RemoveItem(emitters, emitter); }

void ParticleSimulation::AfterUpdate(float dt) {
    float unscaled = Engine::Current().clock().unscaledDeltaTime;
    // A finishing system may deactivate or destroy its object: walk snapshots.
    auto systemsNow = systems;
    for (auto& ref : systemsNow) {
        ParticleSystem* s = ref.Alive();
        if (!s || !s->IsActiveAndEnabled()) continue;
        s->Simulate(s->main.useUnscaledTime ? unscaled : dt, false);
    }
    auto emittersNow = emitters;
    for (auto& ref : emittersNow)
        if (ParticleEmitter* e = ref.Alive(); e && e->IsActiveAndEnabled()) e->Simulate(dt);
}

void RegisterParticleTypes(TypeRegistry& registry) {
    registry.Register<ParticleSystem>();
    registry.Register<ParticleSystemRenderer>();
    registry.Register<ParticleEmitter>();
}

}  // namespace engine
