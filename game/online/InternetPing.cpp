#include "game/online/InternetPing.h"

namespace game {

bool ProbeSucceeded(const engine::WebRequest& request) {
    return request.isDone() && request.result() == engine::WebResult::Success;
}

void InternetPing::Start() {
    Instance = engine::Ref<InternetPing>(this);
    IConnectivity::Offer(this);
    CheckForInternetConnection();
}

void InternetPing::CheckForInternetConnection() {
    // Cleared first: an answer that came back at once must not be overwritten afterwards.
    m_InternetAvailable = false;
    auto request = engine::WebRequest::Get(probeUrl);
    request->SetTimeout(probeTimeout);
    // Only the latest probe answers: an older one still in flight must not overwrite it.
    const int probe = ++probes;
    request->Send(this, [this, probe](engine::WebRequest& r) {
        if (probe == probes) OnComplete(r);
    });
}

void InternetPing::OnComplete(engine::WebRequest& result) { m_InternetAvailable = ProbeSucceeded(result); }

}  // namespace game
