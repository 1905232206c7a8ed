#pragma once
// Local (wall-clock) date-times and time spans, microsecond resolution. The text form is
// "YYYY-MM-DDTHH:MM:SS" (fractions of a second are dropped when formatting); Parse accepts exactly
// that form with a valid calendar date and returns nullopt otherwise.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class TimeSpan {
public:
    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromMicros(int64_t us) { return TimeSpan(us); }
    static TimeSpan FromSeconds(double s);
    constexpr int64_t Micros() const { return micros; }
    double TotalSeconds() const { return micros / 1e6; }
    double TotalMinutes() const { return micros / 6e7; }
    double TotalHours() const { return micros / 3.6e9; }
    // Components of the span (negative spans give negative components).
    int Days() const;
    int Hours() const;
    int Minutes() const;
    int Seconds() const;
    constexpr TimeSpan operator+(TimeSpan o) const { return TimeSpan(micros + o.micros); }
    constexpr TimeSpan operator-(TimeSpan o) const { return TimeSpan(micros - o.micros); }
    constexpr auto operator<=>(const TimeSpan&) const = default;

private:
    constexpr explicit TimeSpan(int64_t us) : micros(us) {}
    int64_t micros = 0;
};

class DateTime {
public:
    constexpr DateTime() = default;
    // Fields of a valid date (not checked; use Parse for outside input).
    static DateTime FromFields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static std::optional<DateTime> Parse(std::string_view text);
    std::string Format() const;

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;

    DateTime operator+(TimeSpan s) const { return DateTime(micros + s.Micros()); }
    DateTime operator-(TimeSpan s) const { return DateTime(micros - s.Micros()); }
    TimeSpan operator-(DateTime o) const { return TimeSpan::FromMicros(micros - o.micros); }
    constexpr auto operator<=>(const DateTime&) const = default;

    // Microseconds since 1970-01-01T00:00:00 local time.
    int64_t Micros() const { return micros; }
    static DateTime FromMicros(int64_t us) { return DateTime(us); }

private:
    constexpr explicit DateTime(int64_t us) : micros(us) {}
    int64_t micros = 0;
};

// Now in UTC as "YYYYMMDDTHHMMSSZ": the stamp in the names of set-aside copies of damaged saves.
std::string UtcStamp();

}  // namespace engine
