/*
 * Static helpers that record a death and decide what a death popup may show. Each looks up the
 * service it needs at the time of the call and copes with its absence, so they hold no state of
 * their own.
 */
#include "game/online/DeathPopups.h"

#include "engine/prefs/Prefs.h"
#include "engine/scene/GameObject.h"
#include "game/online/AnalyticsManager.h"
#include "game/online/HomeScreen.h"
#include "game/weapons/IConnectivity.h"
#include "game/weapons/IDifficultyService.h"

namespace game {

// The difficulty service and the analytics object are optional; the stored count goes up without
// them. A stored 4 is saved and returned as 5.
int DeathPopups::CountDeath() {
    int deaths = engine::Prefs::GetInt("Deaths") + 1;
    if (IDifficultyService* difficulty = IDifficultyService::instance()) difficulty->IncrementDeath();
    engine::Prefs::SetInt("Deaths", deaths);
    engine::Prefs::Save();
    if (AnalyticsManager* analytics = AnalyticsManager::Instance.Alive()) ++analytics->m_NumberOfDeaths;
    return deaths;
}

// Having no probe counts as offline.
bool DeathPopups::Online() {
    IConnectivity* probe = IConnectivity::instance();
    return probe && probe->InternetAvailable();
}

bool DeathPopups::ContinueOffered() {
    HomeScreen* ads = HomeScreen::instance.Alive();
    return ads && ads->IsRewardedAdReady() && !ads->IsRewardedAdShowing();
}

// Both must fail: an offline device with an ad ready gets the continue and no notice, and an
// online device without an ad gets no notice either.
bool DeathPopups::OfflineNotice() { return !Online() && !ContinueOffered(); }

void DeathPopups::Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

}  // namespace game
