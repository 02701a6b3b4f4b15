/*
 * Keeps one row of playtest values and posts it as a web form. SetData fills the row and calls
 * Send, and the key handler in Update calls Send with whatever the row holds. Send checks the
 * permission flag, the settings and the address, then starts the Post routine with a copy of the
 * row. Update gives the permission back once enough time has passed, so sending depends on the
 * component being updated.
 */
#include "game/devtools/SendToGoogle.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/system/Application.h"
#include "engine/time/Time.h"
#include "engine/web/WebRequest.h"
#include "game/core/ReadLoadBVC.h"
#include "game/devtools/DevToolsSettings.h"

namespace game {

SendToGoogle::SendToGoogle() : BASE_URL(DevToolsSettings::Current().formAddress) {}

void SendToGoogle::Describe(engine::TypeBuilder<SendToGoogle>& t) {
    t.Field("onlyOnce", &SendToGoogle::onlyOnce)
        .Field("BASE_URL", &SendToGoogle::BASE_URL)
        .Method("Send", &SendToGoogle::Send);
}

// The first component to wake keeps the slot; later ones still work but are not reachable through
// Instance.
void SendToGoogle::Awake() {
    if (!Instance) Instance = engine::Ref<SendToGoogle>(this);
}

void SendToGoogle::OnDestroy() {
    // Clears the slot only for its holder, so destroying a second component leaves the first one
    // registered. Another living component does not take over by itself.
    if (Instance.get() == this) Instance = {};
}

void SendToGoogle::Update() {
    // The clock runs only while sending is blocked, so it measures from the last started post. It
    // is advanced before the key check, so a press in the very frame that lifts the block is sent.
    if (!onlyOnce) {
        timer += engine::Time::deltaTime();
        // Strictly more than 2: with frames of 0.5 s the timer passes 2.0 without effect and the
        // block lifts at 2.5.
        if (timer > 2.0f) {
            timer = 0.0f;
            onlyOnce = true;
        }
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::U)) {
        engine::Log::Info("<color=blue>Sending data to google</color>", this);
        Send();
    }
}

// The order is a contract with the configured formFields: value i is posted under identifier i.
// Swapping two entries here would file answers under the wrong questions.
std::array<std::string, SendToGoogle::kValues> SendToGoogle::Row() const {
    return {Name,          Version,         BVC,          Level,           TimeToFinishLevel,
            AmmoWatches,   DeathWatches,    WeaponsPicked, AmmosPicked,    HealthsPicked,
            ShotsFired,    Accuracy,        AverageDieTime, LowDieTime,    DeathTimeArray,
            DeathPlacesArray, AverageAmmoTime, LowAmmoTime, AmmoPlaceLow,  AmmoPlacesArray,
            DistanceBtwDeathsArray, DistanceBtwAmmoArray, MapURL, realAccuracy_s, ammoPickupPlaces_s,
            weaponPickupPlaces_s};
}

void SendToGoogle::Send() {
    // A blocked call is dropped, not queued, and logs nothing.
    if (!onlyOnce) return;
    const DevToolsSettings& s = DevToolsSettings::Current();
    if (!s.formOn()) {
        engine::Log::Info("Playtest row not sent: the playtest form is not set", this);
        return;
    }
    if (!DevToolsSettings::Within(BASE_URL, s.formAddress)) {
        engine::Log::Error("Playtest row refused: its address is not the configured playtest form", this);
        return;
    }
    // Cleared only after the checks have passed, so a refused attempt does not cost the 2 second
    // wait.
    onlyOnce = false;
    StartRoutine("Post", Post(Row()));
}

// The row is a copy, so a SetData call while the post is under way cannot change what this routine
// sends.
engine::Routine SendToGoogle::Post(std::array<std::string, kValues> row) {
    const auto& fields = DevToolsSettings::Current().formFields;
    engine::WebForm form;
    // Needs at least kValues identifiers in formFields, since the index is not checked here.
    for (int i = 0; i < kValues; ++i) form.AddField("entry." + fields[static_cast<size_t>(i)], row[static_cast<size_t>(i)]);
    // Posted as a form (with its content type), so the service can read the row.
    auto request = engine::WebRequest::Post(BASE_URL, form);
    request->SetTimeout(DevToolsSettings::Current().requestTimeout);
    // Set before the wait, so lastPost() shows Pending until the reply or an error arrives.
    outcome = PostOutcome::Pending;
    co_await request;
    if (request->result() == engine::WebResult::Success) {
        outcome = PostOutcome::Sent;
        engine::Log::Info("<color=green>Data sent to google</color>", this);
    } else {
        // A failed post is not retried; the values stay in the fields and go out with the next
        // allowed Send.
        outcome = PostOutcome::Failed;
        engine::Log::Error("<color=red>Data not sent to google: " + request->error() + "</color>", this);
    }
}

void SendToGoogle::SetData(std::string level_G, std::string timeLog_G, std::string AmmoWatchesLog_G,
                           std::string DeathWatchesLog_G, std::string WeaponsPickedLog_G, std::string AmmosPickedLog_G,
                           std::string HealthsPickedLog_G, std::string ShotsFiredLog_G, std::string AccuracyLog_G,
                           std::string AverageDieTimeLog_G, std::string LowDieTimeLog_G, std::string deathTimeArray_G,
                           std::string deathPlacesString_G, std::string AverageAmmoTimeLog_G,
                           std::string LowAmmoTimeLog_G, std::string AmmoPlaceLowLog_G, std::string ammoPlacesString_G,
                           std::string DistanceBtwDeaths_G, std::string DistanceBtwAmmo_G, std::string MapFullURL_G,
                           std::string realAccuracy_G, std::string ammoPickupPlaces_G,
                           std::string weaponPickupPlaces_G) {
    // These three come from the running build, so the caller cannot pass them.
    Name = engine::Application::identifier();
    Version = engine::Application::version();
    BVC = ReadLoadBVC::BVC;
    Level = std::move(level_G);
    TimeToFinishLevel = std::move(timeLog_G);
    AmmoWatches = std::move(AmmoWatchesLog_G);
    DeathWatches = std::move(DeathWatchesLog_G);
    WeaponsPicked = std::move(WeaponsPickedLog_G);
    AmmosPicked = std::move(AmmosPickedLog_G);
    HealthsPicked = std::move(HealthsPickedLog_G);
    ShotsFired = std::move(ShotsFiredLog_G);
    Accuracy = std::move(AccuracyLog_G);
    AverageDieTime = std::move(AverageDieTimeLog_G);
    LowDieTime = std::move(LowDieTimeLog_G);
    DeathTimeArray = std::move(deathTimeArray_G);
    DeathPlacesArray = std::move(deathPlacesString_G);
    AverageAmmoTime = std::move(AverageAmmoTimeLog_G);
    LowAmmoTime = std::move(LowAmmoTimeLog_G);
    AmmoPlaceLow = std::move(AmmoPlaceLowLog_G);
    AmmoPlacesArray = std::move(ammoPlacesString_G);
    DistanceBtwDeathsArray = std::move(DistanceBtwDeaths_G);
    DistanceBtwAmmoArray = std::move(DistanceBtwAmmo_G);
    MapURL = std::move(MapFullURL_G);
    realAccuracy_s = std::move(realAccuracy_G);
    ammoPickupPlaces_s = std::move(ammoPickupPlaces_G);
    weaponPickupPlaces_s = std::move(weaponPickupPlaces_G);
    // The fields are overwritten even when Send is blocked. The new values then wait for a later
    // Send, such as a press of U, unless another SetData replaces them first.
    Send();
}

}  // namespace game
