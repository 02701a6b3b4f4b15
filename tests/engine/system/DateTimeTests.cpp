/*
 * Tests parsing, formatting, calendar fields and zone conversion of dates, and the same for time
 * spans, mostly through tables of input and expected result. Cases that depend on local time first
 * install a fixed zone through ZoneScope, so their results do not depend on the machine. The parse
 * tables fill the output with a marker value beforehand, which shows that refused text leaves it
 * alone.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/system/DateTime.h"
#include "engine/system/TimeSpan.h"

using namespace engine;

namespace {

// Runs a test in a fixed zone with daylight saving time (central European rules), whatever the
// machine's own zone is.
class ZoneScope {
public:
    // The C library keeps its own copy of the zone, so tzset has to follow the change of TZ here
    // and again when the destructor restores it.
    explicit ZoneScope(const char* zone) {
        if (const char* old = std::getenv("TZ")) previous = old;
        ::setenv("TZ", zone, 1);
        ::tzset();
    }
    ~ZoneScope() {
        if (previous)
            ::setenv("TZ", previous->c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    std::optional<std::string> previous;
};

// A POSIX zone rule, where the sign is reversed: CET-1 is one hour ahead of UTC. Summer time, two
// hours ahead, runs from the last Sunday of March to the last Sunday of October, ending at 3:00.
// Spelling the rule out avoids any need for an installed zone database.
constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

TEST(DateTimeTests, Iso8601Table) {
    ZoneScope zone(kCentralEurope);
    struct Case {
        const char* text;
        bool ok;
        const char* utc;    // ToIso8601 of the instant in UTC ("" when the text names no zone)
        const char* local;  // ToString of the local time
    };
    // The first row falls in winter, so 14:05:09Z is 15:05:09 local. The third is 14:05:09 at
    // +05:30, which is 08:35:09 in UTC and 10:35:09 in local summer time. The fifth crosses into
    // the next year when converted. Of the refused rows, 2023-02-29 has the right shape but is not
    // a real day.
    const Case cases[] = {
        {"2024-03-01T14:05:09Z", true, "2024-03-01T14:05:09.0000000Z", "03/01/2024 15:05:09"},
        {"2024-07-01T14:05:09+02:00", true, "2024-07-01T12:05:09.0000000Z", "07/01/2024 14:05:09"},
        {"2024-07-01T14:05:09.123456+0530", true, "2024-07-01T08:35:09.1234560Z", "07/01/2024 10:35:09"},
        {"2024-07-01T14:05:09-03", true, "2024-07-01T17:05:09.0000000Z", "07/01/2024 19:05:09"},
        {"2024-12-31T23:59:59.999999+00:00", true, "2024-12-31T23:59:59.9999990Z", "01/01/2025 00:59:59"},
        {" 2024-07-01 14:05 ", true, "", "07/01/2024 14:05:00"},
        {"2024-02-29", true, "", "02/29/2024 00:00:00"},
        {"", false, "", ""},
        {"2023-02-29T00:00:00Z", false, "", ""},
        {"2024-13-01T00:00:00Z", false, "", ""},
        {"2024-01-01T25:00:00Z", false, "", ""},
        {"2024-01-01T10:00:00+19:00", false, "", ""},
        {"2024-01-01T10:00:00Zjunk", false, "", ""},
        {"2024-1-01T10:00:00Z", false, "", ""},
        {"12/31/2024 10:00:00", false, "", ""},
        {"garbage", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // A recognisable value that no row produces, so a failed parse that wrote to its output
        // would be noticed.
        DateTime d = DateTime::FromUnixSeconds(42);
        ASSERT_EQ(DateTime::TryParseIso8601(c.text, d), c.ok);
        if (!c.ok) {
            EXPECT_EQ(d, DateTime::FromUnixSeconds(42));  // untouched
            continue;
        }
        // An empty expected UTC text marks a row without a zone, whose result has to be of the
        // local kind.
        if (*c.utc) {
            EXPECT_EQ(d.kind(), DateTime::Kind::Utc);
            EXPECT_EQ(d.ToIso8601(), c.utc);
        } else {
            EXPECT_EQ(d.kind(), DateTime::Kind::Local);
        }
        // Converting a value that is already local must change nothing: the row with 14:05 and no
        // zone stays at 14:05:00.
        EXPECT_EQ(d.ToLocalTime().ToString(), c.local);
    }
}

TEST(DateTimeTests, BadTextIsLoggedAndGivesTheFallback) {
    Log::SetEcho(false);
    LogCapture log;
    DateTime fallback(2020, 5, 6, 7, 8, 9);
    EXPECT_EQ(DateTime::Parse("05/06/20 7:08", fallback), fallback);
    EXPECT_EQ(DateTime::Parse("", fallback), fallback);
    // Hours end at 23 in this form and longer spans need a day part, so 25:00:00 is refused and
    // the seven-second fallback comes back.
    EXPECT_EQ(TimeSpan::Parse("25:00:00", TimeSpan(0, 0, 7)), TimeSpan(0, 0, 7));
    // One error for each of the three refused texts, the empty one included.
    EXPECT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("Not a date and time: \"05/06/20 7:08\""));
    EXPECT_TRUE(log.Contains("Not a time span: \"25:00:00\""));
}

TEST(DateTimeTests, GeneralFormRoundTripsAndReadsShortParts) {
    ZoneScope zone(kCentralEurope);
    DateTime d(2024, 1, 2, 3, 4, 5, 600);
    EXPECT_EQ(d.ToString(), "01/02/2024 03:04:05");
    DateTime back;
    ASSERT_TRUE(DateTime::TryParse(d.ToString(), back));
    EXPECT_EQ(back, DateTime(2024, 1, 2, 3, 4, 5));  // the general form drops the milliseconds
    ASSERT_TRUE(DateTime::TryParse("1/2/2024 3:04:05", back));
    EXPECT_EQ(back, DateTime(2024, 1, 2, 3, 4, 5));
    ASSERT_TRUE(DateTime::TryParse("2024-01-02T03:04:05", back));
    EXPECT_EQ(back, DateTime(2024, 1, 2, 3, 4, 5));
    ASSERT_TRUE(DateTime::TryParse("02/29/2024", back));
    EXPECT_EQ(back, DateTime(2024, 2, 29));
    EXPECT_FALSE(DateTime::TryParse("02/30/2024 00:00:00", back));
    // A 12-hour suffix is refused instead of being dropped, which would have turned 10 PM into 10
    // in the morning.
    EXPECT_FALSE(DateTime::TryParse("02/03/2024 10:00 PM", back));
}

TEST(DateTimeTests, WeekdayAndDayOfYearTable) {
    struct Case {
        int y, m, d;
        const char* weekday;
        int dayOfYear;
    };
    // Leap years are covered from both sides: 1 March 2024 is day 31 + 29 + 1 = 61, and 31
    // December is day 366 in 2024 but 365 in 2023. Years 1 and 9999 check the far ends of the
    // calendar.
    const Case cases[] = {
        {2024, 1, 1, "Monday", 1},     {2024, 3, 1, "Friday", 61},    {2024, 12, 31, "Tuesday", 366},
        {2023, 12, 31, "Sunday", 365}, {2000, 2, 29, "Tuesday", 60},  {1970, 1, 1, "Thursday", 1},
        {1, 1, 1, "Monday", 1},        {9999, 12, 31, "Friday", 365},
    };
    for (const Case& c : cases) {
        // Uses the last second of the day, so any rounding up would show as the next day.
        DateTime d(c.y, c.m, c.d, 23, 59, 59);
        SCOPED_TRACE(d.ToString());
        EXPECT_STREQ(DateTime::DayName(d.DayOfWeek()), c.weekday);
        EXPECT_EQ(d.DayOfYear(), c.dayOfYear);
        EXPECT_EQ(d.Year(), c.y);
        EXPECT_EQ(d.Month(), c.m);
        EXPECT_EQ(d.Day(), c.d);
    }
}

// MinValue is tick 0 and the zone is ahead of UTC, so converting it to UTC by plain subtraction
// would go below zero. The expected result is that it stays at 0.
TEST(DateTimeTests, ZonesUnixSecondsAndLimits) {
    ZoneScope zone(kCentralEurope);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToIso8601(), "1970-01-01T00:00:00.0000000Z");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ToLocalTime().ToIso8601(), "1970-01-01T01:00:00.0000000+01:00");
    EXPECT_EQ(DateTime(2024, 7, 1, 12, 0, 0).ToIso8601(), "2024-07-01T12:00:00.0000000+02:00");
    DateTime summer(2024, 7, 1, 12, 0, 0);
    // Noon in July is summer time, two hours ahead, so the instant is 10:00 UTC. The following
    // checks go back from the number to the local clock and on to the UTC hour.
    EXPECT_EQ(summer.ToUnixSeconds(), 1719828000);
    EXPECT_EQ(DateTime::FromUnixSeconds(1719828000).ToLocalTime(), summer);
    EXPECT_EQ(summer.ToUniversalTime().Hour(), 10);
    // A local clock compared with the instant it stands for, once both are in one zone.
    EXPECT_EQ(summer.ToUniversalTime() - DateTime::FromUnixSeconds(1719828000), TimeSpan());
    // The unset value stays the smallest one after a conversion instead of wrapping.
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().Ticks(), 0);
    EXPECT_EQ(DateTime::MinValue().ToString(), "01/01/0001 00:00:00");
    // Clock: now is after this test was written and agrees with UTC now.
    DateTime now = DateTime::Now(), utc = DateTime::UtcNow();
    EXPECT_GT(utc.Year(), 2025);
    // The two clocks are read one after the other, so a few seconds of difference are allowed. An
    // error in the zone conversion would be far larger.
    EXPECT_LT(std::abs((now.ToUniversalTime() - utc).TotalSeconds()), 5.0);
}

TEST(TimeSpanTests, ParseTable) {
    struct Case {
        const char* text;
        bool ok;
        std::int64_t ticks;
    };
    constexpr std::int64_t s = TimeSpan::kTicksPerSecond;
    // Two parts are hours and minutes, so "00:30" is 1800 seconds, while a lone number is days. In
    // "1.02:03:04" the day adds 86400 seconds and the rest 7200 + 180 + 4 = 7384. The text with
    // seven nines is one tick short of a full day. Four parts joined by colons are refused,
    // because days are set off by a dot.
    const Case cases[] = {
        {"10:00:00", true, 36000 * s},
        {"2:0:0", true, 7200 * s},
        {"00:30", true, 1800 * s},
        {"1.02:03:04", true, (86400 + 7384) * s},
        {"-00:00:05.5", true, -55 * s / 10},
        {"3", true, 3 * 86400 * s},
        {" 23:59:59.9999999 ", true, 86400 * s - 1},
        {"24:00:00", false, 0},
        {"10:60:00", false, 0},
        {"10:00:61", false, 0},
        {"1:2:3:4", false, 0},
        {"10:", false, 0},
        {"ab:cd", false, 0},
        {"", false, 0},
        {"Standby", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The 99 ticks must still be there after a refused text.
        TimeSpan t(99);
        ASSERT_EQ(TimeSpan::TryParse(c.text, t), c.ok);
        EXPECT_EQ(t.Ticks(), c.ok ? c.ticks : 99);
    }
}

TEST(TimeSpanTests, TextAndComponents) {
    struct Case {
        TimeSpan span;
        const char* text;
    };
    // Three arguments are hours, minutes and seconds, and a fourth in front is days. The day part
    // is printed only when there is one, and a fraction only when it is not zero, then with seven
    // digits.
    const Case cases[] = {
        {TimeSpan(1, 30, 0), "01:30:00"},
        {TimeSpan(1, 2, 0, 0), "1.02:00:00"},
        {-TimeSpan::FromSeconds(5.5), "-00:00:05.5000000"},
        {TimeSpan(), "00:00:00"},
        {TimeSpan::FromMilliseconds(90'000'000), "1.01:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.span.ToString(), c.text);
        TimeSpan back;
        ASSERT_TRUE(TimeSpan::TryParse(c.text, back));
        EXPECT_EQ(back, c.span);
    }
    TimeSpan t = TimeSpan::FromMilliseconds(90'000'000);  // 25 hours
    // Days and Hours are parts of the span, 24 + 1, while TotalHours is the whole span in one
    // unit.
    EXPECT_EQ(t.Days(), 1);
    EXPECT_EQ(t.Hours(), 1);
    EXPECT_EQ(t.Minutes(), 0);
    EXPECT_DOUBLE_EQ(t.TotalHours(), 25.0);
    TimeSpan negative = TimeSpan(0, 0, 0) - TimeSpan(1, 2, 3);
    // Each part of a negative span carries the sign, so -01:02:03 gives -1, -2 and -3.
    EXPECT_EQ(negative.Hours(), -1);
    EXPECT_EQ(negative.Minutes(), -2);
    EXPECT_EQ(negative.Seconds(), -3);
    // The inner difference is an hour and a half, and two hours minus that leaves 30 minutes.
    EXPECT_EQ((TimeSpan(2, 0, 0) - (TimeSpan(11, 30, 0) - TimeSpan(10, 0, 0))).ToString(), "00:30:00");
}

}  // namespace
