/*
 * Runs the daily gift through its seven-day cycle on a clock the tests set, and checks the cubes
 * paid, the stored progress, the tiles and the popup. The fixture wires the manager to bare
 * objects instead of loading a scene. Each visit goes through CheckOn, which sets the date, lets
 * the manager check the day and returns the change in the balance. Progress between visits lives
 * in the prefs: tests that walk through several days rely on it carrying over, while those with
 * unrelated cases wipe it before each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/Prefs.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Graphic.h"
#include "game/screens/DailyRewardManager.h"
#include "game/screens/PlayAnimation.h"
#include "game/weapons/BlockCurrency.h"
#include "support/AnalyticsRecorder.h"
#include "support/EngineFixture.h"

namespace {

using engine::DateTime;
using engine::GameObject;
using engine::Prefs;
using game::DailyRewardManager;

/// The gift popup with seven tiles, rewards 10, 20 ... 70 cubes, and a clock the test sets.
class DailyRewardTest : public testing_support::EngineFixture {
protected:
    DailyRewardTest() {
        // The function reads `today` afresh on each call, so assigning that field is enough to
        // move the manager's clock.
        DailyRewardManager::clock = [this] { return today; };
        object = Make("DailyReward");
        manager = object->AddComponent<DailyRewardManager>();
        int amount = 0;
        // The assignment runs from right to left: `amount` grows by 10 and the sum goes into the
        // reward, giving 10 for day 1 up to 70 for day 7. As the amounts all differ, the cubes
        // gained tell which day was paid.
        for (int* reward :
             {&manager->day1Reward, &manager->day2Reward, &manager->day3Reward, &manager->day4Reward,
              &manager->day5Reward, &manager->day6Reward, &manager->day7Reward})
            *reward = amount += 10;
        screen = Make("Menu UI");
        manager->ui = screen;
        popup = Make("Popup");
        popup->SetActive(false);
        manager->dailyRewardPopUp = popup;
        manager->rewardText = Make("Reward")->AddComponent<engine::Text>();
        manager->earnedCubesText = Make("Earned")->AddComponent<engine::Text>();
        // Tile and label `i` stand for day `i + 1` of the cycle.
        for (int i = 0; i < 7; ++i) {
            manager->days.push_back(Make("Tile")->AddComponent<engine::Image>());
            manager->dayText.push_back(Make("Label")->AddComponent<engine::Text>());
        }
        // The sprites need no texture, since the tests only compare which of the four a tile
        // holds.
        for (engine::Sprite** s : {&previous, &current, &next, &upcoming})
            *s = engine::Sprite::Create(nullptr, engine::Rect(0, 0, 4, 4));
        manager->dailyPrevious = previous;
        manager->dailyCurrent = current;
        manager->dailyNext = next;
        manager->dailyUpcoming = upcoming;
        manager->InitializePlayerPrefs();
    }
    // The clock is static and its function holds a pointer to this fixture, so it must not stay
    // set once the fixture is gone.
    ~DailyRewardTest() override { DailyRewardManager::clock = nullptr; }

    /// Checks on the date; returns the cubes gained.
    int CheckOn(const DateTime& date) {
        today = date;
        int before = game::BlockCurrency::Balance();
        // Hiding the popup first means that, if it shows afterwards, this very check opened it.
        popup->SetActive(false);
        manager->CheckDay();
        // This is what really reached the balance, so it can be less than the day's reward when
        // the balance is near its upper limit.
        return game::BlockCurrency::Balance() - before;
    }
    int Counter() { return Prefs::GetInt(DailyRewardManager::kDayCounter); }

    DateTime today{2026, 3, 1};
    GameObject *object = nullptr, *screen = nullptr, *popup = nullptr;
    DailyRewardManager* manager = nullptr;
    engine::Sprite *previous = nullptr, *current = nullptr, *next = nullptr, *upcoming = nullptr;
    testing_support::AnalyticsRecorder analytics;
};

TEST_F(DailyRewardTest, ConsecutiveDaysWalkTheCycleWithOneGiftPerDayAndStartAgainAfterDaySeven) {
    struct Check {
        DateTime date;
        int cubes;  // 0: refused
        int counter;
    } checks[] = {
        {{2026, 3, 1, 9}, 10, 1},
        {{2026, 3, 1, 23, 59}, 0, 1},
        {{2026, 3, 2}, 20, 2},
        {{2026, 3, 3}, 30, 3},
        {{2026, 3, 4}, 40, 4},
        {{2026, 3, 5}, 50, 5},
        {{2026, 3, 6}, 60, 6},
        {{2026, 3, 7, 8}, 70, 7},
        // The day of the seventh gift gives nothing more.
        {{2026, 3, 7, 20}, 0, 7},
        {{2026, 3, 8}, 10, 1},
        {{2026, 3, 9}, 20, 2},
    };
    // The rows share one set of prefs and depend on their order. A second visit on 1 March is
    // refused and leaves the counter at 1. After the seventh gift the counter stays at 7 for the
    // rest of that date, and the next date starts again at 1.
    for (const Check& s : checks) {
        SCOPED_TRACE(s.date.ToString());
        EXPECT_EQ(CheckOn(s.date), s.cubes);
        EXPECT_EQ(Counter(), s.counter);
        EXPECT_EQ(popup->activeSelf(), s.cubes > 0);
    }
    // Eleven visits leave nine names: the two refused ones report nothing.
    EXPECT_EQ(analytics.Names(), (std::vector<std::string>{"Reward Day 1", "Reward Day 2", "Reward Day 3",
                                                           "Reward Day 4", "Reward Day 5", "Reward Day 6",
                                                           "Reward Day 7", "Reward Day 1", "Reward Day 2"}));
}

TEST_F(DailyRewardTest, TheNextCheckAfterAGiftDependsOnTheDatesNotOnWeekdayNamesOrDayNumbers) {
    // The dates are picked to catch shortcuts. 10 May is day 130 in both 2026 and 2027, and 10 and
    // 17 May 2026 share a weekday, yet neither pair is the same or the next day. The turn of a
    // year is the next day although the day number falls from 365, or 366 in a leap year, to 1.
    struct Case {
        const char* name;
        DateTime first, second;
        int secondCubes;  // day 1 of the cycle is 10 cubes, day 2 is 20, 0: refused
    } cases[] = {
        {"next day", {2026, 5, 10}, {2026, 5, 11}, 20},
        {"a day missed", {2026, 5, 10}, {2026, 5, 12}, 10},
        {"same weekday a week later", {2026, 5, 10}, {2026, 5, 17}, 10},
        {"same day of the year a year later", {2026, 5, 10}, {2027, 5, 10}, 10},
        {"the year turns", {2026, 12, 31}, {2027, 1, 1}, 20},
        {"a leap year turns", {2028, 12, 31}, {2029, 1, 1}, 20},
        {"through the leap day", {2028, 2, 28}, {2028, 2, 29}, 20},
        {"the clock set back a day", {2026, 5, 10}, {2026, 5, 9}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pair of dates starts with nothing stored, so the first visit pays day 1's 10 cubes.
        Prefs::DeleteAll();
        manager->InitializePlayerPrefs();
        ASSERT_EQ(CheckOn(c.first), 10);
        EXPECT_EQ(CheckOn(c.second), c.secondCubes);
        // A refused visit must leave the stored date alone. With the clock set back to 9 May, 10
        // May stays stored, so turning the clock back and forth earns nothing. The first ten
        // characters of the ISO text are the date without the time.
        EXPECT_EQ(Prefs::GetString(DailyRewardManager::kRewardedDate),
                  c.secondCubes > 0 ? c.second.ToIso8601().substr(0, 10) : c.first.ToIso8601().substr(0, 10));
    }
}

TEST_F(DailyRewardTest, CycleStoredWithoutADateIsReadFromTheDayOfTheYear) {
    struct Case {
        const char* name;
        DateTime lastGift, today;
        int counter;
        int cubes;
    } cases[] = {
        {"yesterday", {2026, 6, 1}, {2026, 6, 2}, 3, 40},
        {"today", {2026, 6, 2}, {2026, 6, 2}, 3, 0},
        {"last day of last year", {2025, 12, 31}, {2026, 1, 1}, 2, 30},
        {"long ago", {2026, 2, 1}, {2026, 6, 2}, 5, 10},
    };
    // Only the weekday, the day number and the counter are stored here. In the first case 1 June
    // is day 152 and the visit falls on day 153, so counter 3 moves on to day 4 and pays 40. From
    // 31 December to 1 January the number drops from 365 to 1 and still counts as the next day,
    // while a gap from day 32 to day 153 starts the cycle again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        Prefs::SetString(DailyRewardManager::kRewardedDay, DateTime::DayName(c.lastGift.DayOfWeek()));
        Prefs::SetInt(DailyRewardManager::kRewardedDayNumber, c.lastGift.DayOfYear());
        Prefs::SetInt(DailyRewardManager::kDayCounter, c.counter);
        EXPECT_EQ(CheckOn(c.today), c.cubes);
    }
}

TEST_F(DailyRewardTest, BrokenStoredValuesAreLoggedAndStartTheCycleAgain) {
    // In the first case the date and the day number agree, 9 April being day 99, and the visit is
    // on the day after. Only the counter of 42, outside 1 to 7, stops the cycle from going on. In
    // the last, 400 is more days than any year has.
    struct Case {
        const char* name;
        const char* date;
        int dayNumber, counter;
        const char* error;
    } cases[] = {
        {"counter out of range", "2026-04-09", 99, 42, "cycle day 42"},
        {"date not a date", "yesterday", 0, 3, "\"yesterday\" is not a date"},
        {"day number out of range", "", 400, 3, "day of the year 400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Prefs::DeleteAll();
        // Clearing the log ties the message found below to this case and not to an earlier one.
        log->Clear();
        Prefs::SetString(DailyRewardManager::kRewardedDate, c.date);
        Prefs::SetInt(DailyRewardManager::kRewardedDayNumber, c.dayNumber);
        Prefs::SetInt(DailyRewardManager::kDayCounter, c.counter);
        EXPECT_EQ(CheckOn({2026, 4, 10}), 10);
        EXPECT_EQ(Counter(), 1);
        EXPECT_TRUE(log->Contains(c.error)) << c.error;
    }
}

TEST_F(DailyRewardTest, GiftsGoThroughTheBalanceRule) {
    struct Case {
        int balance;
        int after;
    } cases[] = {{0, 10}, {9990, 9999}, {9999, 9999}, {12000, 12000}};
    // The balance stops at 9999: 9990 and a gift of 10 would make 10000, so only 9 are added. A
    // balance already above the limit, such as 12000, is neither raised nor cut. The popup text
    // names the full gift in every case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.balance);
        // This also removes the stored gift date. Without it, the second case would be refused, as
        // all of them use the same day.
        Prefs::DeleteAll();
        Prefs::SetInt(game::BlockCurrency::Data, c.balance);
        CheckOn({2026, 7, 1});
        EXPECT_EQ(Prefs::GetInt(game::BlockCurrency::Data), c.after);
        EXPECT_EQ(manager->totalCubes, c.after);
        EXPECT_EQ(manager->rewardText->text, "+ 10 cubes");
    }
}

TEST_F(DailyRewardTest, TilesShowThePastTodayTomorrowAndLaterDays) {
    // Three days in a row bring the counter to 3, so tile 2 is today, tiles 0 and 1 are past and
    // tile 3 is tomorrow.
    for (int day = 1; day <= 3; ++day) CheckOn(DateTime(2026, 8, day));
    const std::vector<engine::Sprite*> expected = {previous, previous, current, next,
                                                   upcoming, upcoming, upcoming};
    for (size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(manager->days[i]->sprite.Alive(), expected[i]);
        EXPECT_EQ(manager->dayText[i]->text, i == 2 ? "Today" : "Day " + std::to_string(i + 1));
    }
    EXPECT_FALSE(screen->activeSelf()) << "the screen behind hides while the popup shows";
}

TEST_F(DailyRewardTest, ClosingShowsTheScreenAndTheBalanceAndTheBoxClosesThePopupOnce) {
    Prefs::SetInt(game::BlockCurrency::Data, 90);
    CheckOn({2026, 9, 1});
    auto* hooks = object->AddComponent<game::PlayAnimation>();
    hooks->timeToClose = 1.0f;
    EXPECT_EQ(hooks->dailyRewardManager.Alive(), manager) << "the manager on the same object";
    // With a wait of 1 s, this opening alone would close the popup at 1.0 s. The second one at 0.6
    // s moves that to 1.6 s, so the popup still shows at 1.2 s and is gone at 1.7 s.
    hooks->EnableBox(nullptr);
    RunFor(0.6f);
    hooks->EnableBox(nullptr);  // a second opening restarts the wait
    RunFor(0.6f);
    EXPECT_TRUE(popup->activeSelf());
    RunFor(0.5f);
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_TRUE(screen->activeSelf());
    // The 90 cubes stored at the start plus day 1's gift of 10.
    EXPECT_EQ(manager->earnedCubesText->text, "x 100");
    // The object has no animator, and the missing one is logged without keeping the popup from
    // closing.
    EXPECT_TRUE(log->Contains("no animator to set \"Open\""));
}

}  // namespace
