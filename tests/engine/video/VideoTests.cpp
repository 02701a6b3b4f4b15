/*
 * Plays clips of known length by stepping the engine and checks the player's time, its playing
 * state and how often it reports the end of a clip. The fixture's handler notes the player's time
 * at each end, so the tests can count the ends and see where they fell.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class VideoTest : public testing_support::EngineFixture {
protected:
    VideoTest() {
        InstallVideo(*engine);
        player = Make("Cinematic")->AddComponent<VideoPlayer>();
        // Runs before handlers added by a test, so an end is recorded even if a later handler
        // destroys the player.
        player->loopPointReached.Add([this](VideoPlayer* p) { ends.push_back(p->time()); });
    }
    VideoPlayer* player;
    std::vector<double> ends;
};

TEST_F(VideoTest, PlaysToTheClipsEndOnceAndStopsThere) {
    player->clip = VideoClip::Create("Transition", 1.0);
    player->Play();
    Step(49);  // 0.98 s
    EXPECT_TRUE(player->isPlaying());
    EXPECT_TRUE(ends.empty());
    // A default step is 0.02 s, so two more steps carry the total past 1.0 s. The exact comparison
    // below holds because the time is clamped to the clip's length.
    Step(2);
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0], 1.0);  // stopped on the last frame, not past it
    EXPECT_FALSE(player->isPlaying());
    Step(20);
    EXPECT_EQ(ends.size(), 1u);
    // Played again after its end, it starts over.
    player->Play();
    EXPECT_EQ(player->time(), 0.0);
    RunFor(1.1f);
    EXPECT_EQ(ends.size(), 2u);
}

TEST_F(VideoTest, LoopingRaisesTheEndEveryLapAndGameTimeDrivesIt) {
    player->clip = VideoClip::Create("Loop", 0.5);
    player->isLooping = true;
    player->Play();
    // 1.3 s over a 0.5 s clip is two full laps and 0.3 s of the third; the remainder is carried
    // over at each lap, not dropped.
    RunFor(1.3f);
    EXPECT_EQ(ends.size(), 2u);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.3, 1e-4);
    // Paused game time pauses the video; so does Pause, and Stop rewinds.
    Time::SetTimeScale(0);
    RunFor(1.0f);
    EXPECT_NEAR(player->time(), 0.3, 1e-4);
    Time::SetTimeScale(1);
    player->Pause();
    RunFor(1.0f);
    EXPECT_NEAR(player->time(), 0.3, 1e-4);
    player->Play();
    Step();
    // Playback resumes from where it was paused: 0.3 plus one step of 0.02.
    EXPECT_NEAR(player->time(), 0.32, 1e-4);
    player->Stop();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->time(), 0.0);
}

TEST_F(VideoTest, PlayWithoutAClipOrWhileDisabledIsRefused) {
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    EXPECT_TRUE(log->Contains("no clip"));
    player->clip = VideoClip::Create("Intro", 2.0);
    player->SetEnabled(false);
    player->Play();
    EXPECT_FALSE(player->isPlaying());
    // Enabled again it plays on its own (play on awake), and its audio goes where it is sent.
    player->SetEnabled(true);
    EXPECT_TRUE(player->isPlaying());
    auto* source = player->gameObject()->AddComponent<AudioSource>();
    player->SetTargetAudioSource(0, source);
    EXPECT_EQ(player->GetTargetAudioSource(0), source);
    EXPECT_EQ(player->GetTargetAudioSource(1), nullptr);
}

TEST_F(VideoTest, AHandlerMayDestroyThePlayer) {
    player->clip = VideoClip::Create("Short", 0.1);
    // The player is destroyed from inside its own notification, so its pointer is not used again
    // afterwards; the test reads just the fixture's list.
    player->loopPointReached.Add([](VideoPlayer* p) { Object::Destroy(p->gameObject()); });
    player->Play();
    RunFor(0.5f);
    EXPECT_EQ(ends.size(), 1u);
}

}  // namespace
