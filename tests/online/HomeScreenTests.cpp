/*
 * Drives game::HomeScreen against a scripted ads SDK and checks rewards, load retries, the held
 * time scale and which copy of the manager is live. ScopedAds starts the manager, Step runs the
 * frames in which the SDK's reports arrive, and the AdsSdk counters show what the manager asked
 * for. AdsSdk is static and outlives a manager, so a test that starts one manager per round resets
 * it first and destroys the manager at the end of the round.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "engine/audio/AudioListener.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/online/IRewardCallBack.h"
#include "online/AdsFixture.h"
#include "support/EngineFixture.h"

namespace {

using platform::AdEnding;
using platform::AdKind;
using platform::AdsSdk;

class HomeScreenTest : public testing_support::EngineFixture {
protected:
    game::HomeScreen* StartAds() {
        game::HomeScreen* h = ads.Start();
        Step();  // the SDK reports itself initialised; the first loads come back
        return h;
    }
    testing_support::ScopedAds ads;
};

TEST_F(HomeScreenTest, ARewardedAdGrantsOnlyOnItsRewardAndHoldsTimeWhileOnScreen) {
    struct Case {
        const char* name;
        AdEnding ending;
        int grants;
    };
    for (const Case& c :
         {Case{"completed", AdEnding::Rewarded, 1}, Case{"closed early", AdEnding::ClosedEarly, 0},
          Case{"failed to display", AdEnding::DisplayFailed, 0}}) {
        SCOPED_TRACE(c.name);
        AdsSdk::Reset();
        game::HomeScreen* home = StartAds();
        ASSERT_TRUE(home->IsRewardedAdReady());
        engine::Time::SetTimeScale(1.0f);
        engine::AudioListener::SetVolume(0.8f);
        // A display failure is scripted ahead because such an ad has no open phase to finish by
        // hand. The other two endings leave the script empty, so the ad stays on screen until
        // Finish below ends it, and the held time and volume can be checked in between.
        ads.Rewarded().ending = c.ending == AdEnding::DisplayFailed ? std::optional(c.ending) : std::nullopt;
        int loadsBefore = AdsSdk::LoadRequests(AdKind::Rewarded);

        int grants = 0;
        ASSERT_TRUE(home->ShowRewardedAd([&] { ++grants; }));
        EXPECT_FALSE(home->ShowRewardedAd([&] { ++grants; })) << "one rewarded ad at a time";
        Step();
        if (c.ending != AdEnding::DisplayFailed) {
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
            EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.0f);
            EXPECT_TRUE(home->IsRewardedAdShowing());
            ASSERT_TRUE(AdsSdk::Finish(AdKind::Rewarded, c.ending));
        }
        Step(3);
        EXPECT_EQ(grants, c.grants);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
        EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.8f);
        EXPECT_FALSE(home->IsRewardedAdShowing());
        EXPECT_EQ(AdsSdk::LoadRequests(AdKind::Rewarded), loadsBefore + 1) << "the next ad is loaded at once";
        EXPECT_TRUE(home->IsRewardedAdReady());
        // The manager must be gone before the next round: while one is alive, a newly started copy
        // removes itself.
        engine::Object::Destroy(home->gameObject());
        Step();
    }
}

TEST_F(HomeScreenTest, AStoppedGameStaysStoppedAfterTheAd) {
    for (float before : {0.0f, 0.5f}) {
        SCOPED_TRACE(before);
        AdsSdk::Reset();
        game::HomeScreen* home = StartAds();
        // Set after the manager has started and before the show, so this is the value the ad has
        // to bring back. Returning to a fixed 1 would pass the first test and fail here for both 0
        // and 0.5.
        engine::Time::SetTimeScale(before);
        int grants = 0;
        // No Finish is needed in this test: after the reset the ad ends with its reward within the
        // two steps.
        ASSERT_TRUE(home->ShowRewardedAd([&] { ++grants; }));
        Step(2);
        EXPECT_EQ(grants, 1);
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), before);
        engine::Object::Destroy(home->gameObject());
        Step();
    }
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(HomeScreenTest, FailedLoadsAreRetriedWithADoublingDelayWhileTimeIsStopped) {
    // The delay is 2 to the power of the attempt, capped at 64 seconds: attempt 5 gives 32,
    // attempt 6 gives 64, and attempt 9 stays at 64 instead of reaching 512.
    for (auto [attempt, delay] : {std::pair{1, 2.0f}, {2, 4.0f}, {5, 32.0f}, {6, 64.0f}, {9, 64.0f}})
        EXPECT_FLOAT_EQ(game::HomeScreen::RetryDelay(attempt), delay) << attempt;

    // Three failures are queued, so the fourth request is the first that succeeds.
    ads.Rewarded().loads = {-1009, -1009, -1009};
    game::HomeScreen* home = StartAds();
    // The save-me popup holds the game at 0 while the player waits for his continue.
    engine::Time::SetTimeScale(0.0f);
    ASSERT_EQ(AdsSdk::LoadRequests(AdKind::Rewarded), 1);
    EXPECT_FALSE(home->IsRewardedAdReady());
    struct Check {
        float at;
        int loads;
    };
    float now = 0.0f;
    // The waits add up: 2 s, then 4 s more, then 8 s more, which puts the requests near 2, 6 and
    // 14 s. Each pair of checks brackets one of them with some slack for frame length. The time
    // scale is 0 throughout, so a retry timer that counts scaled time would stay at one load.
    for (Check c : {Check{1.9f, 1}, {2.2f, 2}, {5.9f, 2}, {6.3f, 3}, {13.9f, 3}, {14.4f, 4}}) {
        RunFor(c.at - now);
        now = c.at;
        EXPECT_EQ(AdsSdk::LoadRequests(AdKind::Rewarded), c.loads) << "at " << c.at << " s";
    }
    EXPECT_TRUE(home->IsRewardedAdReady());
    EXPECT_EQ(home->rewardedRetryAttempt, 0) << "a load that succeeds resets the delay";
    engine::Time::SetTimeScale(1.0f);
}

struct FakeRoulette : engine::MonoBehaviour, game::IRewardCallBack {
    VANTREL_TYPE(FakeRoulette, engine::MonoBehaviour)
    int spins = 0;
    void RewardCallBack() override { ++spins; }
    static void Describe(engine::TypeBuilder<FakeRoulette>&) {}

private:
    void Awake() override { game::IRewardCallBack::Offer(this); }
};

TEST_F(HomeScreenTest, TheRoulettesRequestIsUsedUpByTheRewardItAskedFor) {
    // The type is registered before AddComponent creates one.
    engine::TypeRegistry::Instance().Register<FakeRoulette>();
    auto* roulette = Make("Roulette")->AddComponent<FakeRoulette>();
    game::HomeScreen* home = StartAds();
    // The request travels through this preference. The show below passes no callback, so the spin
    // can come only from the stored request, which the reward then sets back to 0.
    engine::Prefs::SetInt("RewardCallBack", 1);
    ASSERT_TRUE(home->ShowRewardedAd());
    Step(2);
    EXPECT_EQ(roulette->spins, 1);
    EXPECT_EQ(engine::Prefs::GetInt("RewardCallBack"), 0);
    // A later reward of another placement spins nothing.
    int grants = 0;
    ASSERT_TRUE(home->ShowRewardedAd([&] { ++grants; }));
    Step(2);
    EXPECT_EQ(grants, 1);
    EXPECT_EQ(roulette->spins, 1);
}

TEST_F(HomeScreenTest, ALaterCopyRemovesItselfAndNeverHearsTheSdk) {
    game::HomeScreen* first = StartAds();
    EXPECT_EQ(game::IInterstitialAds::instance(), first);
    game::HomeScreen* second = ads.Start("Ads (scene 2)");
    // A Ref, unlike the raw pointer, can be tested after the object is destroyed.
    engine::Ref<engine::GameObject> secondObject(second->gameObject());
    Step(2);
    EXPECT_EQ(game::HomeScreen::instance.get(), first);
    EXPECT_FALSE(secondObject);
    EXPECT_FALSE(AdsSdk::SdkKey().empty()) << "the key comes from the settings file";
    // The SDK's later reports reach the live copy alone.
    AdsSdk::InitializeSdk();
    Step();
    ASSERT_TRUE(AdsSdk::IsReady(AdKind::Interstitial, first->InterstitialAdUnitId));
    first->ShowInterstitial();
    EXPECT_EQ(AdsSdk::Shows(AdKind::Interstitial), 1);
}

TEST_F(HomeScreenTest, AManagerGoneWithItsEngineIsNoLongerHeardByTheSdk) {
    StartAds();
    // The program starts over: the old engine goes with its manager, the SDK stays.
    engine.reset();
    // The old engine is reset before this line, because plain assignment would construct the new
    // engine while the old one still existed.
    engine = std::make_unique<engine::Engine>();
    game::HomeScreen* second = StartAds();
    ASSERT_EQ(game::HomeScreen::instance.Alive(), second) << "the new program's manager is the live one";
    // This load gives the SDK something to report after the restart, when a listener left over
    // from the first manager would point at a destroyed object.
    AdsSdk::Load(AdKind::Interstitial, second->InterstitialAdUnitId);
    AdsSdk::DeliverPending();  // reaches only the live manager
    Step();
    EXPECT_TRUE(AdsSdk::IsReady(AdKind::Interstitial, second->InterstitialAdUnitId));
}

}  // namespace
