/*
 * Steps small scene components through a headless engine and checks what they leave in labels,
 * scales, positions, audio sources and the log. Tests build objects with Make, set the public
 * fields a component needs, then advance the clock with Step and compare. Fields are set before
 * the first Step, so the first frame already sees them. Table cases run one after another where
 * the frame count since creation matters, and side by side where the result follows the shared
 * game time. Expected values are written out as numbers, so a changed formula in a component shows
 * up here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/screens/MovingElevator.h"
#include "game/screens/MovingPlatform.h"
#include "game/screens/PingPongScaler.h"
#include "game/screens/PlayAudio.h"
#include "game/screens/SineScaler.h"
#include "game/screens/TextAnimation.h"
#include "game/screens/TextScalingScript.h"
#include "support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;

class WidgetBehaviourTest : public testing_support::EngineFixture {
protected:
    // The resolution is static state that outlives a test, so it is put back here, even after a
    // failed ASSERT. This body runs before the base destructor, while the engine still exists.
    ~WidgetBehaviourTest() override { engine::Screen::Reset(); }
};

// A new character is due on every third frame: "abc" shows "a" on frame 3, "ab" on frame 6 and
// "abc" on frame 9. The two-byte row checks that a character is revealed whole, since its label
// goes from empty to both bytes of the first letter in one frame.
TEST_F(WidgetBehaviourTest, TheTypewriterShowsOneCharacterEachTimeTheDelayIsPassed) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> frames;  // the label after each frame of 0.02 s
    } cases[] = {
        {"empty", "", {"", "", "", ""}},
        {"ascii", "abc", {"", "", "a", "a", "a", "ab", "ab", "ab", "abc", "abc"}},
        {"two-byte character",
         "\xC3\xA9t\xC3\xA9",
         {"", "", "\xC3\xA9", "\xC3\xA9", "\xC3\xA9", "\xC3\xA9t"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* object = Make("Typewriter");
        auto* label = object->AddComponent<engine::Text>();
        label->text = c.text;
        auto* typewriter = object->AddComponent<game::TextAnimation>();
        typewriter->textComponent = label;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            // The step comes before the check, so frames[0] is the label after one frame. By then
            // the component has already blanked the text that was set above.
            Step(1, 0.02f);
            EXPECT_EQ(label->text, c.frames[i]) << "frame " << i + 1;
        }
        // The label was cleared and refilled, so this checks that the component kept its own full
        // copy of the starting text.
        EXPECT_EQ(typewriter->fullText, c.text);
        engine::Object::Destroy(object);
        Step();
    }
}

// Only textmeshComponent is set and textComponent stays unset, so the component has to fall back
// to the other field. Seven frames are enough for "go": by the three-frame rhythm of the test
// above, its second letter is due on frame 6.
TEST_F(WidgetBehaviourTest, TheTypewriterTakesThePackageLabelWhenThereIsNoCanvasText) {
    GameObject* object = Make("Typewriter");
    auto* label = object->AddComponent<engine::Text>();
    label->text = "go";
    auto* typewriter = object->AddComponent<game::TextAnimation>();
    typewriter->textmeshComponent = label;
    Step(1, 0.02f);
    EXPECT_EQ(label->text, "");
    Step(6, 0.02f);
    EXPECT_EQ(label->text, "go");
}

// The factor is the width over 414, cut down to tenths, and the resulting size loses its fraction
// too. Width 200 gives 0.483, cut to 0.4, so size 30 becomes 12; the uncut ratio would give 14.
// Width 300 gives 0.7, and 15 x 0.7 = 10.5 becomes 10.
TEST_F(WidgetBehaviourTest, HudTextsScaleOnceByTheScreenWidthInTenths) {
    struct Case {
        int width;
        int size;
        int scaled;
    } cases[] = {{414, 10, 10}, {1080, 10, 26}, {300, 15, 10}, {828, 13, 26}, {200, 30, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        engine::Screen::SetResolution(c.width, 900);
        GameObject* object = Make("HUD");
        auto* health = Make("Health")->AddComponent<engine::Text>();
        auto* ammo = Make("Ammo")->AddComponent<engine::Text>();
        health->fontSize = c.size;
        ammo->fontSize = c.size;
        auto* scaling = object->AddComponent<game::TextScalingScript>();
        scaling->m_HealthText = health;
        scaling->m_AmmoText = ammo;
        // A second scaling would be visible at width 1080, where 10 becomes 26 and would then
        // become 67. At width 414 the factor is 1, so that row cannot show it.
        scaling->m_DeathTimerText = ammo;  // wired twice, scaled once
        Step();
        EXPECT_EQ(health->fontSize, c.scaled);
        EXPECT_EQ(ammo->fontSize, c.scaled);
        Step(3);
        EXPECT_EQ(health->fontSize, c.scaled) << "once, before the first frame";
    }
    // The log carries the ratio before it is cut to tenths: 1080 / 414 = 2.6087.
    EXPECT_TRUE(log->Contains("2.6087 FIX", engine::LogLevel::Info));
}

TEST_F(WidgetBehaviourTest, ThePingPongScalerKeepsTheMirrorAndTheFlatDepth) {
    struct Case {
        const char* name;
        Vector3 start;
        bool flat;
        bool mirrorX, mirrorY;
    } cases[] = {
        {"plain", {1, 1, 1}, false, false, false},
        {"mirrored x", {-1, 1, 1}, false, true, false},
        {"mirrored y, flat", {1, -1, 1}, true, false, true},
    };
    // Sizes 1 to 2 over 1 s (the start size, MaxSize 2, ScaleTime 1): up for a second, then back.
    const std::pair<double, float> at[] = {{0.25, 1.25f}, {0.8, 1.8f}, {1.3, 1.7f}, {1.75, 1.25f}, {2.5, 1.5f}};
    // All at once: the wave runs on the game's time since its start.
    std::vector<GameObject*> objects;
    for (const Case& c : cases) {
        GameObject* object = Make(c.name);
        object->transform()->SetLocalScale(c.start);
        object->AddComponent<game::PingPongScaler>()->bIs2DObject = c.flat;
        objects.push_back(object);
    }
    // The times must ascend, because the clock only moves forward. The 1e-4 margin absorbs
    // rounding in the summed time; without it an extra 0.01 s frame could run and shift the size
    // by 0.01, ten times the tolerance below.
    for (auto [time, size] : at) {
        SCOPED_TRACE(time);
        while (engine::Time::time() < time - 1e-4) Step(1, 0.01f);
        ASSERT_NEAR(engine::Time::time(), time, 1e-4);
        for (size_t n = 0; n < std::size(cases); ++n) {
            const Case& c = cases[n];
            SCOPED_TRACE(c.name);
            const Vector3 s = objects[n]->transform()->localScale();
            // The sign of the starting scale survives: a start of -1 reads -1.25 at 0.25 s, not
            // 1.25.
            EXPECT_NEAR(s.x, c.mirrorX ? -size : size, 1e-3f);
            EXPECT_NEAR(s.y, c.mirrorY ? -size : size, 1e-3f);
            EXPECT_NEAR(s.z, c.flat ? 1.0f : size, 1e-3f);
        }
    }
}

TEST_F(WidgetBehaviourTest, TheSineScalerPulsesAroundItsMiddleScale) {
    // Middle scale 0.8 times ratio to the power sin(time x rate), worked out by hand.
    struct Case {
        float ratio, rate;
        float at[3];  // at 0.5, 1.0 and 1.5 s
    } cases[] = {
        {2.0f, 3.0f, {1.59722f, 0.88221f, 0.40628f}},
        {0.5f, 2.0f, {0.44646f, 0.42596f, 0.72545f}},
        {1.0f, 3.0f, {0.8f, 0.8f, 0.8f}},
    };
    std::vector<game::SineScaler*> scalers;
    for (const Case& c : cases) {
        GameObject* object = Make("Pulse");
        object->AddComponent<engine::RectTransform>();
        auto* scaler = object->AddComponent<game::SineScaler>();
        scaler->midScale = 0.8f;
        scaler->ratio = c.ratio;
        scaler->rate = c.rate;
        scalers.push_back(scaler);
    }
    for (int k = 0; k < 3; ++k) {
        // Frames of 0.05 s land on 0.5, 1.0 and 1.5 s, ten frames apart.
        const double time = 0.5 * (k + 1);
        SCOPED_TRACE(time);
        while (engine::Time::time() < time - 1e-4) Step(1, 0.05f);
        ASSERT_NEAR(engine::Time::time(), time, 1e-4);
        for (size_t n = 0; n < std::size(cases); ++n) {
            SCOPED_TRACE(cases[n].ratio);
            const Vector3 s = scalers[n]->transform()->localScale();
            EXPECT_NEAR(s.x, cases[n].at[k], 2e-4f);
            EXPECT_NEAR(s.y, cases[n].at[k], 2e-4f);
            EXPECT_EQ(s.z, 0.0f);
            EXPECT_NE(scalers[n]->tr.Alive(), nullptr);
        }
    }
}

// The cabin starts at height 0, which is also its upper end. With the other end at 3, above the
// start, it has to hover within 0.1 of the start and not climb to 3.
TEST_F(WidgetBehaviourTest, TheElevatorRisesToItsStartAndFallsToItsLowerEnd) {
    struct Case {
        const char* name;
        float lower;
        float minSeen, maxSeen;  // the band it travels, with one step of overshoot
    } cases[] = {{"lower end below", -2.0f, -2.1f, 0.1f}, {"lower end above the start", 3.0f, -0.1f, 0.1f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* end = Make("Bottom");
        end->transform()->SetPosition({0, c.lower, 0});
        GameObject* cabin = Make("Elevator");
        auto* elevator = cabin->AddComponent<game::MovingElevator>();
        elevator->pointB = end->transform();
        elevator->speed = 0.05f;  // 3 units per second
        Step(1, 0.02f);
        EXPECT_GT(cabin->transform()->position().y, 0.0f) << "first moving up";
        float low = 0.0f, high = 0.0f;
        // 300 frames of 0.02 s are 6 s, or about 18 units of travel at 3 units per second. That
        // covers the 4-unit round trip of the first case more than four times.
        for (int i = 0; i < 300; ++i) {
            Step(1, 0.02f);
            low = std::min(low, cabin->transform()->position().y);
            high = std::max(high, cabin->transform()->position().y);
        }
        // One frame moves the cabin 0.06 units, so the 0.1 margin allows a single step past an end
        // but not two.
        EXPECT_GE(low, c.minSeen);
        EXPECT_LE(high, c.maxSeen);
        if (c.lower < 0) {
            EXPECT_LT(low, c.lower + 0.1f) << "it reaches its lower end";
        }
        engine::Object::Destroy(cabin);
        engine::Object::Destroy(end);
        Step();
    }
}

// Both ends have x = 0, yet the deck is expected at x = -z, for example near x = -1 when z reaches
// 1. Only z decides where it turns.
TEST_F(WidgetBehaviourTest, ThePlatformTravelsDiagonallyAndTurnsByTheZOfItsEnds) {
    GameObject* a = Make("A");
    a->transform()->SetPosition({0, 0, -1});
    GameObject* b = Make("B");
    b->transform()->SetPosition({0, 0, 1});
    GameObject* deck = Make("Platform");
    auto* platform = deck->AddComponent<game::MovingPlatform>();
    platform->pointA = a->transform();
    platform->pointB = b->transform();
    platform->speed = 0.05f;
    // Both start at 0, so the limits near 1 and -1 below hold only if the deck reaches both ends
    // within the 200 frames.
    float low = 0.0f, high = 0.0f;
    for (int i = 0; i < 200; ++i) {
        Step(1, 0.02f);
        Vector3 p = deck->transform()->position();
        EXPECT_NEAR(p.x, -p.z, 1e-4f);
        low = std::min(low, p.z);
        high = std::max(high, p.z);
    }
    EXPECT_LT(high, 1.1f);
    EXPECT_GT(high, 0.99f);
    EXPECT_GT(low, -1.1f);
    EXPECT_LT(low, -0.99f);
}

TEST_F(WidgetBehaviourTest, MoversWithoutTheirEndsStayAndLogOnce) {
    GameObject* cabin = Make("Elevator");
    cabin->AddComponent<game::MovingElevator>();
    GameObject* deck = Make("Platform");
    deck->AddComponent<game::MovingPlatform>();
    Step(5);
    EXPECT_EQ(cabin->transform()->position(), Vector3::zero());
    EXPECT_EQ(deck->transform()->position(), Vector3::zero());
    // One error per mover over five frames; logging on every frame would give ten. The capture
    // spans the whole test, so an unrelated error would fail this too.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 2);
}

TEST_F(WidgetBehaviourTest, ASoundPlaysEachTimeItsObjectIsShown) {
    GameObject* object = Make("Chime");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Create("chime", 44100, 1, 44100);
    source->playOnAwake = false;  // only the component plays it
    // Hidden before PlayAudio is added, so that adding it does not count as a showing.
    object->SetActive(false);
    object->AddComponent<game::PlayAudio>();
    EXPECT_FALSE(source->isPlaying());
    // No frame is stepped in this test, so the sound has to start within SetActive itself.
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    // Without this stop, the last check could pass on the sound still playing from the first
    // showing.
    source->Stop();
    object->SetActive(false);
    object->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

}  // namespace
