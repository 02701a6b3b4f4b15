/*
 * Exercises the small value types and helpers: timers, random ranges, index arithmetic, a
 * real-time wait and rich text formatting. Tests that depend on time or the log run on the engine
 * fixture, which steps the clock by exact amounts; the pure ones are plain tests with no engine.
 * Expected values sit on the edges, such as the last index, the excluded upper bound or the moment
 * a timer expires.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/FloatGroupRange.h"
#include "game/core/FloatRange.h"
#include "game/core/Format.h"
#include "game/core/IndexUtility.h"
#include "game/core/IntRange.h"
#include "game/core/Timer.h"
#include "game/core/WaitForRealSeconds.h"
#include "support/EngineFixture.h"

namespace {

using game::IndexUtility;

class ValueHelpersTest : public testing_support::EngineFixture {};

TEST_F(ValueHelpersTest, TimerRunsOnScaledGameTime) {
    Step(40, 0.25f);  // game time 10
    game::Timer timer;
    // Set at game time 10, so the deadline is 11.5. The 1.4 s stepped next ends at 11.4, just
    // short of it.
    timer.Set(1.5f);
    EXPECT_TRUE(timer.set);
    Step(5, 0.25f);
    Step(1, 0.15f);  // 11.4
    EXPECT_FALSE(timer.Over());
    EXPECT_TRUE(timer.set);

    engine::Time::SetTimeScale(0.0f);
    Step(10, 0.25f);
    EXPECT_FALSE(timer.Over()) << "stopped time does not bring the deadline closer";
    engine::Time::SetTimeScale(1.0f);

    Step(1, 0.1f);  // 11.5
    // Reaching the deadline is enough, it need not be passed. The successful Over() also clears
    // the set flag, whereas the failed calls above left it alone.
    EXPECT_TRUE(timer.Over());
    EXPECT_FALSE(timer.set);
    EXPECT_EQ(timer.secs(), 1);
}

// Three frames are requested: after two steps one is left, and the third makes FrameOver() true
// and clears the flag.
TEST_F(ValueHelpersTest, FrameTimerCountsFrames) {
    game::Timer timer(0.0f, 3);
    timer.SetFrame(3);
    EXPECT_TRUE(timer.set);
    Step(2);
    EXPECT_EQ(timer.frames(), 1);
    EXPECT_FALSE(timer.FrameOver());
    Step();
    EXPECT_TRUE(timer.FrameOver());
    EXPECT_FALSE(timer.set);
}

TEST_F(ValueHelpersTest, RangesPickInsideTheirBounds) {
    EXPECT_EQ(game::FloatRange(2, 2).Get(), 2.0f);
    game::IntRange ints(0, 5);
    std::array<int, 5> seen{};
    for (int i = 0; i < 500; ++i) {
        int v = ints.Get();
        // A fatal assertion, because v is about to index the array and must be known to lie in 0
        // to 4.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 5) << "the upper bound is excluded";
        ++seen[static_cast<size_t>(v)];
    }
    // An even spread gives about 100 hits for each of the five values, so a count of zero means a
    // value that cannot be drawn.
    for (int count : seen) EXPECT_GT(count, 0);

    game::FloatGroupRange group({1.5f, 4.0f});
    for (int i = 0; i < 50; ++i) {
        float v = group.Get();
        // Exact comparison works here: the group returns one of its stored values unchanged, not a
        // number between them.
        ASSERT_TRUE(v == 1.5f || v == 4.0f) << v;
    }
    EXPECT_EQ(game::FloatGroupRange().Get(), 0.0f);
    EXPECT_TRUE(log->Contains("FloatGroupRange.Get: the group has no values"));
}

TEST(ValueTypesTest, EqualityAndText) {
    EXPECT_TRUE(game::FloatRange(1, 2).Equals(game::FloatRange(1, 2)));
    EXPECT_FALSE(game::FloatRange(1, 2) == game::FloatRange(1, 3));
    EXPECT_EQ(game::FloatRange(0.5f, 2).ToString(), "[FloatRange: Min=0.5, Max=2]");
    EXPECT_EQ(game::FloatGroupRange(), game::FloatGroupRange(std::vector<float>{}));
    // Order counts in the comparison, so the same values swapped round are a different group.
    EXPECT_NE(game::FloatGroupRange({1, 2}), game::FloatGroupRange({2, 1}));
    EXPECT_EQ(game::FloatGroupRange().ToString(), "FloatGroupRange with no values");
    EXPECT_EQ(game::FloatGroupRange({1, 2.5f, 3}).ToString(), "FloatGroupRange with values: 1, 2.5, 3");
}

// The last index of three items is 2, so adding to 2 wraps to 0 and removing from 0 wraps to 2.
// Clamp stops at the ends instead.
TEST(IndexUtilityTest, StepsWrapAndClampsHoldInside) {
    std::vector<int> three{10, 20, 30};
    EXPECT_EQ(IndexUtility::Last(three), 2);
    EXPECT_EQ(IndexUtility::Add(2, three), 0);
    EXPECT_EQ(IndexUtility::Add(0, three), 1);
    EXPECT_EQ(IndexUtility::Remove(0, three), 2);
    EXPECT_EQ(IndexUtility::Remove(2, three), 1);
    EXPECT_EQ(IndexUtility::Clamp(three, 7), 2);
    EXPECT_EQ(IndexUtility::Clamp(three, -1), 0);
    EXPECT_TRUE(IndexUtility::Left(1));
    EXPECT_FALSE(IndexUtility::Left(0));
    EXPECT_TRUE(IndexUtility::Right(1, three));
    EXPECT_FALSE(IndexUtility::Right(2, three));
    // With a step of 2, going left from 2 lands on 0 and is allowed, while going right from 1
    // would land on 3, one past the end.
    EXPECT_TRUE(IndexUtility::Left(three, 2, 2));
    EXPECT_FALSE(IndexUtility::Right(three, 1, 2));
    EXPECT_TRUE(IndexUtility::OutOfBounds(three, 3));
    EXPECT_TRUE(IndexUtility::OutOfBounds(three, -1));
    EXPECT_FALSE(IndexUtility::OutOfBounds(three, 0));
}

class RealWaitProbe : public engine::MonoBehaviour {
    VANTREL_TYPE(RealWaitProbe, engine::MonoBehaviour)
public:
    bool done = false;
    engine::Routine Wait3() {
        co_await engine::Wait(std::make_shared<game::WaitForRealSeconds>(3.0f));
        done = true;
    }
};

// Time scale 0 freezes game time, yet the 3 s wait still ends: not at 2.9 s, but by 3.1 s.
TEST_F(ValueHelpersTest, RealSecondsPassWhileTimeIsStopped) {
    engine::Time::SetTimeScale(0.0f);
    auto* probe = Make()->AddComponent<RealWaitProbe>();
    probe->StartRoutine("wait", probe->Wait3());
    RunFor(2.9f, 0.1f);
    EXPECT_FALSE(probe->done);
    RunFor(0.2f, 0.1f);
    EXPECT_TRUE(probe->done);
    engine::Time::SetTimeScale(1.0f);
}

TEST(FormatTest, RichTextWrappers) {
    using game::Format;
    EXPECT_EQ(Format::Log("Reloading", true, engine::Color::blue()),
              "<color=#0000FF><b>Reloading</b></color>");
    EXPECT_EQ(Format::Log("plain", false), "plain");
    EXPECT_EQ(Format::Log("msg", "<i>", "</i>"), "msg<i></i>");
    EXPECT_EQ(Format::Log("{0} left", engine::Color::red(), 3), "<color=#FF0000>3 left</color>");
    EXPECT_EQ(Format::Log("Ammo {0}/{1}", true, 12, 60), "<b>Ammo 12/60</b>");
    // In hexadecimal 18 is 12, 171 is AB and 255 is FF. The alpha of 0 leaves no trace in the
    // text.
    EXPECT_EQ(Format::ColorToHex(engine::Color32(18, 171, 255, 0)), "#12ABFF");
}

}  // namespace
