/*
 * Moves audio sources through simulated frames and checks playback position, one-shot records,
 * logged misuse and clip loading. A test sets up a source, advances the engine with Step, then
 * reads time(), isPlaying(), the captured log or the audio system's one-shot list. Expected
 * positions follow from the number of steps, the time scale, the pitch and the pause state. Time
 * scale and listener pause are global, so the test that changes them has to put them back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// A thirty-second is exact in binary floating point, so adding frames brings no rounding error: 16
// steps are exactly 0.5 s and 8 steps are 0.25 s.
constexpr float kDt = 1.0f / 32.0f;

class AudioTest : public testing_support::EngineFixture {
protected:
    AudioTest() {
        RegisterAudioTypes(TypeRegistry::Instance());
        InstallAudio(*engine);
    }
    // The time scale is static and outlives the fixture, so it is restored here even when a test
    // leaves early on a failed assertion.
    ~AudioTest() override { Time::SetTimeScale(1.0f); }

    AudioSource* MakeSource(AudioClip* clip, bool loop = false) {
        auto* s = Make("Speaker")->AddComponent<AudioSource>();
        s->clip = clip;
        s->loop = loop;
        return s;
    }
};

TEST_F(AudioTest, PlaybackFollowsScaledTimeAndStopsAtTheClipEnd) {
    struct Case {
        const char* name;
        float timeScale;
        float pitch;
        bool listenerPaused;
        float timeAfterHalfSecond;
        bool playingAfterThreeSeconds;
    };
    // Sixteen frames give 0.5 s and the next 80 bring the total to 3 s. At half speed that is 1.5
    // s of sound, still past the 1 s clip, so the source ends; at pitch 1.5 the first half second
    // moves 0.75 s. A stopped clock or a paused listener holds the position at 0 while the source
    // still counts as playing.
    for (auto tc :
         {Case{"normal", 1.0f, 1.0f, false, 0.5f, false}, Case{"half speed", 0.5f, 1.0f, false, 0.25f, false},
          Case{"stopped clock", 0.0f, 1.0f, false, 0.0f, true},
          Case{"pitch", 1.0f, 1.5f, false, 0.75f, false},
          Case{"listener paused", 1.0f, 1.0f, true, 0.0f, true}}) {
        SCOPED_TRACE(tc.name);
        AudioSource* s = MakeSource(AudioClip::CreateSeconds("Shot", 1.0f));
        s->pitch = tc.pitch;
        Time::SetTimeScale(tc.timeScale);
        AudioListener::SetPause(tc.listenerPaused);
        s->Play();
        Step(16, kDt);
        EXPECT_FLOAT_EQ(s->time(), tc.timeAfterHalfSecond);
        EXPECT_TRUE(s->isPlaying());
        Step(80, kDt);
        EXPECT_EQ(s->isPlaying(), tc.playingAfterThreeSeconds);
        if (!tc.playingAfterThreeSeconds) {
            EXPECT_EQ(s->time(), 0.0f) << "a finished source rewinds";
        }
        AudioListener::SetPause(false);
        Time::SetTimeScale(1.0f);
        Object::Destroy(s->gameObject());
    }
}

TEST_F(AudioTest, LoopPauseDelayAndOneShots) {
    AudioSource* s = MakeSource(AudioClip::CreateSeconds("Engine", 0.5f), true);
    s->Play();
    Step(24, kDt);  // 0.75 s into a 0.5 s loop
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);

    // Unlike a listener pause, pausing the source makes isPlaying() false. UnPause carries on from
    // 0.25, and four frames add 0.125.
    s->Pause();
    Step(8, kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.25f);
    s->UnPause();
    Step(4, kDt);
    EXPECT_FLOAT_EQ(s->time(), 0.375f);

    s->Stop();
    s->Play(0.25f);
    Step(12, kDt);  // 0.25 s waiting, then 0.125 s of sound
    EXPECT_FLOAT_EQ(s->time(), 0.125f);

    AudioClip* click = AudioClip::CreateSeconds("Click", 0.25f);
    s->Stop();
    s->volume = 0.5f;
    // The one-shot's volume is multiplied by the source's own: 0.5 * 0.5 = 0.25. The source was
    // just stopped, so only the click makes isPlaying() true, until its 0.25 s (eight frames) are
    // over.
    s->PlayOneShot(click, 0.5f);
    EXPECT_TRUE(s->isPlaying()) << "a one-shot sounds beside the clip";
    EXPECT_EQ(s->clip.get()->name, "Engine");
    ASSERT_EQ(AudioSystem::Current().OneShots().size(), 1u);
    EXPECT_EQ(AudioSystem::Current().OneShots().back().clip, "Click");
    EXPECT_FLOAT_EQ(AudioSystem::Current().OneShots().back().volume, 0.25f);
    Step(8, kDt);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
}

TEST_F(AudioTest, PlayClipAtPointLeavesAnObjectForTheClipLength) {
    AudioClip* clip = AudioClip::CreateSeconds("Boom", 0.5f);
    AudioSource::PlayClipAtPoint(clip, Vector3(1, 2, 3), 0.8f);
    // The Ref tests false once its object is destroyed, which lets the steps below watch the
    // object's lifetime.
    Ref<GameObject> temp(GameObject::Find("One shot audio"));
    ASSERT_TRUE(temp);
    auto* source = temp->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(source->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(source->volume, 0.8f);
    EXPECT_EQ(temp->transform()->position(), Vector3(1, 2, 3));
    ASSERT_EQ(AudioSystem::Current().OneShots().size(), 1u);
    EXPECT_TRUE(AudioSystem::Current().OneShots().back().atPoint);

    // The 0.5 s clip lasts 16 frames: after 15 the object must remain, after 17 it must be gone.
    // The exact frame of removal is left open.
    Step(15, kDt);
    EXPECT_TRUE(temp);
    Step(2, kDt);
    EXPECT_FALSE(temp);

    AudioSource::PlayClipAtPoint(nullptr, Vector3::zero());
    EXPECT_EQ(log->Count(LogLevel::Error), 1);
}

TEST_F(AudioTest, BadCallsAreLoggedAndIgnored) {
    AudioSource* s = MakeSource(nullptr);
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(log->Contains("no clip"));
    s->PlayOneShot(nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 2);

    s->clip = AudioClip::CreateSeconds("Hum", 1.0f);
    s->SetEnabled(false);
    // Playing a disabled source is a warning, so the error count stays at 2 until the seek past
    // the clip's end, which is clamped to 1.0 and makes it 3.
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(log->Count(LogLevel::Warning), 1);

    s->SetEnabled(true);
    s->SetTime(5.0f);
    EXPECT_FLOAT_EQ(s->time(), 1.0f);
    EXPECT_EQ(log->Count(LogLevel::Error), 3);
}

TEST_F(AudioTest, ClipsLoadByNameAndMissingOnesAreOnlyNoted) {
    testing_support::TempFolder folder;
    // Holds a copy because a later setenv may invalidate the pointer from getenv. An empty
    // optional means the variable was unset, which differs from being set to an empty value.
    std::optional<std::string> previous;
    if (const char* v = std::getenv("VANTREL_ASSETS")) previous = v;
    setenv("VANTREL_ASSETS", folder.path().c_str(), 1);
    std::filesystem::create_directories(folder.path() + "/resources/audio");
    // The temporary stream closes at the end of the statement, so the file is complete before Load
    // reads it.
    std::ofstream(folder.path() + "/resources/audio/Step.json")
        << R"({"length": 0.25, "channels": 1, "frequency": 22050})";
    std::ofstream(folder.path() + "/resources/audio/Bad.json") << R"({"length": -1})";

    AudioClip* step = AudioClip::Load("Step");
    ASSERT_NE(step, nullptr);
    EXPECT_FLOAT_EQ(step->length(), 0.25f);
    EXPECT_EQ(step->channels(), 1);
    EXPECT_EQ(step->frequency(), 22050);
    EXPECT_EQ(AudioClip::Load("Step"), step);

    EXPECT_EQ(AudioClip::Load("Nothing"), nullptr);
    EXPECT_EQ(log->Count(LogLevel::Error), 0);
    EXPECT_TRUE(log->Contains("Nothing", LogLevel::Info));
    EXPECT_EQ(AudioClip::Load("Bad"), nullptr);
    EXPECT_TRUE(log->Contains("length"));

    if (previous)
        setenv("VANTREL_ASSETS", previous->c_str(), 1);
    else
        unsetenv("VANTREL_ASSETS");
}

}  // namespace
