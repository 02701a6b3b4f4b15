/*
 * Simulates an advertising SDK in memory. Requests such as load and show change the state of their
 * ad kind at once but only queue the resulting events; listeners hear of them when DeliverPending
 * runs. All calls share one static state, without locking, so they belong on one thread. An ad
 * must be loaded before it is shown, and showing uses it up.
 */
#include "platform/ads/AdsSdk.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace platform {

namespace {

// Has to match the number of AdKind values, since U indexes the array with the enumerator itself.
constexpr int kKinds = 6;

// With initialised set, the entry stands for the end of initialisation and its other fields are
// ignored.
struct Queued {
    bool initialised = false;
    AdKind kind = AdKind::Interstitial;
    AdEvent event = AdEvent::Loaded;
    std::string unitId;
    int errorCode = 0;
};

struct Unit {
    AdsSdk::Script script;
    std::string loadedUnit;
    bool loaded = false;
    std::string showingUnit;
    bool showing = false;
    bool viewShown = false;
    int loads = 0, shows = 0;
};

struct State {
    std::string key;
    bool initialised = false;
    std::vector<IAdListener*> listeners;
    std::array<Unit, kKinds> units;
    std::deque<Queued> queue;
};

// Built on first use, so it is ready even when called while other static objects are being
// constructed.
State& S() {
    static State state;
    return state;
}

Unit& U(AdKind kind) { return S().units[static_cast<std::size_t>(kind)]; }

void Push(AdKind kind, AdEvent event, const std::string& unitId, int errorCode = 0) {
    S().queue.push_back({false, kind, event, unitId, errorCode});
}

bool Rewards(AdKind kind) { return kind == AdKind::Rewarded || kind == AdKind::RewardedInterstitial; }

// Queues the reward before Hidden, so a listener knows of it when the ad closes. A rewarded ending
// on an interstitial queues Hidden alone.
void End(AdKind kind, AdEnding ending) {
    Unit& u = U(kind);
    std::string unit = u.showingUnit;
    u.showing = false;
    if (ending == AdEnding::Rewarded && Rewards(kind)) Push(kind, AdEvent::RewardReceived, unit);
    Push(kind, AdEvent::Hidden, unit);
}

}  // namespace

const char* ToString(AdKind kind) {
    switch (kind) {
        case AdKind::Interstitial:
            return "interstitial";
        case AdKind::Rewarded:
            return "rewarded";
        case AdKind::RewardedInterstitial:
            return "rewarded interstitial";
        case AdKind::AppOpen:
            return "app-open";
        case AdKind::Banner:
            return "banner";
        case AdKind::MRec:
            return "MREC";
    }
    return "?";
}

void AdsSdk::SetSdkKey(std::string key) { S().key = std::move(key); }
const std::string& AdsSdk::SdkKey() { return S().key; }

void AdsSdk::InitializeSdk() {
    if (S().key.empty()) engine::Log::Warning("AdsSdk: initialising without an SDK key");
    S().initialised = true;
    S().queue.push_back({true});
}

bool AdsSdk::IsInitialized() { return S().initialised; }

void AdsSdk::AddListener(IAdListener* listener) {
    auto& l = S().listeners;
    if (listener && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

void AdsSdk::RemoveListener(IAdListener* listener) { std::erase(S().listeners, listener); }

// Takes one scripted outcome per call, even if the unit id is then rejected. With loads {0, 7} and
// otherLoads 0, the first call fills, the second fails with 7 and the third fills. A failed load
// leaves an ad loaded earlier in place.
void AdsSdk::Load(AdKind kind, const std::string& unitId) {
    Unit& u = U(kind);
    ++u.loads;
    int outcome = u.script.otherLoads;
    if (!u.script.loads.empty()) {
        outcome = u.script.loads.front();
        u.script.loads.pop_front();
    }
    if (unitId.empty() || unitId.find("ENTER_") != std::string::npos) outcome = kInvalidUnit;
    if (outcome != 0) {
        Push(kind, AdEvent::LoadFailed, unitId, outcome);
        return;
    }
    u.loaded = true;
    u.loadedUnit = unitId;
    Push(kind, AdEvent::Loaded, unitId);
}

bool AdsSdk::IsReady(AdKind kind, const std::string& unitId) {
    const Unit& u = U(kind);
    return u.loaded && u.loadedUnit == unitId;
}

void AdsSdk::Show(AdKind kind, const std::string& unitId) {
    Unit& u = U(kind);
    ++u.shows;
    // One ad of a kind can be on screen at a time; a second show fails without using up a loaded
    // ad.
    if (!IsReady(kind, unitId) || u.showing) {
        Push(kind, AdEvent::DisplayFailed, unitId, -23);
        return;
    }
    // Cleared before the scripted display failure is looked at, so that failure uses up the ad as
    // well.
    u.loaded = false;
    if (u.script.ending == AdEnding::DisplayFailed) {
        Push(kind, AdEvent::DisplayFailed, unitId, -4205);
        return;
    }
    u.showing = true;
    u.showingUnit = unitId;
    Push(kind, AdEvent::Displayed, unitId);
    // With an ending set, the ad is over before Show returns, and its events wait in the queue
    // together. Unset, it stays until Finish.
    if (u.script.ending) End(kind, *u.script.ending);
}

void AdsSdk::CreateView(AdKind kind, const std::string& unitId) {
    Load(kind, unitId);
    U(kind).viewShown = false;
}
void AdsSdk::ShowView(AdKind kind) { U(kind).viewShown = true; }
void AdsSdk::HideView(AdKind kind) { U(kind).viewShown = false; }
bool AdsSdk::ViewShown(AdKind kind) { return U(kind).viewShown; }

// Events beyond the limit of 1000 stay queued for the next call.
void AdsSdk::DeliverPending() {
    // Bounded: a listener that answers every event with a failing load would otherwise loop.
    for (int guard = 0; guard < 1000 && !S().queue.empty(); ++guard) {
        // Taken off the queue before any listener runs, so a nested delivery cannot hand it out
        // twice.
        Queued q = std::move(S().queue.front());
        S().queue.pop_front();
        // The copy keeps the loop valid when a listener adds or removes others. One added during
        // this event first hears the next; one removed is caught by the check against the live
        // list.
        std::vector<IAdListener*> snapshot = S().listeners;
        for (IAdListener* listener : snapshot) {
            auto& live = S().listeners;
            if (std::find(live.begin(), live.end(), listener) == live.end()) continue;
            if (q.initialised)
                listener->OnSdkInitialized();
            else
                listener->OnAdEvent(q.kind, q.event, q.unitId, q.errorCode);
        }
    }
}

AdsSdk::Script& AdsSdk::Scripted(AdKind kind) { return U(kind).script; }
int AdsSdk::LoadRequests(AdKind kind) { return U(kind).loads; }
int AdsSdk::Shows(AdKind kind) { return U(kind).shows; }
bool AdsSdk::OnScreen(AdKind kind) { return U(kind).showing; }

bool AdsSdk::Finish(AdKind kind, AdEnding ending) {
    if (!U(kind).showing) return false;
    if (ending == AdEnding::DisplayFailed) {
        U(kind).showing = false;
        Push(kind, AdEvent::DisplayFailed, U(kind).showingUnit, -4205);
        return true;
    }
    End(kind, ending);
    return true;
}

// Assigns into the same static object, so references from Scripted stay valid and then show the
// defaults.
void AdsSdk::Reset() { S() = State{}; }

}  // namespace platform
