/*
 * Runs the withdraw button's cooldown from two Prefs entries: the one named by DataName holds the
 * start's time of day, the one named by DataName_2 its date as a number. Start and rewardClicked
 * lead to CheckTime, which locks the button, has TimeManger fetch the time and passes control to
 * updateTime. That either unlocks the button on a later date or lets _configTimerSettings work out
 * what is left, which Update then counts down. At zero, Update does not unlock anything itself but
 * goes back through CheckTime.
 */
#include "game/online/TimeCashOutMnager.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/time/Time.h"
#include "game/online/TimeManger.h"

namespace game {

// The time spans, timer and _value are not listed, as _configTimerSettings works them out again
// from Prefs.
void TimeCashOutMnager::Describe(engine::TypeBuilder<TimeCashOutMnager>& t) {
    t.Field("timeLabel", &TimeCashOutMnager::timeLabel)
        .Field("timerButton", &TimeCashOutMnager::timerButton)
        .Field("_progress", &TimeCashOutMnager::_progress)
        .Field("hours", &TimeCashOutMnager::hours)
        .Field("minutes", &TimeCashOutMnager::minutes)
        .Field("seconds", &TimeCashOutMnager::seconds)
        .Field("DataName", &TimeCashOutMnager::DataName)
        .Field("DataName_2", &TimeCashOutMnager::DataName_2)
        .Method("rewardClicked", &TimeCashOutMnager::rewardClicked)
        .Method("CheckTime", &TimeCashOutMnager::CheckTime);
}

TimeManger* TimeCashOutMnager::Time() { return TimeManger::sharedInstance.get(); }

double TimeCashOutMnager::CooldownSeconds() const { return hours * 3600.0 + minutes * 60.0 + seconds; }

void TimeCashOutMnager::Start() {
    instance = engine::Ref<TimeCashOutMnager>(this);
    if (engine::Prefs::GetString(DataName).empty()) {
        engine::Log::Info("==> Enableing button", this);
        enableButton();
    } else {
        disableButton();
        StartRoutine("CheckTime", CheckTime());
    }
}

void TimeCashOutMnager::enableButton() {
    if (timerButton) timerButton->interactable = true;
    if (timeLabel) timeLabel->text = "*You can withdraw 200 sats in a day.";
}

void TimeCashOutMnager::disableButton() {
    if (timerButton) timerButton->interactable = false;
    if (timeLabel) timeLabel->text = "Statas: Not ready";
}

// "Standby" marks a cooldown whose start time is not known yet; updateTime replaces it with the
// service's time once that is available. After a restart in between, Start finds the entry
// non-empty and runs the check again.
void TimeCashOutMnager::rewardClicked() {
    engine::Log::Info("==> Claim Button Clicked", this);
    engine::Prefs::SetString(DataName, "Standby");
    // Saved at once: a program that ends without saving must not forget the day's payout.
    engine::Prefs::Save();
    StopRoutine("CheckTime");
    StartRoutine("CheckTime", CheckTime());
}

engine::Routine TimeCashOutMnager::CheckTime() {
    disableButton();
    if (timeLabel) timeLabel->text = "Checking the time";
    engine::Log::Info("==> Checking for new time", this);
    if (auto* time = Time()) {
        // An older fetch is stopped first, so the wait below is for the one started here.
        time->StopRoutine("getMyTime");
        time->StartRoutine("getMyTime", time->getMyTime());
        // Time() is asked anew on each test, so the wait also ends when the clock object is
        // destroyed meanwhile.
        co_await engine::WaitWhile([this] { return Time() && Time()->RunningRoutines("getMyTime") > 0; });
    }
    updateTime();
    engine::Log::Info("==> Time check complete!", this);
}

void TimeCashOutMnager::updateTime() {
    auto* time = Time();
    if (!time || !time->synchronised()) {
        // Without the service's time nothing can be decided; the button stays locked until a later check.
        engine::Log::Warning("No server time; the withdraw button stays locked", this);
        return;
    }
    if (engine::Prefs::GetString(DataName) == "Standby") {
        engine::Prefs::SetString(DataName, time->getCurrentTimeNow());
        engine::Prefs::SetInt(DataName_2, time->getCurrentDateNow());
        engine::Prefs::Save();
        engine::Log::Info("Day had passed - configuring now", this);
        _configTimerSettings();
        return;
    }
    const int stored = engine::Prefs::GetInt(DataName_2);
    const int today = time->getCurrentDateNow();
    // The yyyymmdd numbers compare like dates: a start on 20240131 is behind 20240201, so the
    // button opens whatever cooldown is left. A stored date ahead of today leaves it locked, as
    // CheckTime disabled it.
    if (stored < today) {
        engine::Log::Info("Day has passed", this);
        enableButton();
    } else if (stored > today) {
        engine::Log::Info("error with date", this);
    } else {
        engine::Log::Info("Same Day - configuring now", this);
        _configTimerSettings();
    }
}

// Works on times of day without a date, so it holds for a start on the current date, which
// updateTime has made sure of. With a start at 10:00:00, a 2-hour cooldown and 10:30:00 now,
// elapsed is 30 minutes, timer becomes 5400000 ms and _value 5400 / 7200 = 0.75.
void TimeCashOutMnager::_configTimerSettings() {
    engine::TimeSpan start;
    if (!engine::TimeSpan::TryParse(engine::Prefs::GetString(DataName), start)) {
        engine::Log::Error("The cooldown's start time cannot be read; the button stays locked", this);
        return;
    }
    _startTime = start;
    _endTime = engine::TimeSpan(hours, minutes, seconds);
    engine::TimeSpan now;
    engine::TimeSpan::TryParse(Time() ? Time()->getCurrentTimeNow() : std::string(), now);
    const engine::TimeSpan elapsed = now - _startTime;
    _remainingTime = _endTime - elapsed;
    timer = _remainingTime.TotalMilliseconds();
    setProgressWhereWeLeftOff();
    engine::Log::Info("remainingTime: " + _remainingTime.ToString(), this);
    if (elapsed >= _endTime) {
        _timerComplete = true;
        enableButton();
    } else {
        _timerComplete = false;
        disableButton();
        _timerIsReady = true;
    }
}

void TimeCashOutMnager::setProgressWhereWeLeftOff() {
    const double total = CooldownSeconds();
    // A zero-length cooldown is over at once.
    _value = total > 0 ? static_cast<float>(_remainingTime.TotalSeconds() / total) : 0.0f;
    if (_progress) _progress->fillAmount = _value;
}

void TimeCashOutMnager::Update() {
    if (!_timerIsReady || _timerComplete || engine::Prefs::GetString(DataName).empty()) return;
    const double total = CooldownSeconds();
    const float dt = engine::Time::deltaTime();
    _value = total > 0 ? _value - static_cast<float>(dt / total) : 0.0f;
    if (_progress) _progress->fillAmount = _value;
    timer -= dt * 1000.0;
    if (timeLabel) timeLabel->text = "Come back in " + GetRemainingTime(timer) + " to more Withdrawal";
    // _timerComplete stops this branch from starting a check on every frame; _configTimerSettings
    // clears it again if the service's clock still shows time left.
    if (_value <= 0.0f) {
        validateTime();
        _timerComplete = true;
    }
}

void TimeCashOutMnager::validateTime() {
    engine::Log::Info("==> Validating time to make sure no speed hack!", this);
    StopRoutine("CheckTime");
    StartRoutine("CheckTime", CheckTime());
}

// Below a day the text is hours:minutes:seconds, from a day on it is days:hours:minutes: 3725000
// ms gives "01:02:05", 90000000 ms (25 hours) gives "01:01:00". Negative input counts as zero.
std::string TimeCashOutMnager::GetRemainingTime(double milliseconds) {
    const auto span = engine::TimeSpan::FromMilliseconds(milliseconds < 0 ? 0 : milliseconds);
    char buf[32];
    if (span.Days() == 0)
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
    else
        std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", span.Days(), span.Hours(), span.Minutes());
    Timeformat = buf;
    return Timeformat;
}

}  // namespace game
