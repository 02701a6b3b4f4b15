#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/web/WebRequest.h"
#include "game/weapons/IConnectivity.h"

namespace game {

/// Probes the internet once when it starts and publishes the answer for the ad-paid offers.
class InternetPing : public engine::MonoBehaviour, public IConnectivity {
    VANTREL_TYPE(InternetPing, engine::MonoBehaviour)

    /// The last one started.
    static inline engine::Ref<InternetPing> Instance;

    /// The probe page; its content is not used, only whether it answers.
    std::string probeUrl = "http://example.com/";
    /// Seconds the probe may take before it counts as offline.
    float probeTimeout = 5.0f;

    /// True only while the last answer came back without error.
    bool m_InternetAvailable = false;

    bool InternetAvailable() const override { return m_InternetAvailable; }

    /// Starts one probe; the flag reads false until it answers.
    void CheckForInternetConnection();
    void OnComplete(engine::WebRequest& result);
    /// A later check's answer (the polling component's); it replaces the flag.
    void Report(bool available) { m_InternetAvailable = available; }

    static void Describe(engine::TypeBuilder<InternetPing>& t) {
        t.Field("probeUrl", &InternetPing::probeUrl)
            .Field("probeTimeout", &InternetPing::probeTimeout)
            .Method("CheckForInternetConnection", &InternetPing::CheckForInternetConnection);
    }

private:
    void Awake() override { IConnectivity::Offer(this); }
    void Start() override;

    int probes = 0;
};

/// Whether a web request counts as reaching the internet: a whole reply below 400.
bool ProbeSucceeded(const engine::WebRequest& request);

}  // namespace game
