/*
 * Keeps lists of references to the registered particle systems and emitters and steps them once
 * per AfterUpdate, systems before emitters. A ParticleSystem joins in OnEnable and leaves in
 * OnDisable through Current(), so InstallParticles has to have added the simulation to the engine
 * by then.
 */
#include "engine/particles/ParticleSimulation.h"

#include <algorithm>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/TypeRegistry.h"

#include "engine/core/RefList.h"

namespace engine {

ParticleSimulation& ParticleSimulation::Current() { return Engine::CurrentSystem<ParticleSimulation>(Name); }

void InstallParticles(Engine& engine) {
    // The lookup makes a second install a no-op, so the existing simulation and its lists survive.
    if (!engine.FindSystem(ParticleSimulation::Name))
        engine.AddSystem(ParticleSimulation::Name, std::make_unique<ParticleSimulation>());
}


void ParticleSimulation::Add(ParticleSystem* system) { AddUniqueRef(systems, system); }
void ParticleSimulation::Remove(ParticleSystem* system) { RemoveRef(systems, system); }
void ParticleSimulation::Add(ParticleEmitter* emitter) { AddUniqueRef(emitters, emitter); }
void ParticleSimulation::Remove(ParticleEmitter* emitter) { RemoveRef(emitters, emitter); }

void ParticleSimulation::AfterUpdate(float dt) {
    float unscaled = Engine::Current().clock().unscaledDeltaTime;
    // A finishing system may deactivate or destroy its object: walk snapshots.
    auto systemsNow = systems;
    for (auto& ref : systemsNow) {
        ParticleSystem* s = ref.Alive();
        if (!s || !s->IsActiveAndEnabled()) continue;
        // Steps this system alone. Enabled child systems register themselves, so including
        // children here would advance them twice in one frame.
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
