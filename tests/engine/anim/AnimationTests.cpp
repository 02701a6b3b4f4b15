/*
 * Plays short clips on a scratch component and checks what they write into its fields, its
 * transforms and its event method. Ramp builds a one-second clip with a single curve, and
 * MakeAnimation puts the clips on a new object together with a CameraKick, which the kick member
 * then points to. Curves and events find their targets by registered name, so the types must be
 * registered before anything plays. Time advances only through Step, with a fixed frame length
 * that lets expected values be worked out by counting frames.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// 32 frames make one second. As a power of two the length adds up without rounding, so 16 frames
// are exactly 0.5 s.
constexpr float kDt = 1.0f / 32.0f;

// A target for curves of several types: float, int, bool and one component of a vector. Calls to
// the event method are collected in calls.
class CameraKick : public MonoBehaviour {
    VANTREL_TYPE(CameraKick, MonoBehaviour)
    float CameraYawAmt = 0.0f;
    int steps = 0;
    bool braced = false;
    Vector3 offset;
    std::vector<std::string> calls;
    // These strings are what clips bind to, as in "CameraKick.steps". A member that isn't listed,
    // such as calls, can't be reached by name.
    static void Describe(TypeBuilder<CameraKick>& t) {
        t.Field("CameraYawAmt", &CameraKick::CameraYawAmt)
            .Field("steps", &CameraKick::steps)
            .Field("braced", &CameraKick::braced)
            .Field("offset", &CameraKick::offset)
            .Method("Footstep", &CameraKick::Footstep);
    }
    void Footstep(std::string which) { calls.push_back(which); }
};

class AnimationTest : public testing_support::EngineFixture {
protected:
    AnimationTest() {
        RegisterAnimationTypes(TypeRegistry::Instance());
        TypeRegistry::Instance().Register<CameraKick>();
        InstallAnimation(*engine);
    }

    // The curve runs for one second, so the value at time t is from + (to - from) * t: a ramp from
    // 0 to 8 gives 2 at 0.25 s. Equal ends give a constant. An empty path means the animated
    // object itself.
    static AnimationClip* Ramp(const std::string& name, const std::string& property, float from, float to,
                               WrapMode mode = WrapMode::Default, const std::string& path = "") {
        auto* clip = AnimationClip::Create(name);
        clip->wrapMode = mode;
        clip->SetCurve(path, property, AnimationCurve::Linear(0.0f, from, 1.0f, to));
        return clip;
    }

    Animation* MakeAnimation(const std::vector<AnimationClip*>& clips) {
        GameObject* g = Make("Animated");
        // Replaced on every call, so kick belongs to the latest object. A test with several cases
        // thus starts each one with fresh fields and an empty call list.
        kick = g->AddComponent<CameraKick>();
        auto* anim = g->AddComponent<Animation>();
        // Switched off before the clips are added, so nothing plays until the test asks for it.
        anim->playAutomatically = false;
        for (auto* c : clips) anim->AddClip(c);
        return anim;
    }

    CameraKick* kick = nullptr;
};

TEST_F(AnimationTest, CrossFadeEndsWithTheTargetAlone) {
    // Constant curves make the blended value show the weights directly, whatever the time within
    // each clip.
    Animation* anim = MakeAnimation({Ramp("Walk", "CameraKick.CameraYawAmt", 10, 10, WrapMode::Loop),
                                     Ramp("Run", "CameraKick.CameraYawAmt", 20, 20, WrapMode::Loop)});
    anim->Play("Walk");
    Step(2, kDt);
    EXPECT_FLOAT_EQ(kick->CameraYawAmt, 10.0f);

    anim->CrossFade("Run", 0.25f);
    // Four frames are 0.125 s of the 0.25 s fade, so both weights are 0.5 and the value is 0.5 *
    // 10 + 0.5 * 20 = 15.
    Step(4, kDt);  // half way
    EXPECT_TRUE(anim->IsPlaying("Walk"));
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_NEAR((*anim)["Run"]->weight, 0.5f, 1e-5f);
    EXPECT_NEAR(kick->CameraYawAmt, 15.0f, 1e-4f) << "the pose blends by weight";

    // Nine frames in all, one more than the eight that the fade lasts.
    Step(5, kDt);
    EXPECT_FALSE(anim->IsPlaying("Walk"));
    EXPECT_EQ((*anim)["Walk"]->weight, 0.0f);
    EXPECT_EQ((*anim)["Walk"]->time, 0.0f) << "a faded-out state stops and rewinds";
    EXPECT_TRUE(anim->IsPlaying("Run"));
    EXPECT_EQ((*anim)["Run"]->weight, 1.0f);
    EXPECT_FLOAT_EQ(kick->CameraYawAmt, 20.0f);
}

TEST_F(AnimationTest, ClipsDriveFieldsAndTransformsByName) {
    struct Case {
        const char* property;
        const char* path;
        float from, to;
        std::function<float(GameObject&)> read;
        float expected;  // half way through the clip
    };
    std::vector<Case> cases = {
        {"CameraKick.CameraYawAmt", "", 0, 10,
         [](GameObject& g) { return g.GetComponent<CameraKick>()->CameraYawAmt; }, 5},
        {"CameraKick.steps", "", 0, 9,
         [](GameObject& g) { return float(g.GetComponent<CameraKick>()->steps); }, 4},
        {"CameraKick.braced", "", 0, 1,
         [](GameObject& g) { return g.GetComponent<CameraKick>()->braced ? 1.f : 0.f; }, 0},
        {"CameraKick.offset.y", "", 2, 4,
         [](GameObject& g) { return g.GetComponent<CameraKick>()->offset.y; }, 3},
        {"localPosition.x", "Arm/Hand", 0, 1,
         [](GameObject& g) { return g.transform()->Find("Arm/Hand")->localPosition().x; }, 0.5f},
        {"localEulerAngles.y", "", 0, 90, [](GameObject& g) { return g.transform()->localEulerAngles().y; },
         45},
        {"GameObject.active", "Arm", 1, 0,
         [](GameObject& g) { return g.transform()->Find("Arm")->gameObject()->activeSelf() ? 1.f : 0.f; }, 0},
    };
    for (auto& tc : cases) {
        SCOPED_TRACE(tc.property);
        Animation* anim =
            MakeAnimation({Ramp("Clip", tc.property, tc.from, tc.to, WrapMode::ClampForever, tc.path)});
        // The children are created after the animated object but before Play, so the paths "Arm"
        // and "Arm/Hand" can be resolved when the clip starts.
        GameObject* arm = Make("Arm");
        arm->transform()->SetParent(anim->transform());
        Make("Hand")->transform()->SetParent(arm->transform());
        anim->Play("Clip");
        // 16 frames are 0.5 s, the middle of each ramp.
        Step(16, kDt);
        EXPECT_NEAR(tc.read(*anim->gameObject()), tc.expected, 1e-4f);
        Object::Destroy(anim->gameObject());
    }
    // steps is an int (4.5 rounds half to even) and braced a bool (0.5 is not above 0.5).
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(AnimationTest, UnbindableCurvesLogOnceAndTheRestStillPlays) {
    // Three curves fail in different ways: a field that doesn't exist, a component the object
    // lacks and a child that isn't there. The fourth is sound and must still run.
    auto* clip = Ramp("Broken", "CameraKick.NoSuchField", 0, 1, WrapMode::Loop);
    clip->SetCurve("", "Rigidbody.mass", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("Missing/Child", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    clip->SetCurve("", "CameraKick.CameraYawAmt", AnimationCurve::Linear(0, 0, 1, 8));
    Animation* anim = MakeAnimation({clip});
    anim->Play("Broken");
    Step(8, kDt);
    // Eight frames are 0.25 s of a ramp from 0 to 8, hence 2. The same eight frames must give
    // three errors, one per bad curve and not one per frame.
    EXPECT_FLOAT_EQ(kick->CameraYawAmt, 2.0f);
    EXPECT_EQ(log->Count(LogLevel::Error), 3);
    for (const char* fragment : {"NoSuchField", "no Rigidbody", "Missing/Child"}) {
        SCOPED_TRACE(fragment);
        EXPECT_TRUE(log->Contains(fragment));
    }
}

TEST_F(AnimationTest, WrapModesDecideWhatHappensPastTheEnd) {
    struct Case {
        WrapMode mode;
        int frames;
        float value;  // of a 0..8 ramp over 1 s
        bool playing;
        int events;  // "Footstep" at 0.5 s
    };
    // 40 frames are 1.25 s. Loop wraps to 0.25 s and reads 2; PingPong is on its way back at 0.75
    // s and reads 6, not yet past the event again. 56 frames are 1.75 s, so Loop reads 6 and has
    // passed the event at 0.5 and 1.5 s. Once and ClampForever both leave 8 behind, but only
    // ClampForever still counts as playing.
    for (auto tc : {Case{WrapMode::Once, 40, 8.0f, false, 1}, Case{WrapMode::Loop, 40, 2.0f, true, 1},
                    Case{WrapMode::Loop, 56, 6.0f, true, 2}, Case{WrapMode::PingPong, 40, 6.0f, true, 1},
                    Case{WrapMode::ClampForever, 40, 8.0f, true, 1}}) {
        SCOPED_TRACE(std::string(EnumToName(tc.mode)) + " after " + std::to_string(tc.frames) + " frames");
        AnimationClip* clip = Ramp("Kick", "CameraKick.CameraYawAmt", 0, 8, tc.mode);
        clip->AddEvent({0.5f, "Footstep", Value("left")});
        Animation* anim = MakeAnimation({clip});
        anim->Play("Kick");
        Step(tc.frames, kDt);
        EXPECT_NEAR(kick->CameraYawAmt, tc.value, 1e-4f);
        EXPECT_EQ(anim->IsPlaying("Kick"), tc.playing);
        EXPECT_EQ(anim->isPlaying(), tc.playing);
        EXPECT_EQ(static_cast<int>(kick->calls.size()), tc.events);
        if (!tc.playing) {
            EXPECT_EQ((*anim)["Kick"]->time, 0.0f) << "Once rewinds when it ends";
        }
        Object::Destroy(anim->gameObject());
    }
}

TEST_F(AnimationTest, StateControlsAndLookups) {
    Animation* anim = MakeAnimation({Ramp("Fire", "CameraKick.CameraYawAmt", 0, 4, WrapMode::Once)});
    // Looking up an unknown name gives null without an error; asking to play it fails and logs
    // one.
    EXPECT_EQ((*anim)["Reload"], nullptr);
    EXPECT_EQ(anim->GetClip("Reload"), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 0) << "looking up is the exists test and stays quiet";
    EXPECT_FALSE(anim->Play("Reload"));
    EXPECT_EQ(log->Count(LogLevel::Error), 1);

    AnimationState* fire = (*anim)["Fire"];
    ASSERT_NE(fire, nullptr);
    fire->speed = 2.0f;
    anim->Play("Fire");
    // Eight frames are 0.25 s, and at double speed the state reaches 0.5 s of its one-second clip.
    Step(8, kDt);
    EXPECT_FLOAT_EQ(fire->normalizedTime(), 0.5f);
    anim->Play("Fire");
    EXPECT_FLOAT_EQ(fire->time, 0.5f) << "playing a playing state keeps its time";
    // Only the time goes back; the state keeps playing until Stop.
    anim->Rewind("Fire");
    EXPECT_EQ(fire->time, 0.0f);
    EXPECT_TRUE(anim->IsPlaying("Fire"));
    anim->Stop();
    EXPECT_FALSE(anim->isPlaying());
}

}  // namespace
