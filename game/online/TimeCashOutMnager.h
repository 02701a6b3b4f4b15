#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/system/TimeSpan.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"

namespace game {

class TimeManger;

/// Locks the withdraw button for a cooldown after the day's cap was withdrawn, measured on the time
/// service's clock. Display only: the server refuses a withdrawal past the cap whatever this shows.
class TimeCashOutMnager : public engine::MonoBehaviour {
    VANTREL_TYPE(TimeCashOutMnager, engine::MonoBehaviour)

    static inline engine::Ref<TimeCashOutMnager> instance;

    engine::Ref<engine::Text> timeLabel;
    engine::Ref<engine::Button> timerButton;
    engine::Ref<engine::Image> _progress;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    bool _timerComplete = false;
    bool _timerIsReady = false;
    engine::TimeSpan _startTime;
    engine::TimeSpan _endTime;
    engine::TimeSpan _remainingTime;
    double timer = 0.0;
    float _value = 1.0f;
    std::string Timeformat;
    std::string DataName;
    std::string DataName_2;

    void rewardClicked();
    void enableButton();
    void disableButton();
    void updateTime();
    void _configTimerSettings();
    void setProgressWhereWeLeftOff();
    std::string GetRemainingTime(double milliseconds);
    void validateTime();
    engine::Routine CheckTime();

    static void Describe(engine::TypeBuilder<TimeCashOutMnager>& t);

private:
    void Start() override;
    void Update() override;
    TimeManger* Time();
    double CooldownSeconds() const;
};

}  // namespace game
