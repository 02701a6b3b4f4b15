/*
 * Drives the ads SDK from one surviving manager and turns its events into reloads, retries and
 * rewards. Awake registers the first copy as listener and starts the SDK, Update has pending
 * events delivered, and OnSdkInitialized makes the first loads. OnAdEvent then sends each event to
 * the handler for its ad kind, which loads the next ad or schedules a retry. A rewarded ad also
 * carries state from ShowRewardedAd to its closing event: the caller's handler, the open flag and
 * the saved time scale and volume.
 */
#include "game/online/HomeScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/online/AdSettings.h"
#include "game/online/IRewardCallBack.h"

namespace game {

using platform::AdEvent;
using platform::AdKind;
using platform::AdsSdk;

namespace {
constexpr const char* kRewardCallBack = "RewardCallBack";
void Info(const std::string& text) { engine::Log::Info(text); }
std::string Code(int code) { return std::to_string(code); }
}  // namespace

// Two to the power of the attempt, with the attempt clamped first so the delay cannot grow without
// end: attempt 3 gives 8 seconds, and attempt 9 counts as 6 and gives 64.
float HomeScreen::RetryDelay(int attempt) {
    return std::pow(2.0f, static_cast<float>(std::clamp(attempt, 0, 6)));
}

void HomeScreen::Awake() {
    AdSettings* settings = AdSettings::Load();
    if (instance && instance.get() != this) {
        // A later copy still asks the SDK to start, but never listens: it is gone by then.
        engine::Object::Destroy(gameObject());
    } else {
        instance = engine::Ref<HomeScreen>(this);
        engine::Object::DontDestroyOnLoad(gameObject());
        // The unit ids have to be in place before the SDK starts, because OnSdkInitialized loads
        // with them.
        InterstitialAdUnitId = settings->interstitialAdUnitId;
        RewardedAdUnitId = settings->rewardedAdUnitId;
        BannerAdUnitId = settings->bannerAdUnitId;
        AppOpenAdUnitId = settings->appOpenAdUnitId;
        RewardedInterstitialAdUnitId = settings->rewardedInterstitialAdUnitId;
        MRecAdUnitId = settings->mrecAdUnitId;
        IInterstitialAds::Offer(this);
        IRewardedAds::Offer(this);
        // Registered before InitializeSdk below, so the initialized callback cannot be missed.
        AdsSdk::AddListener(this);
        // Records that this copy is registered. A later copy keeps it false, so it neither
        // delivers events nor removes a listener it never added.
        listening = true;
    }
    AdsSdk::SetSdkKey(AdSettings::SdkKey());
    AdsSdk::InitializeSdk();
}

void HomeScreen::Update() {
    if (listening) AdsSdk::DeliverPending();
}

// A manager destroyed while an ad holds the game would leave the time scale and volume at zero, so
// both are given back here.
void HomeScreen::OnDestroy() {
    if (listening) AdsSdk::RemoveListener(this);
    listening = false;
    if (holdingTime) ReleaseTime();
}

HomeScreen::~HomeScreen() {
    // OnDestroy clears the flag, so the listener is not removed a second time after a normal
    // destroy.
    if (listening) AdsSdk::RemoveListener(this);
}

void HomeScreen::OnSdkInitialized() {
    // A repeated callback is ignored, so the MRec view is created once and the first loads are not
    // doubled.
    if (setUp) return;
    setUp = true;
    Info("Ads SDK initialized");
    LoadInterstitial();
    LoadRewardedAd();
    LoadRewardedInterstitialAd();
    AdsSdk::CreateView(AdKind::MRec, MRecAdUnitId);
    // The first app-open load. Later ones come from ShowOpenAd when none is ready, or after an ad
    // is hidden.
    AdsSdk::Load(AdKind::AppOpen, AppOpenAdUnitId);
}

void HomeScreen::ShowInterstitial() {
    if (AdsSdk::IsReady(AdKind::Interstitial, InterstitialAdUnitId))
        AdsSdk::Show(AdKind::Interstitial, InterstitialAdUnitId);
}

bool HomeScreen::IsRewardedAdReady() const { return AdsSdk::IsReady(AdKind::Rewarded, RewardedAdUnitId); }

bool HomeScreen::ShowRewardedAd(Reward onReward) {
    // A second request while an ad is open is refused; it would otherwise replace the handler that
    // the first caller is waiting on.
    if (!IsRewardedAdReady() || rewardedOpen) return false;
    // The flag and the handler are stored before Show, so even an event raised during that call
    // finds them. DisplayFailed or Hidden clears the flag again.
    rewardedOpen = true;
    pendingReward = std::move(onReward);
    AdsSdk::Show(AdKind::Rewarded, RewardedAdUnitId);
    return true;
}

void HomeScreen::ShowRewardedInterstitialAd() {
    if (AdsSdk::IsReady(AdKind::RewardedInterstitial, RewardedInterstitialAdUnitId))
        AdsSdk::Show(AdKind::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// When no ad is ready this call shows nothing and only starts a load for a later call.
void HomeScreen::ShowOpenAd() {
    if (AdsSdk::IsReady(AdKind::AppOpen, AppOpenAdUnitId))
        AdsSdk::Show(AdKind::AppOpen, AppOpenAdUnitId);
    else
        AdsSdk::Load(AdKind::AppOpen, AppOpenAdUnitId);
}

void HomeScreen::ShowBanner() { AdsSdk::ShowView(AdKind::Banner); }
void HomeScreen::HideBanner() { AdsSdk::HideView(AdKind::Banner); }

void HomeScreen::ToggleBannerVisibility() {
    if (isBannerShowing)
        AdsSdk::HideView(AdKind::Banner);
    else
        AdsSdk::ShowView(AdKind::Banner);
    isBannerShowing = !isBannerShowing;
}

void HomeScreen::ToggleMRecVisibility() {
    if (isMRecShowing)
        AdsSdk::HideView(AdKind::MRec);
    else
        AdsSdk::ShowView(AdKind::MRec);
    isMRecShowing = !isMRecShowing;
}

// The banner view is made only by this call; OnSdkInitialized creates the MRec view but not the
// banner.
void HomeScreen::InitializeBannerAds() { AdsSdk::CreateView(AdKind::Banner, BannerAdUnitId); }

void HomeScreen::LoadInterstitial() { AdsSdk::Load(AdKind::Interstitial, InterstitialAdUnitId); }
void HomeScreen::LoadRewardedAd() { AdsSdk::Load(AdKind::Rewarded, RewardedAdUnitId); }
void HomeScreen::LoadRewardedInterstitialAd() {
    AdsSdk::Load(AdKind::RewardedInterstitial, RewardedInterstitialAdUnitId);
}

// The attempt is a reference to the unit's own counter, which its Loaded event resets. It is
// raised first, so the first failure waits 2 seconds, the second 4 and the third 8. The name
// identifies the routine, so each unit needs its own for retries to run side by side.
void HomeScreen::ScheduleRetry(const char* name, int& attempt, void (HomeScreen::*load)()) {
    ++attempt;
    // One pending retry per unit: a second failure while one waits restarts its wait.
    StopRoutine(name);
    StartRoutine(name, RetryLoad(RetryDelay(attempt), load));
}

// The member pointer lets one routine serve each unit that retries.
engine::Routine HomeScreen::RetryLoad(float delay, void (HomeScreen::*load)()) {
    co_await engine::WaitForSecondsRealtime(delay);
    (this->*load)();
}

void HomeScreen::HoldTime() {
    // A second Displayed event must not save again: it would record the zeros set below as the
    // earlier values, and ReleaseTime would then leave the game stopped and silent.
    if (holdingTime) return;
    holdingTime = true;
    timeScaleBefore = engine::Time::timeScale();
    volumeBefore = engine::AudioListener::volume();
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetVolume(0.0f);
}

void HomeScreen::ReleaseTime() {
    // A rewarded ad usually gets here twice, on its reward and again when hidden. Only the first
    // call restores; the second would overwrite any time scale or volume the game has set in
    // between.
    if (!holdingTime) return;
    holdingTime = false;
    // What was in force before the ad: a stopped game stays stopped.
    engine::Time::SetTimeScale(timeScaleBefore);
    engine::AudioListener::SetVolume(volumeBefore);
}

// The unit id is ignored because the manager uses a single unit per kind, so the kind alone picks
// the handler.
void HomeScreen::OnAdEvent(AdKind kind, AdEvent event, const std::string&, int code) {
    switch (kind) {
        case AdKind::Interstitial:
            Interstitial(event, code);
            break;
        case AdKind::Rewarded:
            Rewarded(event, code);
            break;
        case AdKind::RewardedInterstitial:
            RewardedInterstitial(event, code);
            break;
        case AdKind::AppOpen:
            // Other app-open events are ignored, with no timed retry: after a failed load, the
            // next ShowOpenAd asks again.
            if (event == AdEvent::Hidden) AdsSdk::Load(AdKind::AppOpen, AppOpenAdUnitId);
            break;
        case AdKind::Banner:
        case AdKind::MRec:
            Views(kind, event, code);
            break;
    }
}

void HomeScreen::Interstitial(AdEvent event, int code) {
    switch (event) {
        case AdEvent::Loaded:
            interstitialRetryAttempt = 0;
            Info("Interstitial loaded");
            break;
        case AdEvent::LoadFailed:
            Info("Interstitial failed to load with error code: " + Code(code));
            ScheduleRetry("LoadInterstitial", interstitialRetryAttempt, &HomeScreen::LoadInterstitial);
            break;
        // A display failure loads again at once; only failed loads go through the growing delay.
        case AdEvent::DisplayFailed:
            Info("Interstitial failed to display with error code: " + Code(code));
            LoadInterstitial();
            break;
        case AdEvent::Hidden:
            Info("Interstitial dismissed");
            LoadInterstitial();
            break;
        case AdEvent::RevenuePaid:
            Info("Interstitial revenue paid");
            break;
        // Displayed, Clicked and RewardReceived need no action for an interstitial.
        default:
            break;
    }
}

void HomeScreen::Rewarded(AdEvent event, int code) {
    switch (event) {
        case AdEvent::Loaded:
            rewardedRetryAttempt = 0;
            Info("Rewarded ad loaded");
            break;
        case AdEvent::LoadFailed:
            Info("Rewarded ad failed to load with error code: " + Code(code));
            ScheduleRetry("LoadRewardedAd", rewardedRetryAttempt, &HomeScreen::LoadRewardedAd);
            break;
        // Undoes everything ShowRewardedAd and HoldTime set up, as Hidden does. Without this the
        // open flag would stay set and refuse later requests.
        case AdEvent::DisplayFailed:
            Info("Rewarded ad failed to display with error code: " + Code(code));
            pendingReward = nullptr;
            rewardedOpen = false;
            ReleaseTime();
            LoadRewardedAd();
            break;
        case AdEvent::Displayed:
            Info("Rewarded ad displayed");
            HoldTime();
            break;
        case AdEvent::Clicked:
            Info("Rewarded ad clicked");
            break;
        // After a granted reward the handler is already gone and time already released, so those
        // steps do nothing; the open flag and the reload are still handled here.
        case AdEvent::Hidden:
            Info("Rewarded ad dismissed");
            // Closed before its reward: nothing is granted.
            pendingReward = nullptr;
            rewardedOpen = false;
            ReleaseTime();
            LoadRewardedAd();
            break;
        case AdEvent::RewardReceived: {
            Info("Rewarded ad received reward");
            // Time and sound come back before the handler runs, so the reward code sees the game's
            // own time scale and not the ad's zero.
            ReleaseTime();
            // The handler is moved out before it is called, so a repeated reward event finds
            // nothing to run. A moved-from std::function has no specified content, hence the
            // explicit null. The open flag stays set until Hidden, so a handler that asks for
            // another ad gets false.
            Reward reward = std::move(pendingReward);
            pendingReward = nullptr;
            if (reward) reward();
            // The roulette's request is used up by the reward it asked for.
            if (engine::Prefs::GetInt(kRewardCallBack) == 1) {
                // The request is cleared before the callback and also when no roulette exists, so
                // it cannot be answered by a later, unrelated ad.
                engine::Prefs::SetInt(kRewardCallBack, 0);
                if (IRewardCallBack* roulette = IRewardCallBack::instance()) roulette->RewardCallBack();
            }
            break;
        }
        case AdEvent::RevenuePaid:
            Info("Rewarded ad revenue paid");
            break;
    }
}

// Follows the rewarded ad's load and retry pattern with its own counter, but leaves pendingReward,
// rewardedOpen and the held time alone: those belong to the Rewarded kind.
void HomeScreen::RewardedInterstitial(AdEvent event, int code) {
    switch (event) {
        case AdEvent::Loaded:
            rewardedInterstitialRetryAttempt = 0;
            Info("Rewarded interstitial ad loaded");
            break;
        case AdEvent::LoadFailed:
            Info("Rewarded interstitial ad failed to load with error code: " + Code(code));
            ScheduleRetry("LoadRewardedInterstitialAd", rewardedInterstitialRetryAttempt,
                          &HomeScreen::LoadRewardedInterstitialAd);
            break;
        case AdEvent::DisplayFailed:
            Info("Rewarded interstitial ad failed to display with error code: " + Code(code));
            LoadRewardedInterstitialAd();
            break;
        case AdEvent::Displayed:
            Info("Rewarded interstitial ad displayed");
            break;
        case AdEvent::Clicked:
            Info("Rewarded interstitial ad clicked");
            break;
        case AdEvent::Hidden:
            Info("Rewarded interstitial ad dismissed");
            LoadRewardedInterstitialAd();
            break;
        case AdEvent::RewardReceived:
            Info("Rewarded interstitial ad received reward");
            break;
        case AdEvent::RevenuePaid:
            Info("Rewarded interstitial ad revenue paid");
            break;
    }
}

// Serves both view kinds. The label treats anything but Banner as MRec, which holds because
// OnAdEvent passes only those two. Events are logged and nothing is reloaded from here.
void HomeScreen::Views(AdKind kind, AdEvent event, int code) {
    std::string what = kind == AdKind::Banner ? "Banner ad" : "MRec ad";
    switch (event) {
        case AdEvent::Loaded:
            Info(what + " loaded");
            break;
        case AdEvent::LoadFailed:
            Info(what + " failed to load with error code: " + Code(code));
            break;
        case AdEvent::Clicked:
            Info(what + " clicked");
            break;
        case AdEvent::RevenuePaid:
            Info(what + " revenue paid");
            break;
        default:
            break;
    }
}

// ShowRewardedAd is not registered by name; code reaches it through the instance, as the fortune
// wheel does, or through IRewardedAds.
void HomeScreen::Describe(engine::TypeBuilder<HomeScreen>& t) {
    t.Method("ShowInterstitial", &HomeScreen::ShowInterstitial)
        .Method("ShowRewardedInterstitialAd", &HomeScreen::ShowRewardedInterstitialAd)
        .Method("ShowOpenAd", &HomeScreen::ShowOpenAd)
        .Method("ShowBanner", &HomeScreen::ShowBanner)
        .Method("HideBanner", &HomeScreen::HideBanner)
        .Method("ToggleBannerVisibility", &HomeScreen::ToggleBannerVisibility)
        .Method("ToggleMRecVisibility", &HomeScreen::ToggleMRecVisibility)
        .Method("InitializeBannerAds", &HomeScreen::InitializeBannerAds)
        .Method("LoadInterstitial", &HomeScreen::LoadInterstitial)
        .Method("LoadRewardedAd", &HomeScreen::LoadRewardedAd)
        .Method("LoadRewardedInterstitialAd", &HomeScreen::LoadRewardedInterstitialAd);
}

}  // namespace game
