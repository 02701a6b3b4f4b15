#pragma once
#include <deque>
#include <optional>
#include <string>

namespace platform {

enum class AdKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen, Banner, MRec };
enum class AdEvent {
    Loaded,
    LoadFailed,
    DisplayFailed,
    Displayed,
    Clicked,
    Hidden,
    RewardReceived,
    RevenuePaid
};
/// How an ad on screen ends.
enum class AdEnding { Rewarded, ClosedEarly, DisplayFailed };

/// What the SDK tells the game. Events arrive on the main thread, from DeliverPending.
class IAdListener {
public:
    virtual ~IAdListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdEvent(AdKind kind, AdEvent event, const std::string& unitId, int errorCode) = 0;
};

/// The advertising mediation SDK as the game uses it, as a stand-in that runs offline: it fills
/// every load unless told otherwise and ends every ad with its reward at once. Tests script it:
/// which loads fail, and how (and when) an ad on screen ends. A unit id that was never filled in
/// (one holding "ENTER_") fails to load, as the real SDK would.
class AdsSdk {
public:
    static constexpr int kInvalidUnit = -5603;

    static void SetSdkKey(std::string key);
    static const std::string& SdkKey();
    /// Reports "initialised" to every listener at the next delivery.
    static void InitializeSdk();
    static bool IsInitialized();

    /// A listener is never called after its removal, also within a delivery.
    static void AddListener(IAdListener* listener);
    static void RemoveListener(IAdListener* listener);

    static void Load(AdKind kind, const std::string& unitId);
    static bool IsReady(AdKind kind, const std::string& unitId);
    /// Shows the loaded ad of the unit; without one the show fails to display.
    static void Show(AdKind kind, const std::string& unitId);
    /// Banner and MREC views.
    static void CreateView(AdKind kind, const std::string& unitId);
    static void ShowView(AdKind kind);
    static void HideView(AdKind kind);
    static bool ViewShown(AdKind kind);

    /// Hands queued events to the listeners, in order; events they cause are delivered too.
    static void DeliverPending();

    // Scripting, for tests.
    struct Script {
        /// Outcomes of the next loads: 0 fills, anything else fails with that error code.
        std::deque<int> loads;
        /// Outcome of loads beyond the scripted ones.
        int otherLoads = 0;
        /// How a shown ad ends at once; unset keeps it on screen until Finish.
        std::optional<AdEnding> ending = AdEnding::Rewarded;
    };
    static Script& Scripted(AdKind kind);
    static int LoadRequests(AdKind kind);
    static int Shows(AdKind kind);
    static bool OnScreen(AdKind kind);
    /// Ends the ad on screen of that kind; false when none is.
    static bool Finish(AdKind kind, AdEnding ending);
    /// Forgets everything: key, listeners, scripts, loaded ads, counts and queued events.
    static void Reset();
};

const char* ToString(AdKind kind);

}  // namespace platform
