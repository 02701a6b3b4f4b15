/*
 * Checks when particle systems emit, stop and count as alive, and how the legacy emitter differs.
 * Tests set up an effect, advance the engine by a number of fixed steps and then read particle
 * counts and play state. Because the step is a fixed fraction of a second, each expected count is
 * a rate or lifetime multiplied out in steps. The one-shot effect built by the fixture serves the
 * tests about cycle end, stop actions and parent-child control.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/particles/ParticleEmitter.h"
#include "engine/particles/ParticleSimulation.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A power of two is exact in floating point, so 32 steps add up to exactly one second and 16 to
// half a second, with no rounding at the boundaries.
constexpr float kDt = 1.0f / 32.0f;

class ParticleTest : public testing_support::EngineFixture {
protected:
    ParticleTest() {
        RegisterRenderTypes(TypeRegistry::Instance());
        InstallParticles(*engine);
    }

    // A one-second, non-looping effect: one burst of 10 particles living 0.5 s.
    ParticleSystem* Explosion(const std::string& name = "Explosion") {
        GameObject* g = Make(name);
        // The object is inactive while it is being set up, because the system plays on awake:
        // activated earlier, it would start with the default settings.
        g->SetActive(false);
        auto* ps = g->AddComponent<ParticleSystem>();
        ps->main.duration = 1.0f;
        ps->main.loop = false;
        ps->main.startLifetime = 0.5f;
        ps->emission.rateOverTime = 0.0f;
        ps->emission.bursts = {ParticleSystem::Burst{0.0f, 10.0f}};
        g->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, OneShotEffectStaysAliveUntilItsCycleAndParticlesAreOver) {
    ParticleSystem* ps = Explosion();
    EXPECT_NE(ps->renderer(), nullptr) << "a renderer comes with the system";
    EXPECT_TRUE(ps->isPlaying()) << "plays on awake";
    Step(1, kDt);
    EXPECT_EQ(ps->particleCount(), 10);
    Step(16, kDt);  // the particles have died, the cycle goes on
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->IsAlive());
    // 1 + 16 + 16 = 33 steps, one more than the 32 of the one-second cycle.
    Step(16, kDt);
    EXPECT_FALSE(ps->IsAlive());
    EXPECT_TRUE(ps->isStopped());
    EXPECT_EQ(ps->particleCount(), 0) << "a burst fires once per cycle";
}

TEST_F(ParticleTest, StopActionRunsOnceTheEffectIsOver) {
    struct Case {
        ParticleSystemStopAction action;
        bool active, alive;
    };
    for (auto tc : {Case{ParticleSystemStopAction::None, true, true},
                    Case{ParticleSystemStopAction::Disable, false, true},
                    Case{ParticleSystemStopAction::Destroy, false, false}}) {
        SCOPED_TRACE(std::string(EnumToName(tc.action)));
        ParticleSystem* ps = Explosion();
        ps->main.stopAction = tc.action;
        // The handle is tested after the object may have been destroyed, and it then converts to
        // false.
        Ref<GameObject> g(ps->gameObject());
        // 20 steps are 0.625 s: the particles died at 0.5 s but the cycle still runs, so no action
        // is due. The next 16 steps bring it to 1.125 s.
        Step(20, kDt);
        EXPECT_TRUE(g->activeSelf()) << "not before the end";
        Step(16, kDt);
        EXPECT_EQ(static_cast<bool>(g), tc.alive);
        if (g) {
            EXPECT_EQ(g->activeSelf(), tc.active);
        }
        Object::Destroy(g);
    }
}

TEST_F(ParticleTest, EmissionStopPauseAndLimits) {
    GameObject* g = Make("Smoke");
    auto* ps = g->AddComponent<ParticleSystem>();
    // Longer than the whole test runs, so no particle dies of age and the counts show emission
    // alone.
    ps->main.startLifetime = 10.0f;
    ps->emission.rateOverTime = 32.0f;
    ps->main.maxParticles = 40;
    Step(32, kDt);
    EXPECT_EQ(ps->particleCount(), 32) << "32 per second for one second";
    Step(32, kDt);
    EXPECT_EQ(ps->particleCount(), 40) << "capped by maxParticles";

    ps->Pause();
    EXPECT_TRUE(ps->isPaused());
    ps->Clear();
    // Eight steps would emit 8 particles at this rate if the pause did not hold.
    Step(8, kDt);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    EXPECT_TRUE(ps->isPlaying());

    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    // Nothing has been stepped since Clear, so the count starts at 0 and must be exactly 5
    // afterwards.
    ps->Emit(5);
    EXPECT_EQ(ps->particleCount(), 5) << "emitting works while stopped";
    EXPECT_TRUE(ps->IsAlive()) << "stopped, but particles are left";
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_FALSE(ps->IsAlive());
}

TEST_F(ParticleTest, ChildrenFollowTheirParent) {
    ParticleSystem* parent = Explosion("Parent");
    ParticleSystem* child = Explosion("Child");
    child->transform()->SetParent(parent->transform());
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
    // Passing false leaves the parent stopped. The parent then counts as alive only when its
    // children are included.
    child->Play(false);
    EXPECT_TRUE(parent->IsAlive(true));
    EXPECT_FALSE(parent->IsAlive(false));
    parent->Play();
    EXPECT_TRUE(parent->isPlaying());
}

TEST_F(ParticleTest, LegacyEmitterEmitsWhileOnAndBurstsOnRequest) {
    auto* emitter = Make("Sparks")->AddComponent<ParticleEmitter>();
    emitter->emit = false;
    emitter->minEmission = 4;
    emitter->maxEmission = 6;
    emitter->minEnergy = emitter->maxEnergy = 0.25f;
    emitter->transform()->SetPosition(Vector3(5, 0, 0));
    Step(8, kDt);
    EXPECT_EQ(emitter->particleCount(), 0) << "moving or waiting never emits by itself";

    emitter->Emit();
    EXPECT_GE(emitter->particleCount(), 4);
    EXPECT_LE(emitter->particleCount(), 6);
    EXPECT_EQ(emitter->GetParticles()[0].position, Vector3(5, 0, 0));
    // An energy of 0.25 s lasts 8 steps; the ninth takes the particles past it.
    Step(9, kDt);
    EXPECT_EQ(emitter->particleCount(), 0) << "the particles' energy ran out";

    // The two limits that gave the burst size now give the rate per second, and equal limits leave
    // no random spread: 32 x 0.25 s = 8 particles.
    emitter->minEmission = emitter->maxEmission = 32;
    emitter->emit = true;
    Step(8, kDt);
    EXPECT_EQ(emitter->particleCount(), 8);
    emitter->ClearParticles();
    EXPECT_EQ(emitter->particleCount(), 0);
}

}  // namespace
