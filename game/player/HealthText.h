#pragma once
#include <optional>

#include "engine/reflect/TypeBuilder.h"
#include "game/player/LiveReadouts.h"
#include "game/player/ScreenReadout.h"

namespace game {

/// "Health : <points>" in the bottom-left corner. The player writes its health here whenever it
/// shows it on the HUD.
class HealthText : public ValueReadout {
    VANTREL_TYPE(HealthText, ValueReadout)

    float healthGui = 0.0f;
    /// A negative health shows as it is; when clear it shows as 0.
    bool showNegativeHP = true;

    /// Writes `points` into every enabled health readout.
    static void ShowAll(float points) {
        latest = points;
        LiveReadouts<HealthText>::ForEach([points](HealthText& readout) { readout.healthGui = points; });
    }

    static void Describe(engine::TypeBuilder<HealthText>& t) {
        DescribeReadout(t);
        t.Field("showNegativeHP", &HealthText::showNegativeHP);
    }

private:
    static inline std::optional<float> latest;
    // A readout shown after the player wrote its health (the HUD appears with the level) starts
    // from that health.
    void OnEnable() override {
        LiveReadouts<HealthText>::Join(this);
        if (latest) healthGui = *latest;
    }
    void OnDisable() override { LiveReadouts<HealthText>::Leave(this); }
    void Start() override { SetUp(); }
    void Update() override { Refresh(healthGui, "Health : ", !showNegativeHP); }
};

}  // namespace game
