/*
 * Builds time spans from milliseconds and converts them to and from text of the form
 * [-][days.]hh:mm:ss[.fraction], using TextScan to parse.
 */
#include "engine/system/TimeSpan.h"

#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "system/TextScan.h"

namespace engine {

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
    // NaN and infinity become a zero span, since llround has no defined result for them.
    if (!std::isfinite(milliseconds)) return TimeSpan();
    // Rounds to whole milliseconds before scaling, so 1.6 becomes 2 ms.
    return TimeSpan(static_cast<std::int64_t>(std::llround(milliseconds)) * kTicksPerMillisecond);
}

std::string TimeSpan::ToString() const {
    std::int64_t t = tickCount;
    std::string out;
    if (t < 0) {
        out += '-';
        // The sign is already written; the remainders below would otherwise be negative and each
        // print its own minus.
        t = -t;
    }
    char buf[48];
    std::int64_t days = t / kTicksPerDay;
    // Days appear only when not zero: 26 hours print as "1.02:00:00".
    if (days) {
        std::snprintf(buf, sizeof buf, "%lld.", static_cast<long long>(days));
        out += buf;
    }
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", static_cast<int>(t / kTicksPerHour % 24),
                  static_cast<int>(t / kTicksPerMinute % 60), static_cast<int>(t / kTicksPerSecond % 60));
    out += buf;
    // Seven digits with leading zeros keep the exact tick count: half a second is 5,000,000 ticks,
    // printed as ".5000000".
    if (std::int64_t fraction = t % kTicksPerSecond) {
        std::snprintf(buf, sizeof buf, ".%07lld", static_cast<long long>(fraction));
        out += buf;
    }
    return out;
}

bool TimeSpan::TryParse(std::string_view text, TimeSpan& out) {
    TextScan s(text);
    s.SkipBlanks();
    bool negative = s.Take('-');
    int first = 0;
    // What this number means depends on the next character: a dot makes it days, a colon makes it
    // hours, and the end of the text makes it days, so "7" is seven days.
    if (!s.Digits(1, 8, first)) return false;
    int days = 0, hours = 0, minutes = 0, seconds = 0;
    std::int64_t fraction = 0;
    if (s.Take('.')) {
        days = first;
        if (!s.Digits(1, 2, hours) || !s.Take(':')) return false;
    } else if (s.Take(':')) {
        hours = first;
    } else {
        s.SkipBlanks();
        if (!s.AtEnd()) return false;
        out = TimeSpan(static_cast<std::int64_t>(first) * kTicksPerDay * (negative ? -1 : 1));
        return true;
    }
    if (!s.Digits(1, 2, minutes)) return false;
    if (s.Take(':')) {
        if (!s.Digits(1, 2, seconds)) return false;
        if (s.Take('.') && !s.Fraction(fraction)) return false;
    }
    s.SkipBlanks();
    // Hours stop at 23 even without a day part, so "24:00" is refused and one day is written
    // "1.00:00".
    if (!s.AtEnd() || hours > 23 || minutes > 59 || seconds > 59) return false;
    std::int64_t ticks = days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                         seconds * kTicksPerSecond + fraction;
    // The sign covers the whole span: "-1.12:00" is minus 36 hours, not minus one day plus 12
    // hours.
    out = TimeSpan(negative ? -ticks : ticks);
    return true;
}

TimeSpan TimeSpan::Parse(std::string_view text, TimeSpan fallback) {
    TimeSpan out;
    if (TryParse(text, out)) return out;
    Log::Error("Not a time span: \"" + std::string(text.substr(0, 64)) + "\"");
    return fallback;
}

TimeSpan TimeSpan::Parse(std::string_view text) { return Parse(text, TimeSpan()); }

}  // namespace engine
