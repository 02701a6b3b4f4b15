/*
 * Opens a link and, for a rewarding one, asks the server for the points when the application's
 * focus changes after the visit. VisitUrl arms isVisiting, OnApplicationFocus sends the request,
 * and a booked reply is remembered under the url in the preferences.
 */
#include "game/online/OpenUrl.h"

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/scene/Finds.h"
#include "engine/system/Application.h"
#include "game/online/PlayfabGameController.h"

namespace game {

void OpenUrl::Describe(engine::TypeBuilder<OpenUrl>& t) {
    t.Field("url", &OpenUrl::url)
        .Field("isRewarding", &OpenUrl::isRewarding)
        .Field("checkImage", &OpenUrl::checkImage)
        .Method("VisitUrl", &OpenUrl::VisitUrl);
}

void OpenUrl::Awake() {
    if (auto* backend = engine::FindObjectOfType<PlayfabGameController>())
        playfabGameController = engine::Ref<PlayfabGameController>(backend);
    MarkDone(engine::Prefs::GetInt(url, 0) != 0);
}

void OpenUrl::MarkDone(bool done) {
    if (checkImage) checkImage->SetActive(done);
}

void OpenUrl::VisitUrl() {
    if (isRewarding) isVisiting = true;
    engine::Application::OpenURL(url);
}

void OpenUrl::OnApplicationFocus(bool) {
    // One request at a time. A refused or failed booking leaves isVisiting set, so a later focus
    // change asks again.
    if (!isVisiting || asking) return;
    if (engine::Prefs::GetInt(url, 0) != 0) {
        MarkDone(true);
        engine::Log::Info("Share Reward: Already Granted", this);
        return;
    }
    MarkDone(false);
    if (!playfabGameController) {
        engine::Log::Error("No backend controller for the link reward", this);
        return;
    }
    // Marked as granted only once the server has booked it (or had booked it before).
    asking = true;
    playfabGameController->AddPointFor("link", url, [self = engine::Ref<OpenUrl>(this)](bool booked) {
        // The button may be destroyed while the request runs, so the reply goes through a
        // reference that is tested first.
        if (!self) return;
        self->asking = false;
        if (!booked) return;
        engine::Prefs::SetInt(self->url, 1);
        self->MarkDone(true);
        engine::Log::Info("Share Reward: Granted", self.get());
    });
}

}  // namespace game
