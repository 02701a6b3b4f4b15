/*
 * Decides once per check whether today earns a gift, and which day of the cycle it is. The check
 * reads the cycle day and the last gift's date from the preferences, compares calendar dates, and
 * hands the chosen day to the giving step, which stores the new state, redraws the tiles, credits
 * the cubes and opens the popup. Closing the popup brings the hidden screen back. The preferences
 * are the only memory between sessions.
 */
#include "game/screens/DailyRewardManager.h"

#include <cstdio>

#include "engine/analytics/Analytics.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/weapons/BlockCurrency.h"

namespace game {

namespace {

using engine::DateTime;
using engine::Prefs;

std::string DateText(const DateTime& d) {
    char text[16];
    // Ten characters and the terminator for a four-digit year, zero-padded so that LastGift can
    // parse the text back.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", d.Year(), d.Month(), d.Day());
    return text;
}

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// Both times are cut to midnight first, so 23:50 to 00:10 the next day counts as one day, not
// zero.
std::int64_t DaysBetween(const DateTime& from, const DateTime& to) {
    return (to.Date() - from.Date()).Ticks() / engine::TimeSpan::kTicksPerDay;
}

}  // namespace

// With checkOnStart off nothing happens here, and CheckDay has to be called from elsewhere.
void DailyRewardManager::Start() {
    if (!checkOnStart) return;
    InitializePlayerPrefs();
    CheckDay();
}

DateTime DailyRewardManager::Today() { return (clock ? clock() : DateTime::Now()).Date(); }

void DailyRewardManager::InitializePlayerPrefs() {
    if (!Prefs::HasKey(kRewardedDay)) Prefs::SetString(kRewardedDay, "");
    if (!Prefs::HasKey(kRewardedDayNumber)) Prefs::SetInt(kRewardedDayNumber, 0);
    if (!Prefs::HasKey(kDayCounter)) Prefs::SetInt(kDayCounter, 0);
}

// The full date wins; the day of the year is consulted only when the date is absent or cannot be
// parsed.
std::optional<DateTime> DailyRewardManager::LastGift(const DateTime& today) {
    std::string stored = Prefs::GetString(kRewardedDate);
    if (!stored.empty()) {
        DateTime date;
        if (DateTime::TryParseIso8601(stored, date)) return date.Date();
        engine::Log::Error(
            "DailyRewardManager: the stored date \"" + stored + "\" is not a date; read the day of the year",
            this);
    }
    int number = Prefs::GetInt(kRewardedDayNumber, 0);
    if (number == 0) return std::nullopt;
    if (number < 1 || number > 366) {
        engine::Log::Error("DailyRewardManager: the stored day of the year " + std::to_string(number) +
                               " is out of range; the cycle starts again",
                           this);
        return std::nullopt;
    }
    // A day number later than today's must belong to last year: on day 40, a stored 38 is this
    // year and a stored 365 is last year.
    int year = number <= today.DayOfYear() ? today.Year() : today.Year() - 1;
    // Day 366 does not exist in a common year; adding 365 days to 1 January would land on the next
    // New Year's Day.
    if (number == 366 && !IsLeap(year)) return std::nullopt;
    return DateTime(year, 1, 1).AddDays(number - 1).Date();
}

bool DailyRewardManager::CheckDay() {
    const DateTime today = Today();
    int counter = Prefs::GetInt(kDayCounter, 0);
    if (counter < 0 || counter > kCycle) {
        engine::Log::Error("DailyRewardManager: the stored cycle day " + std::to_string(counter) +
                               " is out of range; the cycle starts again",
                           this);
        counter = 0;
    }
    std::optional<DateTime> last = LastGift(today);
    // Without a last date or a cycle day there is nothing to continue, so day 1 is given without
    // comparing days.
    if (!last || counter == 0) {
        Give(1, today);
        return true;
    }
    std::int64_t days = DaysBetween(*last, today);
    if (days == 0) return false;  // one gift per calendar day, day 7 included
    // Nothing is stored in this case, so gifts resume once the device's date has passed the stored
    // one.
    if (days < 0) {
        engine::Log::Warning("DailyRewardManager: the device's date lies before the last gift (" +
                                 DateText(*last) + "); no gift",
                             this);
        return false;
    }
    // From cycle day 3, a return after one day gives day 4 and after two days gives day 1. From
    // day 7, the next day gives day 1 again.
    Give(days == 1 && counter < kCycle ? counter + 1 : 1, today);
    return true;
}

// Expects a day from 1 to 7. The cycle state is set before the popup is touched, so a missing text
// or popup object is reported but does not stop the gift from being recorded and credited.
void DailyRewardManager::Give(int day, const DateTime& today) {
    Prefs::SetString(kRewardedDay, DateTime::DayName(today.DayOfWeek()));
    Prefs::SetInt(kRewardedDayNumber, today.DayOfYear());
    Prefs::SetInt(kDayCounter, day);
    Prefs::SetString(kRewardedDate, DateText(today));
    DrawTiles(day);

    int reward = Reward(day);
    if (reward < 0) {
        engine::Log::Error(
            "DailyRewardManager: day " + std::to_string(day) + " gives a negative amount; it gives 0", this);
        // The day still counts as given, because its keys are already set; only the amount becomes
        // 0.
        reward = 0;
    }
    if (engine::Text* text = rewardText.Alive())
        text->text = "+ " + std::to_string(reward) + " cubes";
    else
        missing.Error("DailyRewardManager: no rewardText", this);
    // Through the one balance rule: capped at 9999, and a credit never lowers the balance.
    BlockCurrency::Add(reward);
    // Read back instead of summed, since the cap can credit less than the reward.
    totalCubes = BlockCurrency::Balance();
    if (engine::GameObject* screen = ui.Alive()) screen->SetActive(false);
    if (engine::GameObject* popup = dailyRewardPopUp.Alive())
        popup->SetActive(true);
    else
        missing.Error("DailyRewardManager: no dailyRewardPopUp", this);
    engine::Analytics::CustomEvent("Reward Day " + std::to_string(day));
    // The cycle and the cubes reach the disk together, so a crash neither repeats nor loses the gift.
    Prefs::Save();
}

int DailyRewardManager::Reward(int day) const {
    const int rewards[kCycle] = {day1Reward, day2Reward, day3Reward, day4Reward,
                                 day5Reward, day6Reward, day7Reward};
    // Days count from 1 and the array from 0, so day 1 reads rewards[0]; a day outside the cycle
    // is worth 0.
    return day >= 1 && day <= kCycle ? rewards[day - 1] : 0;
}

// For day 3, tiles 1 and 2 get the past picture, 3 the current, 4 the next, and 5 to 7 the
// upcoming one. Lists of the wrong length are reported, yet the tiles that exist are still drawn.
void DailyRewardManager::DrawTiles(int day) {
    if (days.size() != static_cast<size_t>(kCycle) || dayText.size() != days.size())
        missing.Error("DailyRewardManager: the popup needs seven tiles and seven day labels", this);
    for (size_t i = 0; i < days.size(); ++i) {
        const int tile = static_cast<int>(i) + 1;
        if (i < dayText.size())
            if (engine::Text* label = dayText[i].Alive())
                label->text = tile == day ? "Today" : "Day " + std::to_string(tile);
        engine::Image* image = days[i].Alive();
        // The label is set before this point, so a tile without a picture still shows its text.
        if (!image) continue;
        if (tile < day)
            image->sprite = dailyPrevious;
        else if (tile == day)
            image->sprite = dailyCurrent;
        else if (tile == day + 1)
            image->sprite = dailyNext;
        else
            image->sprite = dailyUpcoming;
    }
}

// Undoes the swap of screen and popup made in Give, and reads the balance afresh instead of using
// totalCubes.
void DailyRewardManager::ClosePopUp() {
    if (engine::GameObject* screen = ui.Alive()) screen->SetActive(true);
    if (engine::GameObject* popup = dailyRewardPopUp.Alive()) popup->SetActive(false);
    if (engine::Text* text = earnedCubesText.Alive())
        text->text = "x " + std::to_string(BlockCurrency::Balance());
    else
        missing.Error("DailyRewardManager: no earnedCubesText", this);
}

void DailyRewardManager::Describe(engine::TypeBuilder<DailyRewardManager>& t) {
    t.Field("day1Reward", &DailyRewardManager::day1Reward)
        .Field("day2Reward", &DailyRewardManager::day2Reward)
        .Field("day3Reward", &DailyRewardManager::day3Reward)
        .Field("day4Reward", &DailyRewardManager::day4Reward)
        .Field("day5Reward", &DailyRewardManager::day5Reward)
        .Field("day6Reward", &DailyRewardManager::day6Reward)
        .Field("day7Reward", &DailyRewardManager::day7Reward)
        .Field("ui", &DailyRewardManager::ui)
        .Field("dailyRewardPopUp", &DailyRewardManager::dailyRewardPopUp)
        .Field("rewardText", &DailyRewardManager::rewardText)
        .Field("earnedCubesText", &DailyRewardManager::earnedCubesText)
        .Field("days", &DailyRewardManager::days)
        .Field("dayText", &DailyRewardManager::dayText)
        .Field("dayAmountText", &DailyRewardManager::dayAmountText)
        .Field("dailyPrevious", &DailyRewardManager::dailyPrevious)
        .Field("dailyCurrent", &DailyRewardManager::dailyCurrent)
        .Field("dailyNext", &DailyRewardManager::dailyNext)
        .Field("dailyUpcoming", &DailyRewardManager::dailyUpcoming)
        .Field("checkOnStart", &DailyRewardManager::checkOnStart)
        .Field("totalCubes", &DailyRewardManager::totalCubes)
        .Method("InitializePlayerPrefs", &DailyRewardManager::InitializePlayerPrefs)
        .Method("CheckDay", &DailyRewardManager::CheckDay)
        .Method("ClosePopUp", &DailyRewardManager::ClosePopUp);
}

}  // namespace game
