/*
 * Checks the withdraw cooldown against a loopback time service whose answer the test sets, so
 * hours and days pass without waiting. A claimed withdrawal stores its start in the prefs; a later
 * run of the CheckTime routine asks the service again and decides whether the button is free. The
 * reply comes from another thread, so tests step frames until the routine is done. Changing the
 * answer has to come before the check that should see it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>

#include "engine/prefs/Prefs.h"
#include "game/online/OnlineTypes.h"
#include "game/online/TimeCashOutMnager.h"
#include "game/online/TimeManger.h"
#include "support/EngineFixture.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;
using game::TimeCashOutMnager;
using game::TimeManger;

namespace {

/// A time service answering with a time the test sets, a time manager and a withdraw button.
class CashOutCooldownTest : public testing_support::EngineFixture {
protected:
    CashOutCooldownTest() {
        game::RegisterOnlineTypes(engine::TypeRegistry::Instance());
        TimeManger::sharedInstance = {};
        // Runs on the server's thread, so it reads the answer under the same lock that
        // SetServerTime takes. An empty answer plays a service that is down.
        service.server.Get("/api/ip", [this](const httplib::Request&, httplib::Response& res) {
            std::lock_guard guard(lock);
            if (answer.empty()) {
                res.status = 503;
                return;
            }
            res.set_content("{\"datetime\": \"" + answer + "\"}", "application/json");
        });
        service.Start();
    }

    void SetServerTime(std::string iso) {
        std::lock_guard guard(lock);
        answer = std::move(iso);
    }

    TimeCashOutMnager* MakeCooldown(int hours) {
        auto* timeObject = Make("Time");
        auto* time = timeObject->AddComponent<TimeManger>();
        time->worldTimeUrl = service.Url("/api/ip");
        auto* object = Make("Withdraw");
        label = Make("Label")->AddComponent<engine::Text>();
        button = Make("Button")->AddComponent<engine::Button>();
        auto* c = object->AddComponent<TimeCashOutMnager>();
        c->timeLabel = engine::Ref<engine::Text>(label);
        c->timerButton = engine::Ref<engine::Button>(button);
        c->hours = hours;
        c->DataName = "CashOutStart";
        c->DataName_2 = "CashOutDay";
        return c;
    }

    // Real time bounds the wait while each pass advances the game by one 0.02 s frame. The short
    // sleep gives the server's thread room to reply, and a timeout returns false so the caller's
    // assertion fails instead of hanging.
    bool StepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + 5s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > end) return false;
            Step(1, 0.02f);
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }
    // Also true when no check was ever started, so a caller that needs its outcome must start one
    // first or test a further condition.
    bool CheckDone(TimeCashOutMnager* c) { return c->RunningRoutines("CheckTime") == 0; }

    // The server's thread reads `lock` and `answer`: they are declared first, so they outlive it.
    std::mutex lock;
    std::string answer;
    testing_support::LoopbackServer service;
    engine::Text* label = nullptr;
    engine::Button* button = nullptr;
};

TEST_F(CashOutCooldownTest, FirstRunLeavesTheButtonFree) {
    SetServerTime("2026-06-10T10:00:00Z");
    auto* c = MakeCooldown(2);
    Step();
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(label->text, "*You can withdraw 200 sats in a day.");
    EXPECT_EQ(c->RunningRoutines("CheckTime"), 0);
}

TEST_F(CashOutCooldownTest, CooldownCountsOnTheServiceClockAndEndsOnALaterDay) {
    struct Case {
        const char* name;
        const char* started;
        const char* checked;
        bool free;
        float left;  // fill of the bar when still locked
    };
    // The cooldown is 2 hours. After 90 of 120 minutes 30 are left, so the bar holds 30 / 120 =
    // 0.25. The last two rows also span just 90 minutes, yet the button is free because the
    // calendar day has changed.
    const Case cases[] = {
        {"same day, an hour and a half in", "2026-06-10T10:00:00Z", "2026-06-10T11:30:00Z", false, 0.25f},
        {"same day, past the cooldown", "2026-06-10T10:00:00Z", "2026-06-10T12:30:00Z", true, 0.0f},
        {"the next day", "2026-06-10T23:00:00Z", "2026-06-11T00:30:00Z", true, 0.0f},
        {"across the year's turn", "2026-12-31T23:00:00Z", "2027-01-01T00:30:00Z", true, 0.0f},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.name);
        // Pins the zone, so that a conversion to local time cannot push 23:00 over midnight and
        // change the day.
        setenv("TZ", "UTC", 1);
        // A start stored by the previous row would otherwise be taken for this row's.
        engine::Prefs::DeleteAll();
        SetServerTime(k.started);
        auto* c = MakeCooldown(2);
        Step();
        c->rewardClicked();  // the day's cap was withdrawn
        // The timer flag is needed as well, because the routine count alone is zero before the
        // claim's check gets going.
        ASSERT_TRUE(StepUntil([&] { return CheckDone(c) && c->_timerIsReady; }));
        EXPECT_FALSE(button->interactable);

        // Later: a new start of the screen checks again.
        SetServerTime(k.checked);
        c->StartRoutine("CheckTime", c->CheckTime());
        ASSERT_TRUE(StepUntil([&] { return CheckDone(c); }));
        EXPECT_EQ(button->interactable, k.free);
        if (!k.free) {
            EXPECT_NEAR(c->_value, k.left, 0.01f);
            Step();
            // Half an hour was left and a frame has passed since, so the text has just dropped
            // below 00:30:00. The search at position 0 compares the beginning of the label.
            EXPECT_EQ(label->text.rfind("Come back in 00:29:59", 0), 0u) << label->text;
        }
        // The time manager is shared through a static, so it goes together with the cooldown, and
        // the frame after lets both vanish before the next row builds its own.
        for (auto* o : {c->gameObject(), TimeManger::sharedInstance->gameObject()}) engine::Object::Destroy(o);
        Step();
    }
}

TEST_F(CashOutCooldownTest, WithoutTheServiceTheButtonStaysLockedAndNothingBreaks) {
    SetServerTime("");
    auto* c = MakeCooldown(0);  // a zero-length cooldown must not divide by zero either
    Step();
    // A start and a day on record take the check past the first-run case, so it meets the failing
    // service with a cooldown to judge.
    engine::Prefs::SetString("CashOutStart", "10:00:00");
    engine::Prefs::SetInt("CashOutDay", 20260610);
    c->StartRoutine("CheckTime", c->CheckTime());
    ASSERT_TRUE(StepUntil([&] { return CheckDone(c); }));
    EXPECT_FALSE(button->interactable);
    EXPECT_FALSE(std::isnan(c->_value));
}

TEST_F(CashOutCooldownTest, RemainingTimeShowsDaysWhenThereAreAny) {
    auto* c = MakeCooldown(2);
    // The argument is in milliseconds. 90,000,000 is 25 hours, shown as days, hours and minutes:
    // 1, 1 and 0. Below a day the fields are hours, minutes and seconds, and a negative rest is
    // shown as zero.
    EXPECT_EQ(c->GetRemainingTime(90'000'000.0), "01:01:00");
    EXPECT_EQ(c->GetRemainingTime(1'800'000.0), "00:30:00");
    EXPECT_EQ(c->GetRemainingTime(-5.0), "00:00:00");
    // The field keeps the text of the latest call, here the one for -5.
    EXPECT_EQ(c->Timeformat, "00:00:00");
    EXPECT_EQ(TimeManger::DateNumber("01/01/2027"), 20270101);
    // Year first, then month and day, makes dates compare as numbers: 20270101 is above 20261231,
    // whereas in written order 01012027 would fall below 12312026.
    EXPECT_GT(TimeManger::DateNumber("01/01/2027"), TimeManger::DateNumber("12/31/2026"));
    EXPECT_EQ(TimeManger::DateNumber("not a date"), 0);
}

}  // namespace
