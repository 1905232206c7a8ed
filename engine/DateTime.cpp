/*
 * Converts between calendar fields, text and the one microsecond count that a date-time holds.
 * FromFields turns the date into a day number and adds the time of day; the getters undo this,
 * rounding down so that moments before 1970 keep the right date and time. Parse checks the whole
 * text before it calls FromFields, which checks nothing.
 */
#include "engine/DateTime.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

namespace {

constexpr int64_t kMicrosPerSecond = 1000000;
constexpr int64_t kSecondsPerDay = 86400;

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era is 400 years or 146097 days. For 1970-01-01 the era is 4 and doe 135080, so 584388 +
    // 135080 - 719468 = 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil {
    int64_t y;
    unsigned m, d;
};

// The inverse of DaysFromCivil, through the same eras and March-based years.
Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days passed so far. Day 1460, the leap day closing the fourth year, gives
    // 1459 / 365 = 3; a plain division would give 4.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int64_t>(yoe) + era * 400 + (m <= 2), m, d};
}

// Rounds down where / rounds towards zero: FloorDiv(-1, 86400) is -1, the day before.
int64_t FloorDiv(int64_t a, int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

bool Digits(std::string_view s, size_t at, size_t count, int& out) {
    if (at + count > s.size()) return false;
    for (size_t i = at; i < at + count; ++i)
        if (s[i] < '0' || s[i] > '9') return false;
    std::from_chars(s.data() + at, s.data() + at + count, out);
    return true;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double s) { return TimeSpan(static_cast<int64_t>(std::llround(s * 1e6))); }

// Division here truncates towards zero, so a span of -90 seconds has Minutes -1 and Seconds -30.
int TimeSpan::Days() const { return static_cast<int>(micros / (kSecondsPerDay * kMicrosPerSecond)); }
int TimeSpan::Hours() const { return static_cast<int>(micros / (3600 * kMicrosPerSecond) % 24); }
int TimeSpan::Minutes() const { return static_cast<int>(micros / (60 * kMicrosPerSecond) % 60); }
int TimeSpan::Seconds() const { return static_cast<int>(micros / kMicrosPerSecond % 60); }

DateTime DateTime::FromFields(int year, int month, int day, int hour, int minute, int second) {
    int64_t days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day));
    int64_t secs = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return DateTime(secs * kMicrosPerSecond);
}

std::optional<DateTime> DateTime::Parse(std::string_view s) {
    int y, mo, d, h, mi, se;
    if (s.size() != 19 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':') return std::nullopt;
    if (!Digits(s, 0, 4, y) || !Digits(s, 5, 2, mo) || !Digits(s, 8, 2, d) || !Digits(s, 11, 2, h) ||
        !Digits(s, 14, 2, mi) || !Digits(s, 17, 2, se))
        return std::nullopt;
    // The month is tested before DaysInMonth uses it as an index. Digits admits no sign, so the
    // time fields need only upper limits.
    if (mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || se > 59) return std::nullopt;
    return FromFields(y, mo, d, h, mi, se);
}

std::string DateTime::Format() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

namespace {
// One second before 1970 gives -1 + 86400 = 86399, which reads as 23:59:59.
int64_t SecondsOfDay(int64_t micros) {
    int64_t secs = FloorDiv(micros, kMicrosPerSecond);
    return secs - FloorDiv(secs, kSecondsPerDay) * kSecondsPerDay;
}
Civil DateOf(int64_t micros) { return CivilFromDays(FloorDiv(FloorDiv(micros, kMicrosPerSecond), kSecondsPerDay)); }
}  // namespace

int DateTime::Year() const { return static_cast<int>(DateOf(micros).y); }
int DateTime::Month() const { return static_cast<int>(DateOf(micros).m); }
int DateTime::Day() const { return static_cast<int>(DateOf(micros).d); }
int DateTime::Hour() const { return static_cast<int>(SecondsOfDay(micros) / 3600); }
int DateTime::Minute() const { return static_cast<int>(SecondsOfDay(micros) / 60 % 60); }
int DateTime::Second() const { return static_cast<int>(SecondsOfDay(micros) % 60); }

std::string UtcStamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &parts);
    return text;
}

}  // namespace engine
