#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Graphic.h"

namespace game {

/// A once-a-day countdown with its own text, on the device clock corrected by the time service.
class DayChecker : public engine::MonoBehaviour {
    VANTREL_TYPE(DayChecker, engine::MonoBehaviour)

    float dayDurationInSeconds = 86400.0f;
    engine::Ref<engine::Text> remainingTimeText;
    engine::DateTime targetDate;
    engine::TimeSpan timeOffset;
    bool StartNow = false;
    /// Where the time comes from; empty means the backend's "/api/ip".
    std::string worldTimeUrl;

    void SetTime();
    void ClearRemainingTimeText();

    static void Describe(engine::TypeBuilder<DayChecker>& t);

private:
    void Start() override;
    void Update() override;
    engine::Routine Synchronise(bool withIdleText);

    bool over = false;
};

}  // namespace game
