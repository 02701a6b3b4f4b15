/*
 * Spawns particles with random speed, size and lifetime, then moves and expires them. An enabled
 * emitter is registered with ParticleSimulation, and Simulate advances it by one time step.
 * Continuous emission and direct bursts both go through Emit(int), so they share the same spawn
 * rules.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

void ParticleEmitter::Describe(TypeBuilder<ParticleEmitter>& t) {
    t.Field("emit", &ParticleEmitter::emit)
        .Field("minSize", &ParticleEmitter::minSize)
        .Field("maxSize", &ParticleEmitter::maxSize)
        .Field("minEnergy", &ParticleEmitter::minEnergy)
        .Field("maxEnergy", &ParticleEmitter::maxEnergy)
        .Field("minEmission", &ParticleEmitter::minEmission)
        .Field("maxEmission", &ParticleEmitter::maxEmission)
        .Field("worldVelocity", &ParticleEmitter::worldVelocity)
        .Field("localVelocity", &ParticleEmitter::localVelocity)
        .Field("rndVelocity", &ParticleEmitter::rndVelocity)
        .Field("useWorldSpace", &ParticleEmitter::useWorldSpace);
}

void ParticleEmitter::OnEnable() { ParticleSimulation::Current().Add(this); }
void ParticleEmitter::OnDisable() { ParticleSimulation::Current().Remove(this); }

// The random amount is rounded to the nearest whole number; a negative one is refused by the
// overload below.
void ParticleEmitter::Emit() { Emit(static_cast<int>(std::lround(Random::Range(minEmission, maxEmission)))); }

void ParticleEmitter::Emit(int count) {
    if (count < 0) {
        Log::Error("ParticleEmitter.Emit: negative count " + std::to_string(count), this);
        return;
    }
    Transform* t = transform();
    for (int i = 0; i < count; ++i) {
        Particle p;
        p.position = useWorldSpace ? t->position() : Vector3::zero();
        Vector3 rnd(Random::Range(-rndVelocity.x, rndVelocity.x),
                    Random::Range(-rndVelocity.y, rndVelocity.y),
                    Random::Range(-rndVelocity.z, rndVelocity.z));
        // localVelocity turns with the transform, while worldVelocity and the random part do not.
        p.velocity = worldVelocity + t->TransformDirection(localVelocity) + rnd;
        p.startEnergy = p.energy = Random::Range(minEnergy, maxEnergy);
        p.size = Random::Range(minSize, maxSize);
        // A particle born without energy is dropped, as Simulate would not remove it until its
        // next step.
        if (p.energy > 0.0f) particles.push_back(p);
    }
}

void ParticleEmitter::Simulate(float dt) {
    // Also returns for NaN, which would otherwise spoil each position and energy.
    if (!(dt > 0.0f)) return;
    // Existing particles advance before new ones spawn, so a new particle loses no energy in its
    // first step.
    for (auto& p : particles) {
        p.energy -= dt;
        p.position += p.velocity * dt;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.energy <= 0.0f; }),
                    particles.end());
    if (!emit) {
        // Clearing the fraction stops an old remainder from counting when emission resumes.
        emitCarry = 0.0f;
        return;
    }
    // The fraction carries over so that low rates still emit. At 10 per second and a 0.25 s step,
    // 2.5 gives 2 particles and leaves 0.5; the next step reaches 3.0 and gives 3.
    emitCarry += std::max(0.0f, Random::Range(minEmission, maxEmission)) * dt;
    int n = static_cast<int>(std::floor(emitCarry));
    emitCarry -= static_cast<float>(n);
    Emit(n);
}

}  // namespace engine
