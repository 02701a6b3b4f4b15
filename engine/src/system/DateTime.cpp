/*
 * Represents a moment as 100 ns ticks since 0001-01-01 plus a kind that tells UTC from local time,
 * and converts it to and from calendar fields, Unix seconds and text. Calendar arithmetic goes
 * through std::chrono days shifted by kEpochDays, while zone offsets come from localtime_r and
 * mktime. Conversions between the kinds are clamped to the range 0 to kMaxTicks. The parsers walk
 * the text with TextScan and write their output only after every field has passed its checks.
 */
#include "engine/system/DateTime.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "system/TextScan.h"

namespace engine {

namespace {

constexpr std::int64_t kTicksPerDay = TimeSpan::kTicksPerDay;
constexpr std::int64_t kTicksPerSecond = TimeSpan::kTicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kEpochDays = 719162;
constexpr std::int64_t kEpochTicks = kEpochDays * kTicksPerDay;
constexpr std::int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  // 9999-12-31 23:59:59.9999999

std::int64_t Clamp(std::int64_t ticks) { return ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks; }

// Rounds toward minus infinity, where plain division rounds toward zero. With a = -1 and b = 10
// the quotient is 0, the remainder is not zero and the signs differ, so the result is -1. Times
// before 1970 depend on this.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Ticks must not be negative, since the plain division would round a negative value up to the
// wrong day. Tick 0 gives day -719162, which is 0001-01-01.
std::chrono::year_month_day Civil(std::int64_t ticks) {
    auto days = std::chrono::sys_days(std::chrono::days(ticks / kTicksPerDay - kEpochDays));
    return std::chrono::year_month_day(days);
}

// The month must already lie in 1 to 12, so callers clamp or check it first. February gives 29 in
// 2024 and 28 in 2023.
int DaysInMonth(int year, int month) {
    using namespace std::chrono;
    return static_cast<int>(static_cast<unsigned>(
        year_month_day_last(std::chrono::year(year), month_day_last(std::chrono::month(month))).day()));
}

// Midnight at the start of a valid date. For 1970-01-01 the chrono count is 0, so the result is
// kEpochTicks.
std::int64_t TicksOf(int year, int month, int day) {
    using namespace std::chrono;
    auto d = sys_days(std::chrono::year(year) / month / day);
    return (d.time_since_epoch().count() + kEpochDays) * kTicksPerDay;
}

// The device's offset from UTC at a UTC instant, in seconds.
long OffsetAt(std::int64_t unixSeconds) {
    std::time_t t = static_cast<std::time_t>(unixSeconds);
    std::tm local{};
    // A failed conversion counts as an offset of zero, so the time is then treated as UTC.
    if (!localtime_r(&t, &local)) return 0;
    return local.tm_gmtoff;
}

std::int64_t UtcToLocal(std::int64_t ticks) {
    std::int64_t unix = FloorDiv(ticks - kEpochTicks, kTicksPerSecond);
    // The offset is added to the full tick count, so the part below a second survives.
    return Clamp(ticks + OffsetAt(unix) * kTicksPerSecond);
}

std::int64_t LocalToUtc(std::int64_t ticks) {
    // Let the zone rules pick the offset of that wall-clock time (DST gaps move forward).
    std::int64_t wallSeconds = FloorDiv(ticks - kEpochTicks, kTicksPerSecond);
    // mktime works in whole seconds, so the remainder is set aside here and added back at the end.
    std::int64_t fraction = ticks - kEpochTicks - wallSeconds * kTicksPerSecond;
    // Floor division keeps secOfDay in 0 to 86399 before 1970 as well: -1 second gives day -1 and
    // second 86399.
    std::int64_t days = FloorDiv(wallSeconds, 86400);
    std::int64_t secOfDay = wallSeconds - days * 86400;
    auto ymd = std::chrono::year_month_day(std::chrono::sys_days(std::chrono::days(days)));
    std::tm tm{};
    // tm counts years from 1900 and months from 0, so March 2024 is stored as 124 and 2.
    tm.tm_year = static_cast<int>(ymd.year()) - 1900;
    tm.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    tm.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    tm.tm_hour = static_cast<int>(secOfDay / 3600);
    tm.tm_min = static_cast<int>(secOfDay / 60 % 60);
    tm.tm_sec = static_cast<int>(secOfDay % 60);
    // A negative value lets mktime decide whether daylight saving applies; 0 would read summer
    // times as standard time.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    // mktime returns -1 on failure, and also for the real instant one second before 1970 UTC. Both
    // cases use the offset found by reading the wall time as if it were UTC.
    if (t == static_cast<std::time_t>(-1)) return Clamp(ticks - OffsetAt(wallSeconds) * kTicksPerSecond);
    return Clamp(static_cast<std::int64_t>(t) * kTicksPerSecond + kEpochTicks + fraction);
}

// Cuts the text to 64 characters, so a long bad input cannot flood the log.
std::string Quoted(std::string_view text) {
    return "\"" + std::string(text.substr(0, 64)) + (text.size() > 64 ? "...\"" : "\"");
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, Kind kind)
    : zone(kind) {
    // Year and month are clamped first because the last valid day depends on both: 2023, 13, 40
    // becomes 2023-12-31.
    year = year < 1 ? 1 : year > 9999 ? 9999 : year;
    month = month < 1 ? 1 : month > 12 ? 12 : month;
    int last = DaysInMonth(year, month);
    day = day < 1 ? 1 : day > last ? last : day;
    // The time fields are not clamped one by one; only the sum is held to the supported range.
    tickCount = Clamp(TicksOf(year, month, day) + TimeSpan(0, hour, minute, second, millisecond).Ticks());
}

DateTime DateTime::UtcNow() {
    auto since = std::chrono::system_clock::now().time_since_epoch();
    // The ratio makes one count equal one 100 ns tick, so the result adds directly to kEpochTicks.
    auto ticks =
        std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>>(since);
    return DateTime(Clamp(ticks.count() + kEpochTicks), Kind::Utc);
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    return DateTime(Clamp(seconds * kTicksPerSecond + kEpochTicks), Kind::Utc);
}

std::int64_t DateTime::ToUnixSeconds() const {
    // Rounds down, so half a second before 1970 gives -1 and not 0.
    return FloorDiv(ToUniversalTime().tickCount - kEpochTicks, kTicksPerSecond);
}

DateTime DateTime::ToLocalTime() const {
    return zone == Kind::Local ? *this : DateTime(UtcToLocal(tickCount), Kind::Local);
}

DateTime DateTime::ToUniversalTime() const {
    // Any kind other than Utc is read as local wall-clock time.
    return zone == Kind::Utc ? *this : DateTime(LocalToUtc(tickCount), Kind::Utc);
}

int DateTime::Year() const { return static_cast<int>(Civil(tickCount).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(Civil(tickCount).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(Civil(tickCount).day())); }

engine::DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<engine::DayOfWeek>((tickCount / kTicksPerDay + 1) % 7);
}

// Counts whole days since 1 January of the same year and adds one, so 1 January is day 1.
int DateTime::DayOfYear() const {
    return static_cast<int>((tickCount - TicksOf(Year(), 1, 1)) / kTicksPerDay) + 1;
}

const char* DateTime::DayName(engine::DayOfWeek day) {
    static const char* names[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                  "Thursday", "Friday", "Saturday"};
    int i = static_cast<int>(day);
    // A number outside 0 to 6 cast to the enum gives an empty name instead of reading past the
    // table.
    return i >= 0 && i < 7 ? names[i] : "";
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", Month(), Day(), Year(), Hour(), Minute(),
                  Second());
    return buf;
}

std::string DateTime::ToIso8601() const {
    char buf[48];
    int fraction = static_cast<int>(tickCount % kTicksPerSecond);
    int n = std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d.%07d", Year(), Month(), Day(),
                          Hour(), Minute(), Second(), fraction);
    std::string out(buf, n);
    if (zone == Kind::Utc) return out + "Z";
    // The offset is recovered by converting to UTC and subtracting: 14:00 local against 12:00 UTC
    // gives 7200 seconds, written "+02:00".
    long offset = (tickCount - LocalToUtc(tickCount)) / kTicksPerSecond;
    // The sign is written separately, so hours and minutes come from the absolute value: -12600
    // gives "-03:30".
    long a = offset < 0 ? -offset : offset;
    std::snprintf(buf, sizeof buf, "%c%02ld:%02ld", offset < 0 ? '-' : '+', a / 3600, a / 60 % 60);
    return out + buf;
}

