#pragma once
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// A length of time in ticks of 100 ns. Components (Days, Hours...) are truncated towards zero
/// and carry the sign; totals are fractional.
class TimeSpan {
public:
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;
    static constexpr std::int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(std::int64_t ticks) : tickCount(ticks) {}
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : tickCount(hours * kTicksPerHour + minutes * kTicksPerMinute + seconds * kTicksPerSecond) {}
    constexpr TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0)
        : tickCount(days * kTicksPerDay + hours * kTicksPerHour + minutes * kTicksPerMinute +
                    seconds * kTicksPerSecond + milliseconds * kTicksPerMillisecond) {}

    /// Rounded to the nearest millisecond, as spans made from a count of units are.
    static TimeSpan FromDays(double days) { return FromMilliseconds(days * 86'400'000.0); }
    static TimeSpan FromHours(double hours) { return FromMilliseconds(hours * 3'600'000.0); }
    static TimeSpan FromMinutes(double minutes) { return FromMilliseconds(minutes * 60'000.0); }
    static TimeSpan FromSeconds(double seconds) { return FromMilliseconds(seconds * 1000.0); }
    static TimeSpan FromMilliseconds(double milliseconds);

    constexpr std::int64_t Ticks() const { return tickCount; }
    constexpr int Days() const { return static_cast<int>(tickCount / kTicksPerDay); }
    constexpr int Hours() const { return static_cast<int>(tickCount / kTicksPerHour % 24); }
    constexpr int Minutes() const { return static_cast<int>(tickCount / kTicksPerMinute % 60); }
    constexpr int Seconds() const { return static_cast<int>(tickCount / kTicksPerSecond % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(tickCount / kTicksPerMillisecond % 1000); }
    double TotalDays() const { return static_cast<double>(tickCount) / kTicksPerDay; }
    double TotalHours() const { return static_cast<double>(tickCount) / kTicksPerHour; }
    double TotalMinutes() const { return static_cast<double>(tickCount) / kTicksPerMinute; }
    double TotalSeconds() const { return static_cast<double>(tickCount) / kTicksPerSecond; }
    double TotalMilliseconds() const { return static_cast<double>(tickCount) / kTicksPerMillisecond; }

    /// "[-][d.]hh:mm:ss[.fffffff]": "01:30:00", "1.02:00:00", "-00:00:05.5000000".
    std::string ToString() const;

    /// Reads "[-][d.]h:mm[:ss[.f...]]" or a bare count of days ("3"); hours 0-23, minutes and
    /// seconds 0-59, blanks around the text allowed. False (and `out` untouched) otherwise.
    static bool TryParse(std::string_view text, TimeSpan& out);
    /// TryParse, or a logged error and `fallback` (zero when not given).
    static TimeSpan Parse(std::string_view text, TimeSpan fallback);
    static TimeSpan Parse(std::string_view text);

    constexpr TimeSpan operator-() const { return TimeSpan(-tickCount); }
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(tickCount + o.tickCount); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(tickCount - o.tickCount); }
    TimeSpan& operator+=(TimeSpan o) {
        tickCount += o.tickCount;
        return *this;
    }
    TimeSpan& operator-=(TimeSpan o) {
        tickCount -= o.tickCount;
        return *this;
    }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    std::int64_t tickCount = 0;
};

}  // namespace engine
