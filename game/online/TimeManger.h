#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/system/DateTime.h"

namespace game {

/// Holds the date and time of the time service (the backend's clock), fetched on request. The
/// cash-out limits themselves are the server's; this time only drives what the screens show.
class TimeManger : public engine::MonoBehaviour {
    VANTREL_TYPE(TimeManger, engine::MonoBehaviour)

    static inline engine::Ref<TimeManger> sharedInstance;

    std::string _timeData;
    std::string _currentDate;
    std::string _currentTime;
    engine::DateTime serverTime = engine::DateTime::MinValue();
    /// Where the time comes from; empty means the backend's "/api/ip".
    std::string worldTimeUrl;

    /// One fetch: on success `serverTime` is the service's time in local time; on failure it keeps
    /// its value. The texts are rewritten in both cases.
    engine::Routine getMyTime();
    /// The date of `_currentDate` as yyyymmdd, so a later day is always a larger number (also across
    /// a year's turn); 0 before the first fetch or for a text that is not a date.
    int getCurrentDateNow() const;
    /// Starts a fetch without waiting and returns the time of day of the last one.
    std::string getCurrentTimeNow();
    /// A fetch has succeeded at least once.
    bool synchronised() const { return hasServerTime; }

    /// The date number of a general-form date text ("MM/dd/yyyy"), 0 when unreadable.
    static int DateNumber(const std::string& date);

    static void Describe(engine::TypeBuilder<TimeManger>& t);

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void WriteTexts();

    bool hasServerTime = false;
};

}  // namespace game
