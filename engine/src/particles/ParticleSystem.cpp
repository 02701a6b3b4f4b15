/*
 * Runs the life of a particle effect on the CPU. Play resets the cycle timers, then Step ages and
 * moves the live particles, emits new ones by rate and by bursts, and detects the end. Finish
 * applies the stop action, either straight from Stop or from a later Step when the last particle
 * has died. The state, emitting and finishPending fields together decide which of these happens,
 * while particles outlive a plain Stop. Play, Stop, Pause, Clear and Simulate share one helper
 * that extends them to children.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace {
constexpr float kGravity = -9.81f;
// Guards against a huge frame emitting millions of particles before maxParticles applies.
constexpr int kMaxEmitPerStep = 100000;
}  // namespace

// Gives the same result for the same t, unlike Sample. With constantMin 2 and constantMax 6, t =
// 0.5 gives 4; t is not clamped, so 1.5 gives 8.
float ParticleSystem::MinMaxCurve::Evaluate(float t) const {
    if (mode == ParticleSystemCurveMode::Constant) return constant;
    return Mathf::LerpUnclamped(constantMin, constantMax, t);
}

float ParticleSystem::MinMaxCurve::Sample() const {
    if (mode == ParticleSystemCurveMode::Constant) return constant;
    return Random::Range(constantMin, constantMax);
}

Color ParticleSystem::MinMaxGradient::Sample() const {
    if (mode == ParticleSystemGradientMode::Color) return color;
    // One random value blends the whole colour, so results lie on the line between the two colours
    // instead of mixing channels independently.
    return Color::Lerp(colorMin, colorMax, Random::value());
}

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& t) {
    t.Field("main", &ParticleSystem::main).Field("emission", &ParticleSystem::emission);
}

ParticleSystemRenderer* ParticleSystem::renderer() const { return GetComponent<ParticleSystemRenderer>(); }

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    ParticleSimulation::Current().Add(this);
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    ParticleSimulation::Current().Remove(this);
    // An effect switched off is gone; turned on again it starts afresh.
    state = State::Stopped;
    emitting = false;
    particles.clear();
}

template <typename F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // The callback can reach Finish, which may deactivate or destroy objects, so the targets are
    // collected as references first and each is checked again just before its turn.
    std::vector<Ref<ParticleSystem>> all;
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true)) all.emplace_back(p);
    for (auto& ref : all)
        if (ParticleSystem* p = ref.Alive()) f(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming keeps cycleTime, emitCarry, the remaining delay and the burst counters, so the
        // cycle continues where it was paused.
        if (p.state == State::Paused) {
            p.state = State::Playing;
            return;
        }
        // A system that is still playing its last particles after emission ended does not return
        // here: it starts a new cycle and keeps those particles.
        if (p.state == State::Playing && p.emitting) return;
        p.state = State::Playing;
        p.emitting = true;
        // Cancels a stop action still waiting from an earlier Stop; otherwise it could fire during
        // the new run.
        p.finishPending = false;
        p.cycleTime = 0.0f;
        p.emitCarry = 0.0f;
        p.delayLeft = std::max(0.0f, p.main.startDelay.Sample());
        p.burstFired.assign(p.emission.bursts.size(), 0);
        if (p.main.prewarm && p.main.loop) p.Step(p.main.duration);
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& p) {
        // Read before the state changes. Stopping an already stopped system may still clear its
        // particles, but it does not request the stop action a second time.
        bool wasRunning = p.state != State::Stopped;
        p.state = State::Stopped;
        p.emitting = false;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles.clear();
        if (!wasRunning) return;
        // With particles left, the stop action waits until Step sees the list empty.
        if (p.particles.empty())
            p.Finish();
        else
            p.finishPending = true;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.state = State::Paused; });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.particles.clear(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    // A paused system counts as alive even with no particles, and a stopped one does until its
    // last particle is gone.
    auto alive = [](const ParticleSystem& p) { return p.state != State::Stopped || !p.particles.empty(); };
    if (!withChildren) return alive(*this);
    for (ParticleSystem* p : GetComponentsInChildren<ParticleSystem>(true))
        if (alive(*p)) return true;
    return false;
}

void ParticleSystem::Emit(int count) {
    if (count < 0) {
        Log::Error("ParticleSystem.Emit: negative count " + std::to_string(count), this);
        return;
    }
    // Independent of the play state and of emission.enabled. A stopped system still moves and
    // expires these particles in Step.
    for (int i = 0; i < count; ++i) EmitOne(nullptr);
}

void ParticleSystem::Emit(const EmitParams& params, int count) {
    if (count < 0) {
        Log::Error("ParticleSystem.Emit: negative count " + std::to_string(count), this);
        return;
    }
    for (int i = 0; i < count; ++i) EmitOne(&params);
}

void ParticleSystem::EmitOne(const EmitParams* params) {
    // The cap applies here, so rate, burst and manual emission all obey it. Surplus particles are
    // dropped, not queued, and a negative maxParticles counts as 0.
    if (static_cast<int>(particles.size()) >= std::max(0, main.maxParticles)) return;
    bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Particle p;
    // An override position is stored without conversion. The default is the transform's position
    // in World space and the origin otherwise.
    p.position = params && params->hasPosition ? params->position
                                               : (world ? transform()->position() : Vector3::zero());
    Vector3 dir = world ? transform()->forward() : Vector3::forward();
    p.velocity = params && params->hasVelocity ? params->velocity : dir * main.startSpeed.Sample();
    p.startLifetime =
        params && params->hasStartLifetime ? params->startLifetime : main.startLifetime.Sample();
    p.remainingLifetime = p.startLifetime;
    p.startSize = params && params->hasStartSize ? params->startSize : main.startSize.Sample();
    p.rotation = main.startRotation.Sample();
    p.startColor = params && params->hasStartColor ? params->startColor : Color32(main.startColor.Sample());
    p.randomSeed = Random::NextUInt();
    particles.push_back(p);
}

int ParticleSystem::GetParticles(std::vector<Particle>& out) const {
    out = particles;
    return static_cast<int>(out.size());
}

void ParticleSystem::SetParticles(const std::vector<Particle>& list, int count) {
    // A negative count means the whole list. The list is cut before dead particles are removed: 10
    // entries with count 8 and maxParticles 5 keep the first 5, less any of those with no lifetime
    // left.
    size_t n = count < 0 ? list.size() : std::min(list.size(), static_cast<size_t>(count));
    n = std::min(n, static_cast<size_t>(std::max(0, main.maxParticles)));
    particles.assign(list.begin(), list.begin() + static_cast<long>(n));
    // Setting a particle's lifetime to 0 or less kills it, as callers expect.
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                    particles.end());
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [t, restart](ParticleSystem& p) {
        if (restart) {
            p.particles.clear();
            // Forces Play past its early returns for paused and playing systems, so it really
            // restarts. Play gets false because this helper already visits the children.
            p.state = State::Stopped;
            p.Play(false);
        }
        p.Step(t);
    });
}

void ParticleSystem::Step(float dt) {
    if (state == State::Paused) return;
    float d = dt * main.simulationSpeed;
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(d > 0.0f)) return;

    // Evaluated once, so all particles share the same gravity in this step.
    Vector3 gravity(0.0f, kGravity * main.gravityModifier.Evaluate(), 0.0f);
    for (auto& p : particles) {
        p.remainingLifetime -= d;
        // Velocity changes before position, so the new speed already counts: from rest with
        // modifier 1 and d = 0.1, velocity.y becomes -0.981 and the particle drops 0.0981.
        p.velocity += gravity * d;
        p.position += p.velocity * d;
    }
    particles.erase(std::remove_if(particles.begin(), particles.end(),
                                   [](const Particle& p) { return p.remainingLifetime <= 0.0f; }),
                    particles.end());

    // Emission comes after the ageing pass, so new particles keep their full lifetime until the
    // next step.
    if (state == State::Playing && emitting) {
        float run = d;
        if (delayLeft > 0.0f) {
            delayLeft -= run;
            // Only the time left after the delay is used for emission: delayLeft 0.3 with a step
            // of 0.5 leaves run = 0.2.
            run = delayLeft < 0.0f ? -delayLeft : 0.0f;
            if (delayLeft < 0.0f) delayLeft = 0.0f;
        }
        // The lower bound keeps a zero or negative duration from producing empty slices that never
        // use up run.
        float duration = std::max(main.duration, 0.0001f);
        int emitted = 0;
        for (int guard = 0; run > 0.0f && emitting && guard < 100000; ++guard) {
            // The duration may have been shortened under a running cycle.
            if (cycleTime > duration) cycleTime = duration;
            // Slices end at cycle boundaries, so a step of 2.5 with duration 1 is handled as 1, 1
            // and 0.5, and bursts can fire in each cycle.
            float slice = std::min(run, duration - cycleTime);
            run -= slice;
            cycleTime += slice;
            if (emission.enabled) {
                // The fraction is carried over so low rates still emit: rate 10 with slices of
                // 0.016 adds 0.16 a time and yields one particle on the seventh, leaving about
                // 0.12.
                emitCarry += std::max(0.0f, emission.rateOverTime.Evaluate()) * slice;
                int n = static_cast<int>(std::floor(emitCarry));
                emitCarry -= static_cast<float>(n);
                for (int i = 0; i < n && emitted < kMaxEmitPerStep; ++i, ++emitted) EmitOne(nullptr);
                // The burst list can change while playing; the counters are indexed in parallel
                // with it, so their sizes must match.
                if (burstFired.size() != emission.bursts.size()) burstFired.assign(emission.bursts.size(), 0);
                for (size_t b = 0; b < emission.bursts.size(); ++b) {
                    const Burst& burst = emission.bursts[b];
                    int cycles = std::max(1, burst.cycleCount);
                    // Catches up on all repeats that are due. With time 0.5, interval 0.25 and 3
                    // cycles, a cycleTime of 0.8 fires those at 0.5 and 0.75 and leaves the one at
                    // 1.0.
                    while (burstFired[b] < cycles &&
                           burst.time + burstFired[b] * std::max(0.0f, burst.repeatInterval) <= cycleTime) {
                        int count = static_cast<int>(std::lround(burst.count.Sample()));
                        for (int i = 0; i < count && emitted < kMaxEmitPerStep; ++i, ++emitted)
                            EmitOne(nullptr);
                        ++burstFired[b];
                    }
                }
            }
            if (cycleTime >= duration) {
                if (main.loop) {
                    // emitCarry is deliberately not reset here, so the rate stays even across the
                    // loop point.
                    cycleTime = 0.0f;
                    burstFired.assign(emission.bursts.size(), 0);
                } else {
                    emitting = false;
                }
            }
        }
    }

    // Covers a run that ends by itself; the branch below covers one ended by Stop while particles
    // were alive.
    if (state == State::Playing && !emitting && particles.empty()) {
        state = State::Stopped;
        Finish();
    } else if (state == State::Stopped && finishPending && particles.empty()) {
        Finish();
    }
}

void ParticleSystem::Finish() {
    // Cleared before the action so that a later Step does not run it again.
    finishPending = false;
    switch (main.stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            Object::Destroy(gameObject());
            break;
    }
}

}  // namespace engine