// The time, its seconds, the fraction and the zone are optional. Text with a zone yields a Utc
// value, and text without one yields a Local value with the fields as written.
bool DateTime::TryParseIso8601(std::string_view text, DateTime& out) {
    TextScan s(text);
    s.SkipBlanks();
    int year, month, day, hour = 0, minute = 0, second = 0;
    std::int64_t fraction = 0;
    if (!s.Digits(4, 4, year) || !s.Take('-') || !s.Digits(2, 2, month) || !s.Take('-') ||
        !s.Digits(2, 2, day))
        return false;
    bool hasZone = false;
    long offsetSeconds = 0;
    if (s.Take('T') || s.Take('t') || (s.Peek() == ' ' && s.Take(' '))) {
        if (!s.Digits(2, 2, hour) || !s.Take(':') || !s.Digits(2, 2, minute)) return false;
        if (s.Take(':')) {
            if (!s.Digits(2, 2, second)) return false;
            if (s.Take('.') || s.Take(',')) {
                if (!s.Fraction(fraction)) return false;
            }
        }
        if (s.Take('Z') || s.Take('z')) {
            hasZone = true;
        } else if (s.Peek() == '+' || s.Peek() == '-') {
            int sign = 1;
            if (s.Take('-'))
                sign = -1;
            else
                s.Take('+');
            int oh, om = 0;
            if (!s.Digits(2, 2, oh)) return false;
            if (s.Take(':')) {
                if (!s.Digits(2, 2, om)) return false;
            } else if (std::isdigit(static_cast<unsigned char>(s.Peek()))) {
                // The colon in an offset is optional, so "+02:30", "+0230" and "+02" all parse.
                if (!s.Digits(2, 2, om)) return false;
            }
            if (oh > 18 || om > 59) return false;
            hasZone = true;
            offsetSeconds = sign * (oh * 3600L + om * 60L);
        }
    }
    s.SkipBlanks();
    if (!s.AtEnd()) return false;
    // Digits checks only how many digits there are, so ranges are checked here. The month test
    // must precede DaysInMonth, which relies on a valid month. A second of 60 is refused.
    if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
        minute > 59 || second > 59)
        return false;
    std::int64_t ticks = TicksOf(year, month, day) + TimeSpan(hour, minute, second).Ticks() + fraction;
    // The offset is subtracted to reach UTC: 12:00+02:00 becomes 10:00. That step can leave the
    // supported range at either end, hence the clamp; without a zone the checked fields already
    // lie inside it.
    if (hasZone)
        out = DateTime(Clamp(ticks - offsetSeconds * kTicksPerSecond), Kind::Utc);
    else
        out = DateTime(ticks, Kind::Local);
    return true;
}

