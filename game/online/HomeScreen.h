#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "game/player/IInterstitialAds.h"
#include "game/screens/IRewardedAds.h"
#include "platform/ads/AdsSdk.h"

namespace game {

/// The game's advertising: it starts the ads SDK, keeps an interstitial, a rewarded and a
/// rewarded-interstitial ad loaded, retries failed loads with a capped doubling delay in real time
/// (so they go on while the game is stopped), holds time and sound while a rewarded ad is on screen
/// and hands its reward to whoever asked for it. The first copy is the instance and survives scene
/// loads; a later one removes its object.
class HomeScreen : public engine::MonoBehaviour,
                   public IInterstitialAds,
                   public IRewardedAds,
                   public platform::IAdListener {
    VANTREL_TYPE(HomeScreen, engine::MonoBehaviour)

    static inline engine::Ref<HomeScreen> instance;

    /// Unit ids, from the settings resource when the manager starts.
    std::string InterstitialAdUnitId, RewardedAdUnitId, BannerAdUnitId, AppOpenAdUnitId;
    std::string RewardedInterstitialAdUnitId = "ENTER_REWARD_INTER_AD_UNIT_ID_HERE";
    std::string MRecAdUnitId = "ENTER_MREC_AD_UNIT_ID_HERE";
    bool isBannerShowing = false;
    bool isMRecShowing = false;
    int interstitialRetryAttempt = 0;
    int rewardedRetryAttempt = 0;
    int rewardedInterstitialRetryAttempt = 0;

    using Reward = std::function<void()>;

    void ShowInterstitial() override;
    /// Shows the rewarded ad when one is ready and false otherwise (nothing is loaded here).
    /// `onReward` runs once, on the ad's reward event; an ad that fails or is closed early grants
    /// nothing. The caller's handler must check that what it rewards still exists.
    bool ShowRewardedAd(Reward onReward = {}) override;
    bool IsRewardedAdReady() const override;
    /// A rewarded ad was asked for and has not closed yet.
    bool IsRewardedAdShowing() const { return rewardedOpen; }
    void ShowRewardedInterstitialAd();
    void ShowOpenAd();
    void ShowBanner();
    void HideBanner();
    void ToggleBannerVisibility();
    void ToggleMRecVisibility();
    void InitializeBannerAds();
    void LoadInterstitial();
    void LoadRewardedAd();
    void LoadRewardedInterstitialAd();

    /// Seconds before the retry after `attempt` failed loads in a row: 2, 4, ... 64, then 64.
    static float RetryDelay(int attempt);

    void OnSdkInitialized() override;
    void OnAdEvent(platform::AdKind kind, platform::AdEvent event, const std::string& unitId,
                   int errorCode) override;

    static void Describe(engine::TypeBuilder<HomeScreen>& t);

    /// The SDK outlives the engine: a manager released without its destroy callback (the engine
    /// shut down under it) must not stay among the SDK's listeners.
    ~HomeScreen() override;

private:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void Interstitial(platform::AdEvent event, int code);
    void Rewarded(platform::AdEvent event, int code);
    void RewardedInterstitial(platform::AdEvent event, int code);
    void Views(platform::AdKind kind, platform::AdEvent event, int code);
    void ScheduleRetry(const char* name, int& attempt, void (HomeScreen::*load)());
    engine::Routine RetryLoad(float delay, void (HomeScreen::*load)());
    void HoldTime();
    void ReleaseTime();

    bool listening = false;
    bool setUp = false;
    bool holdingTime = false;
    bool rewardedOpen = false;
    float timeScaleBefore = 1.0f, volumeBefore = 1.0f;
    Reward pendingReward;
};

}  // namespace game
