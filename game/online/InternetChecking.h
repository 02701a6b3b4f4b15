#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"

namespace game {

/// Polls the internet every few seconds of game time and shows the no-connection panel while the
/// device is offline. Each answer also updates the live probe's flag, so offers come back once the
/// connection does.
class InternetChecking : public engine::MonoBehaviour {
    VANTREL_TYPE(InternetChecking, engine::MonoBehaviour)

    engine::Ref<engine::GameObject> InternetConnectionPanel;
    /// Seconds of game time between polls (the polling waits while time is stopped).
    float checkInterval = 5.0f;
    std::string probeUrl = "http://example.com/";
    float probeTimeout = 5.0f;

    bool IsConnected() const { return connected; }
    void IsConnected(bool value) { connected = value; }

    engine::Routine CheckInternetConnectionRepeatedly();

    static void Describe(engine::TypeBuilder<InternetChecking>& t) {
        t.Field("InternetConnectionPanel", &InternetChecking::InternetConnectionPanel)
            .Field("checkInterval", &InternetChecking::checkInterval)
            .Field("probeUrl", &InternetChecking::probeUrl)
            .Field("probeTimeout", &InternetChecking::probeTimeout);
    }

private:
    void Start() override;

    bool connected = false;
};

}  // namespace game
