/*
 * Drives the kill streak counter with bursts of kills and simulated time, and checks the messages
 * it writes into the interface root's label. A kill raises the count and puts the countdown back;
 * a repeating tick then shows the message for the current count and takes one off the countdown,
 * and at zero the streak ends. The helpers Kills() and Shown() carry most tests: one adds kills
 * without running a frame, the other runs frames and collects the messages. The exact tick times
 * matter, so extra frames in a test shift what falls inside its window.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "flow/TutorialRig.h"
#include "game/flow/UIManager.h"
#include "game/flow/killstreak.h"

namespace {

/// Counts how often its object is switched on.
class EnableCounter : public engine::MonoBehaviour {
    VANTREL_TYPE(EnableCounter, engine::MonoBehaviour)
    int enables = 0;

private:
    void OnEnable() override { ++enables; }
};

/// A level with its player, the interface root's streak label and the level's counter.
class KillStreakTest : public testing_support::FlowScenesFixture {
protected:
    KillStreakTest() {
        Enter("Level4");
        player = Make("Player")->AddComponent<game::FPSPlayer>();
        // Disabled so that the player's own per-frame code stays out of the test; the streak only
        // needs its hit points.
        player->SetEnabled(false);
        engine::GameObject* root = Make("UI");
        auto* ui = root->AddComponent<game::UIManager>();
        label = Child(root, "KillStreakText", false);
        text = label->AddComponent<engine::Text>();
        ui->killStreakText = label;
        streak = Make("KillStreak")->AddComponent<game::killstreak>();
        engine::TypeRegistry::Instance().Register<EnableCounter>();
        Step();
    }
    /// Kills `count` enemies within one frame.
    void Kills(int count) {
        for (int i = 0; i < count; ++i) streak->CountKill();
    }
    /// Runs `seconds` in 0.1 s frames and returns the messages shown meanwhile, in order.
    std::vector<std::string> Shown(float seconds) {
        std::vector<std::string> out;
        // Adding 0.5 rounds to the nearest frame count; without it, a quotient that lands just
        // under 52 for 5.2 s would be cut to 51.
        int frames = static_cast<int>(seconds / 0.1f + 0.5f);
        for (int i = 0; i < frames; ++i) {
            Step(1, 0.1f);
            if (!text->text.empty()) {
                out.push_back(text->text);
                EXPECT_TRUE(label->activeSelf()) << text->text;
                // Clearing the text marks the message as taken, so one that stays on the label is
                // collected once, while a second write of the same words would be collected again.
                text->text.clear();
            }
        }
        return out;
    }
    using Messages = std::vector<std::string>;

    game::FPSPlayer* player = nullptr;
    engine::GameObject* label = nullptr;
    engine::Text* text = nullptr;
    game::killstreak* streak = nullptr;
};

TEST_F(KillStreakTest, EachTickShowsTheMessageOfTheCountOnceAStreak) {
    struct Case {
        const char* name;
        std::vector<int> killsPerTick;  // kills before the first tick, then before each later tick
        Messages shown;
    };
    // The message follows the count at the tick and not the kills since the last one: {2, 1} reads
    // 2 and then 3. A count of 1 shows nothing, so six single kills give five messages, and 8, 9
    // and 11 share one message that is shown once.
    const Case cases[] = {
        {"two kills in one frame", {2}, {"double kill!"}},
        {"three before the first tick", {3}, {"triple kill!"}},
        {"a count that stays at three", {3, 0, 0}, {"triple kill!"}},
        {"two, then one more", {2, 1}, {"double kill!", "triple kill!"}},
        {"one at a time",
         {1, 1, 1, 1, 1, 1},
         {"double kill!", "triple kill!", "multi kill!", "kill Machine!", "carnage"}},
        {"seven", {7}, {"godlike!"}},
        {"eight and more", {8, 1, 2}, {"impossible!"}},
        {"a single kill", {1, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Messages shown;
        bool first = true;
        for (int kills : c.killsPerTick) {
            Kills(kills);
            // The tick is scheduled on the frame after the first kill, 5 s ahead.
            for (const std::string& m : Shown(first ? 5.2f : 5.0f)) shown.push_back(m);
            first = false;
        }
        EXPECT_EQ(shown, c.shown);
        // Let the streak run out before the next case.
        Shown(30.0f);
        // Five ticks of 5 s end a streak, so the 30 s above are enough; a count or tick left over
        // would spoil the next case.
        ASSERT_EQ(streak->enemiesKilled, 0);
        ASSERT_FALSE(streak->IsInvoking("StreakTimer"));
    }
}

TEST_F(KillStreakTest, TwoKillsInOneFrameStartTheStreakAndItRunsOutAfterFiveTicks) {
    Kills(2);
    Step(1, 0.1f);
    EXPECT_TRUE(streak->IsInvoking("StreakTimer")) << "a count past one still starts the tick";
    EXPECT_EQ(Shown(5.1f), (Messages{"double kill!"}));
    EXPECT_EQ(streak->countdown, 4);
    // The tick started at 0.1 s, so ticks fall at 5.1, 10.1, 15.1 and 20.1 s; the clock now
    // reaches 20.2 s, past the fourth but not the fifth.
    Shown(15.0f);
    EXPECT_EQ(streak->enemiesKilled, 2) << "four ticks in";
    Shown(5.0f);
    EXPECT_EQ(streak->enemiesKilled, 0);
    EXPECT_FALSE(streak->IsInvoking("StreakTimer"));
    EXPECT_EQ(streak->countdown, 5);
    // A new streak starts from scratch and shows its messages again.
    Kills(2);
    EXPECT_EQ(Shown(5.3f), (Messages{"double kill!"}));
}

TEST_F(KillStreakTest, EveryKillPutsTheCountdownBack) {
    Kills(1);
    Shown(20.0f);
    // Only three ticks fit into these 20 s, as the fourth falls at 20.1 s: 5 - 3 = 2.
    EXPECT_EQ(streak->countdown, 2);
    Kills(1);
    // No frame has run since the kill, so the countdown is put back by the kill itself and not by
    // the next tick.
    EXPECT_EQ(streak->countdown, 5);
    EXPECT_EQ(Shown(5.0f), (Messages{"double kill!"}));
}

TEST_F(KillStreakTest, ThePlayersDeathClearsTheStreakButTheTickRunsOn) {
    Kills(3);
    Step(1, 0.1f);
    // The death comes before the first tick, so the three kills have not been shown yet.
    player->hitPoints = -5.0f;
    Step(1, 0.1f);
    EXPECT_EQ(streak->enemiesKilled, 0);
    EXPECT_FALSE(streak->triplekill);
    EXPECT_TRUE(streak->IsInvoking("StreakTimer"));
    EXPECT_TRUE(Shown(5.0f).empty());
}

TEST_F(KillStreakTest, TheFirstMessageShowsTheLabelAndLaterOnesRestartIt) {
    label->SetActive(true);
    auto* counter = label->AddComponent<EnableCounter>();
    // Read after the component was added to an active label, so an enable caused by adding it is
    // not counted.
    int before = counter->enables;
    Kills(2);
    EXPECT_EQ(Shown(5.2f), (Messages{"double kill!"}));
    EXPECT_EQ(counter->enables, before) << "an already visible label is only kept on";
    Kills(1);
    EXPECT_EQ(Shown(5.0f), (Messages{"triple kill!"}));
    EXPECT_EQ(counter->enables, before + 1) << "off and on again, so its animation restarts";
}

TEST_F(KillStreakTest, AKillTimerBelowOneCountsAsOneTick) {
    streak->killTimer = 0;
    Kills(2);
    // The message comes within 1.5 s instead of 5 s, so the raised value shortens the wait for the
    // tick as well as the number of ticks.
    EXPECT_EQ(Shown(1.5f), (Messages{"double kill!"}));
    EXPECT_EQ(streak->enemiesKilled, 0) << "one tick and the streak is over";
    int reported = 0;
    // Counts over the whole log, so an error repeated on later frames or ticks would show up as
    // more than one.
    for (const auto& e : log->Entries())
        if (e.level == engine::LogLevel::Error && e.text.find("killTimer") != std::string::npos) ++reported;
    EXPECT_EQ(reported, 1);
}

}  // namespace
