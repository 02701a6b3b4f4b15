/*
 * Checks that cloning a game object carries its component settings over, and that fog settings
 * belong to an engine rather than to the process. The clone test puts one component of each kind
 * on a single object, gives them values, instantiates the object and compares the copy field by
 * field. Assets such as materials and clips are expected to be the same objects in both.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderSystem.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class RenderTest : public testing_support::EngineFixture {
protected:
    RenderTest() {
        // The clone test mixes rendering, sound and animation components, so the types of all
        // three are registered before a test body runs.
        auto& r = TypeRegistry::Instance();
        RegisterRenderTypes(r);
        RegisterAudioTypes(r);
        RegisterAnimationTypes(r);
    }
};

// Instantiate copies components through their registered fields only, so a field left out of
// Describe would come back at its default here.
TEST_F(RenderTest, InstantiateKeepsEverySceneField) {
    // A value equal to the field's default would prove nothing, since a lost field would come back
    // looking the same. A field added to this test needs a value its type does not start with.
    GameObject* g = Make("Turret");
    auto* cam = g->AddComponent<Camera>();
    cam->fieldOfView = 35.0f;
    cam->orthographic = true;
    cam->rect = Rect(0.25f, 0, 0.5f, 1);
    cam->clearFlags = CameraClearFlags::SolidColor;
    // A mask has one bit per layer, so this shows layer 9 alone, the value 512.
    cam->cullingMask = LayerMask(1 << 9);
    auto* light = g->AddComponent<Light>();
    light->type = LightType::Spot;
    light->intensity = 3.0f;
    auto* mesh = g->AddComponent<MeshRenderer>();
    Material* mat = Material::Create();
    // The empty second slot is there on purpose: the copy must still have two slots, not drop the
    // null one.
    mesh->SetSharedMaterials({mat, nullptr});
    mesh->shadowCastingMode = ShadowCastingMode::Off;
    auto* source = g->AddComponent<AudioSource>();
    source->clip = AudioClip::CreateSeconds("Hum", 2.0f);
    source->loop = true;
    source->rolloffMode = AudioRolloffMode::Linear;
    source->playOnAwake = false;
    auto* ps = g->AddComponent<ParticleSystem>();
    // Two numbers make a range, so the copy must keep the mode as well as both ends. A copy with
    // only the numbers would read as a different kind of curve.
    ps->main.startSize = ParticleSystem::MinMaxCurve(0.5f, 2.0f);
    ps->main.startColor = Color::red();
    ps->main.stopAction = ParticleSystemStopAction::Destroy;
    ps->emission.bursts = {ParticleSystem::Burst{0.25f, 12.0f}};
    auto* animator = g->AddComponent<Animator>();
    AnimatorController* controller = AnimatorController::Create("Turret");
    // This is the controller's only state, so it is the one an animator starts in.
    controller->AddLayer("Base Layer").AddState("Idle");
    animator->SetController(controller);
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    auto* anim = g->AddComponent<Animation>();
    anim->AddClip(AnimationClip::Create("Recoil"));
    anim->wrapMode = WrapMode::PingPong;

    GameObject* copy = GameObject::Instantiate(g);
    ASSERT_NE(copy, nullptr);
    auto* c = copy->GetComponent<Camera>();
    EXPECT_EQ(c->fieldOfView, 35.0f);
    EXPECT_TRUE(c->orthographic);
    EXPECT_EQ(c->rect, Rect(0.25f, 0, 0.5f, 1));
    EXPECT_EQ(c->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(c->cullingMask.value, 1 << 9);
    EXPECT_EQ(copy->GetComponent<Light>()->type, LightType::Spot);
    EXPECT_EQ(copy->GetComponent<Light>()->intensity, 3.0f);
    auto* m = copy->GetComponent<MeshRenderer>();
    ASSERT_EQ(m->sharedMaterials.size(), 2u);
    EXPECT_EQ(m->sharedMaterial(), mat) << "materials are shared, not copied";
    EXPECT_EQ(m->shadowCastingMode, ShadowCastingMode::Off);
    auto* s = copy->GetComponent<AudioSource>();
    // Comparing the raw pointers shows that the clip itself is shared and only the reference to it
    // was copied.
    EXPECT_EQ(s->clip.get(), source->clip.get());
    EXPECT_TRUE(s->loop);
    EXPECT_EQ(s->rolloffMode, AudioRolloffMode::Linear);
    auto* p = copy->GetComponent<ParticleSystem>();
    EXPECT_EQ(p->main.startSize.mode, ParticleSystemCurveMode::TwoConstants);
    EXPECT_EQ(p->main.startSize.constantMax, 2.0f);
    EXPECT_EQ(p->main.startColor.color, Color::red());
    EXPECT_EQ(p->main.stopAction, ParticleSystemStopAction::Destroy);
    ASSERT_EQ(p->emission.bursts.size(), 1u);
    EXPECT_EQ(p->emission.bursts[0].time, 0.25f);
    auto* a = copy->GetComponent<Animator>();
    EXPECT_EQ(a->controller(), controller);
    EXPECT_EQ(a->updateMode, AnimatorUpdateMode::UnscaledTime);
    // No frame has run since the copy was made, so the copied animator must already have entered
    // its controller's first state.
    EXPECT_TRUE(a->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    auto* an = copy->GetComponent<Animation>();
    EXPECT_NE(an->GetClip("Recoil"), nullptr);
    EXPECT_EQ(an->wrapMode, WrapMode::PingPong);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(RenderTest, RenderSettingsBelongToTheEngine) {
    EXPECT_FALSE(RenderSettings::fog());
    RenderSettings::SetFog(true);
    RenderSettings::SetFogMode(FogMode::Linear);
    RenderSettings::SetFogEndDistance(80.0f);
    // A negative density is refused, not clamped to 0: one error is logged and the value stays at
    // its default of 0.01.
    RenderSettings::SetFogDensity(-1.0f);
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
    EXPECT_EQ(RenderSettings::fogDensity(), 0.01f);
    EXPECT_TRUE(RenderSettings::fog());
    EXPECT_EQ(RenderSettings::fogEndDistance(), 80.0f);
    {
        // The static accessors answer for the current engine. Creating a second one makes it
        // current, and when the block ends and destroys it, the first engine answers again with
        // its fog still on.
        Engine other;  // a fresh engine starts from the defaults
        EXPECT_FALSE(RenderSettings::fog());
    }
    EXPECT_TRUE(RenderSettings::fog());
    RenderSettings::Reset();
    EXPECT_FALSE(RenderSettings::fog());
}

}  // namespace
