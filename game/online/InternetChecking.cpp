/*
 * Runs one endless routine that waits, sends a probe, suspends until it completes and then
 * publishes the result to the panel and the live probe. The wait comes first, so the first answer
 * arrives at least one interval after the start.
 */
#include "game/online/InternetChecking.h"

#include "engine/web/WebRequest.h"
#include "game/online/InternetPing.h"

namespace game {

void InternetChecking::Start() {
    StartRoutine("CheckInternetConnectionRepeatedly", CheckInternetConnectionRepeatedly());
}

engine::Routine InternetChecking::CheckInternetConnectionRepeatedly() {
    for (;;) {
        // Never a busy loop, whatever the scene says.
        co_await engine::WaitForSeconds(checkInterval > 0.1f ? checkInterval : 0.1f);
        auto request = engine::WebRequest::Get(probeUrl);
        request->SetTimeout(probeTimeout);
        co_await request;
        connected = ProbeSucceeded(*request);
        // Both targets are checked again in each round, since either may have gone during the
        // waits.
        if (engine::GameObject* panel = InternetConnectionPanel.Alive()) panel->SetActive(!connected);
        if (InternetPing* ping = InternetPing::Instance.Alive()) ping->Report(connected);
    }
}

}  // namespace game
