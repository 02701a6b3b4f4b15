#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/MonoBehaviour.h"
#include "engine/system/DateTime.h"
#include "engine/ui/Graphic.h"
#include "game/player/LogOnce.h"

namespace game {

/// A seven-day cycle of cube gifts in the gift popup: one gift per calendar day; coming back the
/// next day advances the cycle, a missed day or a finished day 7 starts it again at day 1.
class DailyRewardManager : public engine::MonoBehaviour {
    VANTREL_TYPE(DailyRewardManager, engine::MonoBehaviour)

    static inline const std::string kRewardedDay = "rewardedDay";
    static inline const std::string kRewardedDayNumber = "rewardedDayNumber";
    static inline const std::string kDayCounter = "dayCounter";
    /// The local date of the last gift, "yyyy-MM-dd": days are told apart by date, so a weekday
    /// name or a day of the year seen again later is not mistaken for the same day.
    static inline const std::string kRewardedDate = "rewardedDate";
    static constexpr int kCycle = 7;

    /// Cubes given on day 1 to day 7 of the cycle.
    int day1Reward = 0, day2Reward = 0, day3Reward = 0, day4Reward = 0, day5Reward = 0, day6Reward = 0,
        day7Reward = 0;
    /// The screen hidden while the popup shows; may be absent.
    engine::Ref<engine::GameObject> ui;
    engine::Ref<engine::GameObject> dailyRewardPopUp;
    /// "+ N cubes" of the current gift; "x " and the balance after closing.
    engine::Ref<engine::Text> rewardText, earnedCubesText;
    /// The seven tiles: pictures, "Day i" / "Today" labels, and amounts written in the scene.
    std::vector<engine::Ref<engine::Image>> days;
    std::vector<engine::Ref<engine::Text>> dayText, dayAmountText;
    /// Tile pictures of past days, today, tomorrow and later days.
    engine::Ref<engine::Sprite> dailyPrevious, dailyCurrent, dailyNext, dailyUpcoming;
    /// When set, the cycle is checked once before the first frame (the menu's popup).
    bool checkOnStart = false;
    /// The balance after the last gift.
    int totalCubes = 0;

    /// The device's local time; tests and tools replace it.
    static inline std::function<engine::DateTime()> clock;

    /// Creates the three cycle keys with their empty values where missing.
    void InitializePlayerPrefs();
    /// Gives today's gift unless today's was given already. True when a gift was given.
    bool CheckDay();
    /// Shows `ui` again, hides the popup and shows the balance.
    void ClosePopUp();

    static void Describe(engine::TypeBuilder<DailyRewardManager>& t);

private:
    void Start() override;

    static engine::DateTime Today();
    /// The local date of the last gift, from the stored date or, for data stored before it, the
    /// most recent date on or before today with the stored day of the year; none before the first.
    std::optional<engine::DateTime> LastGift(const engine::DateTime& today);
    void Give(int day, const engine::DateTime& today);
    void DrawTiles(int day);
    int Reward(int day) const;

    LogOnce missing;
};

}  // namespace game
