#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "engine/reflect/EnumNames.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"

namespace engine {

enum class ParticleSystemCurveMode { Constant = 0, TwoConstants = 3 };
enum class ParticleSystemGradientMode { Color = 0, TwoColors = 2 };
enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
/// What happens to the object once a system has finished (stopped with no particles left).
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

}  // namespace engine

VANTREL_ENUM_NAMES(engine::ParticleSystemSimulationSpace, {0, "Local"}, {1, "World"})
VANTREL_ENUM_NAMES(engine::ParticleSystemStopAction, {0, "None"}, {1, "Disable"}, {2, "Destroy"})

namespace engine {

class ParticleSystemRenderer;

/// A particle effect. Headless the particles are simulated roughly: emission (rate over time and
/// bursts), age, a straight-line start velocity along the object's forward axis, and gravity. That
/// is enough for counts, lifetimes and IsAlive; drawing comes with a window backend.
class ParticleSystem : public Component {
    VANTREL_TYPE(ParticleSystem, Component)

    /// A value that is one constant or random between two.
    struct MinMaxCurve {
        ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
        float constant = 0.0f;
        float constantMin = 0.0f;
        float constantMax = 0.0f;

        MinMaxCurve() = default;
        MinMaxCurve(float value) : constant(value), constantMin(value), constantMax(value) {}
        MinMaxCurve(float min, float max)
            : mode(ParticleSystemCurveMode::TwoConstants),
              constant(max),
              constantMin(min),
              constantMax(max) {}
        /// t picks between the two constants (ignored for one constant).
        float Evaluate(float t = 1.0f) const;
        /// A fresh sample from the engine's random source.
        float Sample() const;
    };

    struct MinMaxGradient {
        ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
        engine::Color color = engine::Color::white();
        engine::Color colorMin = engine::Color::white();
        engine::Color colorMax = engine::Color::white();

        MinMaxGradient() = default;
        MinMaxGradient(const engine::Color& c) : color(c), colorMin(c), colorMax(c) {}
        MinMaxGradient(const engine::Color& min, const engine::Color& max)
            : mode(ParticleSystemGradientMode::TwoColors), color(max), colorMin(min), colorMax(max) {}
        engine::Color Sample() const;
    };

    struct MainModule {
        /// Length of one emission cycle, seconds.
        float duration = 5.0f;
        bool loop = true;
        /// Starts as if a whole cycle had already run.
        bool prewarm = false;
        MinMaxCurve startDelay = 0.0f;
        /// Particle lifetime, seconds.
        MinMaxCurve startLifetime = 5.0f;
        /// Along the object's forward axis, m/s.
        MinMaxCurve startSpeed = 5.0f;
        MinMaxCurve startSize = 1.0f;
        /// Degrees.
        MinMaxCurve startRotation = 0.0f;
        MinMaxGradient startColor;
        /// Multiplies every time step of this system.
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
        /// Scale of the world gravity (-9.81 m/s² on Y).
        MinMaxCurve gravityModifier = 0.0f;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
    };

    struct Burst {
        /// Seconds into the cycle.
        float time = 0.0f;
        MinMaxCurve count = 30.0f;
        /// How many times it fires per cycle (at least once).
        int cycleCount = 1;
        float repeatInterval = 0.01f;
    };

    struct EmissionModule {
        bool enabled = true;
        /// Particles per second.
        MinMaxCurve rateOverTime = 10.0f;
        std::vector<Burst> bursts;
        int burstCount() const { return static_cast<int>(bursts.size()); }
        void SetBursts(const std::vector<Burst>& list) { bursts = list; }
    };

    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float startLifetime = 1.0f;
        float remainingLifetime = 1.0f;
        float startSize = 1.0f;
        float rotation = 0.0f;
        Color32 startColor;
        std::uint32_t randomSeed = 0;
        float GetCurrentSize(const ParticleSystem&) const { return startSize; }
        Color32 GetCurrentColor(const ParticleSystem&) const { return startColor; }
    };

    /// Overrides for one Emit call; unset values come from the main module.
    struct EmitParams {
        Vector3 position;
        bool hasPosition = false;
        Vector3 velocity;
        bool hasVelocity = false;
        float startSize = 1.0f;
        bool hasStartSize = false;
        float startLifetime = 1.0f;
        bool hasStartLifetime = false;
        Color32 startColor;
        bool hasStartColor = false;
        void SetPosition(const Vector3& p) { position = p, hasPosition = true; }
        void SetVelocity(const Vector3& v) { velocity = v, hasVelocity = true; }
        void SetStartSize(float s) { startSize = s, hasStartSize = true; }
        void SetStartLifetime(float l) { startLifetime = l, hasStartLifetime = true; }
        void SetStartColor(const Color32& c) { startColor = c, hasStartColor = true; }
    };

    MainModule main;
    EmissionModule emission;

    static void Describe(TypeBuilder<ParticleSystem>& t);

    /// Starts (or resumes from a pause) emitting; children's systems too.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    /// Freezes the particles and the clock.
    void Pause(bool withChildren = true);
    /// Removes the live particles (the play state stays).
    void Clear(bool withChildren = true);
    /// Emits at once, whether playing or not.
    void Emit(int count);
    void Emit(const EmitParams& params, int count);
    /// Advances by `t` seconds (the particle system calls it each frame).
    void Simulate(float t, bool withChildren = true, bool restart = false);

    bool isPlaying() const { return state == State::Playing; }
    bool isPaused() const { return state == State::Paused; }
    bool isStopped() const { return state == State::Stopped; }
    bool isEmitting() const { return state == State::Playing && emitting; }
    /// Playing, or particles left (in children too with withChildren).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles.size()); }
    /// Seconds into the current cycle.
    float time() const { return cycleTime; }

    /// Copies up to particleCount live particles into `out` (resized); returns the count.
    int GetParticles(std::vector<Particle>& out) const;
    /// Replaces the live particles with the first `count` of `list` (all when count < 0).
    void SetParticles(const std::vector<Particle>& list, int count = -1);

    /// The renderer on the same object (added with the system when missing).
    ParticleSystemRenderer* renderer() const;

private:
    enum class State { Stopped, Playing, Paused };
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    template <typename F>
    void ForSelfAndChildren(bool withChildren, F f);
    void Step(float dt);
    void EmitOne(const EmitParams* params);
    void Finish();

    State state = State::Stopped;
    bool emitting = false;
    bool finishPending = false;  // stopped with particles left: the stop action waits for them
    float cycleTime = 0.0f;
    float delayLeft = 0.0f;
    float emitCarry = 0.0f;
    std::vector<int> burstFired;
    std::vector<Particle> particles;
};

template <>
struct FieldCodec<ParticleSystem::MainModule> {
    static std::string Kind() { return "particle main module"; }
    static bool Read(const nlohmann::json& j, ParticleSystem::MainModule& out, LoadContext&,
                     std::string& error);
    static void Write(nlohmann::json& j, const ParticleSystem::MainModule& in);
};
template <>
struct FieldCodec<ParticleSystem::EmissionModule> {
    static std::string Kind() { return "particle emission module"; }
    static bool Read(const nlohmann::json& j, ParticleSystem::EmissionModule& out, LoadContext&,
                     std::string& error);
    static void Write(nlohmann::json& j, const ParticleSystem::EmissionModule& in);
};

}  // namespace engine
