#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

/// The older particle emitter the game moves onto hits and triggers. While `emit` is on it emits
/// continuously, between minEmission and maxEmission particles per second; moving the emitter
/// never emits by itself. Emit() fires one burst of that many particles at once.
class ParticleEmitter : public Behaviour {
    VANTREL_TYPE(ParticleEmitter, Behaviour)

    bool emit = true;
    float minSize = 0.1f;
    float maxSize = 0.1f;
    /// Particle lifetime, seconds.
    float minEnergy = 3.0f;
    float maxEnergy = 3.0f;
    /// Particles per second while emitting (and per Emit() burst).
    float minEmission = 50.0f;
    float maxEmission = 50.0f;
    Vector3 worldVelocity;
    Vector3 localVelocity;
    Vector3 rndVelocity;
    bool useWorldSpace = true;

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float energy = 1.0f;
        float startEnergy = 1.0f;
        float size = 0.1f;
    };

    static void Describe(TypeBuilder<ParticleEmitter>& t);

    /// One burst of Random(minEmission, maxEmission) particles.
    void Emit();
    void Emit(int count);
    void ClearParticles() { particles.clear(); }
    int particleCount() const { return static_cast<int>(particles.size()); }
    const std::vector<Particle>& GetParticles() const { return particles; }

    /// Advances by `dt` seconds (the particle system calls it each frame).
    void Simulate(float dt);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Particle> particles;
    float emitCarry = 0.0f;
};

}  // namespace engine
