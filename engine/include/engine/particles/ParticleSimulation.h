#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Engine.h"

namespace engine {

class ParticleEmitter;
class ParticleSystem;
class TypeRegistry;

/// Advances every particle system and emitter on an active object once per frame, after the
/// updates and routines, by scaled time (unscaled for systems that ask for it).
class ParticleSimulation : public EngineSystem {
public:
    static constexpr const char* Name = "particles";

    /// The current engine's system, added on first use.
    static ParticleSimulation& Current();

    void Add(ParticleSystem* system);
    void Remove(ParticleSystem* system);
    void Add(ParticleEmitter* emitter);
    void Remove(ParticleEmitter* emitter);

    void AfterUpdate(float dt) override;

private:
    std::vector<Ref<ParticleSystem>> systems;
    std::vector<Ref<ParticleEmitter>> emitters;
};

/// Adds the particle system to the engine (it is also added on first use).
void InstallParticles(Engine& engine);
/// Registers the particle types (RegisterRenderTypes calls it too).
void RegisterParticleTypes(TypeRegistry& registry);

}  // namespace engine
