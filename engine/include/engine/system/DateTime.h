#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/system/TimeSpan.h"

namespace engine {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day, counted in 100 ns ticks from 0001-01-01 00:00:00, in the
/// device's local zone or in UTC. Comparisons and differences look at the ticks only, so convert
/// both sides to one zone first. Local conversions use the device's zone rules (TZ).
class DateTime {
public:
    enum class Kind { Local, Utc };

    constexpr DateTime() = default;
    /// Out-of-range parts are clamped into the calendar (a day 31 of April becomes the 30th).
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0,
             Kind kind = Kind::Local);

    static DateTime Now();
    static DateTime UtcNow();
    /// 0001-01-01 00:00:00, the value before anything was known.
    static constexpr DateTime MinValue() { return DateTime(); }
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromTicks(std::int64_t ticks, Kind kind) { return DateTime(ticks, kind); }

    /// Seconds since 1970-01-01 UTC (converted from local first).
    std::int64_t ToUnixSeconds() const;
    DateTime ToLocalTime() const;
    DateTime ToUniversalTime() const;

    std::int64_t Ticks() const { return tickCount; }
    Kind kind() const { return zone; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDay().Hours()); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    engine::DayOfWeek DayOfWeek() const;
    /// 1 for January 1st, up to 366.
    int DayOfYear() const;
    /// Midnight of the same day.
    DateTime Date() const { return DateTime(tickCount - tickCount % TimeSpan::kTicksPerDay, zone); }
    TimeSpan TimeOfDay() const { return TimeSpan(tickCount % TimeSpan::kTicksPerDay); }
    /// "Sunday" to "Saturday", in English whatever the device's language.
    static const char* DayName(engine::DayOfWeek day);

    /// The general text form, fixed whatever the device's locale: "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// ISO 8601 with seven fraction digits and the zone: "2024-03-01T14:05:09.1230000Z" for UTC,
    /// "...+01:00" with the device's offset for local times.
    std::string ToIso8601() const;

    /// ISO 8601: "yyyy-MM-dd", "yyyy-MM-ddTHH:mm[:ss[.f...]]" with 'T' or a blank, then "Z",
    /// "+hh:mm", "+hhmm", "+hh" or nothing. With a zone the result is that instant in UTC; without
    /// one it is taken as local time. False (and `out` untouched) for anything else.
    static bool TryParseIso8601(std::string_view text, DateTime& out);
    /// The general form "MM/dd/yyyy HH:mm:ss" (also "M/d/yyyy H:mm:ss" and the date alone) as local
    /// time, or ISO 8601.
    static bool TryParse(std::string_view text, DateTime& out);
    /// TryParse, or a logged error and `fallback` (MinValue when not given).
    static DateTime Parse(std::string_view text, DateTime fallback);
    static DateTime Parse(std::string_view text);

    DateTime operator+(TimeSpan span) const { return DateTime(tickCount + span.Ticks(), zone); }
    DateTime operator-(TimeSpan span) const { return DateTime(tickCount - span.Ticks(), zone); }
    TimeSpan operator-(const DateTime& o) const { return TimeSpan(tickCount - o.tickCount); }
    DateTime& operator+=(TimeSpan span) {
        tickCount += span.Ticks();
        return *this;
    }
    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    bool operator==(const DateTime& o) const { return tickCount == o.tickCount; }
    std::strong_ordering operator<=>(const DateTime& o) const { return tickCount <=> o.tickCount; }

private:
    constexpr DateTime(std::int64_t ticks, Kind kind) : tickCount(ticks), zone(kind) {}
    std::int64_t tickCount = 0;
    Kind zone = Kind::Local;
};

}  // namespace engine