bool DateTime::TryParse(std::string_view text, DateTime& out) {
    TextScan s(text);
    s.SkipBlanks();
    int month, day, year, hour = 0, minute = 0, second = 0;
    // Text that does not start as month/day/year is parsed again from the beginning as ISO 8601.
    // Once the slashed date has matched, a bad time fails at once without that second attempt.
    if (s.Digits(1, 2, month) && s.Take('/') && s.Digits(1, 2, day) && s.Take('/') && s.Digits(4, 4, year)) {
        s.SkipBlanks();
        if (!s.AtEnd()) {
            if (!s.Digits(1, 2, hour) || !s.Take(':') || !s.Digits(2, 2, minute)) return false;
            if (s.Take(':') && !s.Digits(2, 2, second)) return false;
            s.SkipBlanks();
            if (!s.AtEnd()) return false;
        }
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) || hour > 23 ||
            minute > 59 || second > 59)
            return false;
        out = DateTime(TicksOf(year, month, day) + TimeSpan(hour, minute, second).Ticks(), Kind::Local);
        return true;
    }
    return TryParseIso8601(text, out);
}

// Never fails outright: bad text is logged and the fallback returned. Callers that must tell the
// two apart need TryParse.
DateTime DateTime::Parse(std::string_view text, DateTime fallback) {
    DateTime out;
    if (TryParse(text, out)) return out;
    Log::Error("Not a date and time: " + Quoted(text));
    return fallback;
}

DateTime DateTime::Parse(std::string_view text) { return Parse(text, MinValue()); }

}  // namespace engine
