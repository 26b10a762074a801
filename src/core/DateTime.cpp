/*
 * Does date and interval arithmetic on 64-bit counts of 100-nanosecond ticks, and converts them to
 * and from calendar fields, ISO 8601 text, Unix time and a packed binary form. A DateTime carries
 * its ticks and its kind in one word, so each operation computes on the ticks and then puts the
 * kind bits back. Conversions between local time and UTC ask the current DeviceClock for the zone,
 * so their results depend on the device setting at the time of the call. Parsing first yields raw
 * fields with an optional offset, and the callers then choose how to turn these into an instant.
 */
#include "core/DateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <stdexcept>

#include "core/DeviceClock.h"

namespace Korv {
namespace {

constexpr std::int64_t TicksPerMs = TimeSpan::TicksPerMillisecond;
constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;
// One past the largest value that fits in the 62 tick bits. The packed form adds it to negative
// UTC ticks, and reading takes it off again.
constexpr std::int64_t TicksCeiling = std::int64_t{1} << 62;
constexpr std::uint64_t LocalMask = std::uint64_t{1} << 63;

constexpr int DaysPerYear = 365;
// These come to 1461, 36524 and 146097 days: a century loses one leap day against 25 four-year
// groups, and every fourth century gets it back.
constexpr int DaysPer4Years = DaysPerYear * 4 + 1;
constexpr int DaysPer100Years = DaysPer4Years * 25 - 1;
constexpr int DaysPer400Years = DaysPer100Years * 4 + 1;
// Whole milliseconds from 0001-01-01 to 10000-01-01.
constexpr std::int64_t MaxMillis = std::int64_t{3652059} * 86400000;

// Entry m - 1 is the number of days before month m, and entry 12 is the length of the year, so a
// month's length is the difference of two neighbours.
constexpr int DaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int DaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

constexpr bool Leap(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

struct DateParts {
    int year, month, day, dayOfYear;
};

// Peels off 400-, 100-, 4- and 1-year blocks from the day number, leaving n as the zero-based day
// of the year. Ticks must not be negative.
DateParts SplitDate(std::int64_t ticks) {
    int n = static_cast<int>(ticks / TicksPerDay);
    int y400 = n / DaysPer400Years;
    n -= y400 * DaysPer400Years;
    int y100 = n / DaysPer100Years;
    // The last day of a 400-year block would otherwise count as a fifth century. Day 146096 gives
    // 4 here; held at 3, it goes on to y4 = 24 and y1 = 3 with n = 365, which is 31 December 400.
    if (y100 == 4) y100 = 3;
    n -= y100 * DaysPer100Years;
    int y4 = n / DaysPer4Years;
    n -= y4 * DaysPer4Years;
    int y1 = n / DaysPerYear;
    // The same correction for the 366th day of a leap year, where 1460 / 365 is 4.
    if (y1 == 4) y1 = 3;
    n -= y1 * DaysPerYear;
    DateParts p;
    p.year = y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1;
    p.dayOfYear = n + 1;
    // The counts are zero-based: y1 == 3 is the fourth year of its group, and y4 == 24 then makes
    // it a century year, which is leap only in the last century of the 400.
    const int* days = (y1 == 3 && (y4 != 24 || y100 == 3)) ? DaysToMonth366 : DaysToMonth365;
    // Dividing by 32 never guesses too late a month, since no month is longer than 31 days, so the
    // loop only has to step forward. Day 59 of a common year starts at month 2, moves to 3 and
    // gives 1 March.
    int m = (n >> 5) + 1;
    while (n >= days[m]) ++m;
    p.month = m;
    p.day = n - days[m - 1] + 1;
    return p;
}

[[noreturn]] void Unrepresentable() {
    throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
}

// Lets ToUniversalTime stop at the ends of the range where plain tick arithmetic would throw.
std::int64_t ClampTicks(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks) return DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) return DateTime::MaxTicks;
    return ticks;
}

// The offset to UTC of a local (or unspecified) wall-clock value.
TimeSpan LocalOffset(const TimeZone& zone, std::int64_t localTicks, bool ambiguousDaylight) {
    // In the hour that repeats when daylight time ends, one wall-clock value has two offsets, and
    // the flag kept in the value picks the daylight one.
    LocalTimeInfo info = zone.OffsetForLocal(localTicks);
    if (info.ambiguous && ambiguousDaylight) return info.daylightOffset;
    return info.offset;
}

TimeSpan IntervalFromMillis(double value, double millisPerUnit) {
    if (std::isnan(value)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Adding a half and truncating rounds to whole milliseconds, halves away from zero: 2.5 ms
    // becomes 3 and -2.5 ms becomes -3. Finer parts are lost, so 0.0004 seconds gives an empty
    // interval.
    double millis = value * millisPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double Limit = static_cast<double>(INT64_MAX / TimeSpan::TicksPerMillisecond);
    // Must come before the cast, because converting a double that does not fit to an integer is
    // undefined. The limit also leaves room for the multiplication into ticks.
    if (millis > Limit || millis < -Limit) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

TimeSpan IntervalFromDoubleTicks(double ticks) {
    if (std::isnan(ticks)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // 2^63 as a double; everything at or beyond it cannot be held.
    constexpr double Limit = 9223372036854775808.0;
    // The lower bound itself is allowed, as -2^63 fits in 64 bits. Infinities fail here as well.
    if (ticks >= Limit || ticks < -Limit) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(static_cast<std::int64_t>(ticks));
}

// The width is a minimum: longer numbers are written in full, and the buffer has room for the 20
// digits of the largest 64-bit value.
void AppendDigits(std::string& out, std::uint64_t value, int width) {
    char buf[24];
    int n = std::snprintf(buf, sizeof buf, "%0*llu", width, static_cast<unsigned long long>(value));
    out.append(buf, static_cast<std::size_t>(n));
}

}  // namespace

// ---- TimeSpan ---------------------------------------------------------------

TimeSpan::TimeSpan(int hours, int minutes, int seconds) : TimeSpan(0, hours, minutes, seconds, 0) {}

TimeSpan::TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds) {
    // The parts are widened before multiplying, so large day counts do not overflow int. They are
    // not limited to their usual ranges: 90 minutes is one and a half hours, and negative parts
    // subtract.
    std::int64_t totalMs = (static_cast<std::int64_t>(days) * 3600 * 24 + static_cast<std::int64_t>(hours) * 3600 +
                            static_cast<std::int64_t>(minutes) * 60 + seconds) *
                               1000 +
                           milliseconds;
    constexpr std::int64_t MaxMs = INT64_MAX / TicksPerMs;
    if (totalMs > MaxMs || totalMs < -MaxMs) throw std::out_of_range("TimeSpan overflowed because the duration is too long.");
    ticks_ = totalMs * TicksPerMs;
}

TimeSpan TimeSpan::FromMilliseconds(double value) { return IntervalFromMillis(value, 1); }
TimeSpan TimeSpan::FromSeconds(double value) { return IntervalFromMillis(value, 1000); }
TimeSpan TimeSpan::FromMinutes(double value) { return IntervalFromMillis(value, 60'000); }
TimeSpan TimeSpan::FromHours(double value) { return IntervalFromMillis(value, 3'600'000); }
TimeSpan TimeSpan::FromDays(double value) { return IntervalFromMillis(value, 86'400'000); }

double TimeSpan::TotalMilliseconds() const noexcept {
    double ms = static_cast<double>(ticks_) * (1.0 / TicksPerMillisecond);
    constexpr double MaxMs = static_cast<double>(INT64_MAX / TicksPerMillisecond);
    constexpr double MinMs = static_cast<double>(INT64_MIN / TicksPerMillisecond);
    // Only values within a millisecond of the two extremes are altered by the clamps.
    if (ms > MaxMs) return MaxMs;
    if (ms < MinMs) return MinMs;
    return ms;
}

TimeSpan TimeSpan::Duration() const {
    if (ticks_ == INT64_MIN) throw OverflowError("The duration cannot be returned for TimeSpan.MinValue because the absolute value of TimeSpan.MinValue exceeds the value of TimeSpan.MaxValue.");
    return TimeSpan(ticks_ < 0 ? -ticks_ : ticks_);
}

TimeSpan TimeSpan::Negate() const {
    if (ticks_ == INT64_MIN) throw OverflowError("Negating the minimum value of a twos complement number is invalid.");
    return TimeSpan(-ticks_);
}

TimeSpan operator+(TimeSpan a, TimeSpan b) {
    std::int64_t r;
    // The builtin reports the overflow without performing a signed overflow, which would be
    // undefined behaviour.
    if (__builtin_add_overflow(a.ticks_, b.ticks_, &r)) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
}

TimeSpan operator-(TimeSpan a, TimeSpan b) {
    std::int64_t r;
    if (__builtin_sub_overflow(a.ticks_, b.ticks_, &r)) throw OverflowError("TimeSpan overflowed because the duration is too long.");
    return TimeSpan(r);
}

TimeSpan operator*(TimeSpan a, double factor) {
    if (std::isnan(factor)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // With the default rounding mode, halves go to the even tick: 5 ticks times 0.5 gives 2.
    // Beyond 2^53 ticks, about 28 years, the double can no longer hold each single tick.
    return IntervalFromDoubleTicks(std::nearbyint(static_cast<double>(a.ticks_) * factor));
}

TimeSpan operator/(TimeSpan a, double divisor) {
    if (std::isnan(divisor)) throw std::invalid_argument("TimeSpan does not accept floating point Not-a-Number values.");
    // Dividing by zero gives an infinity and so an OverflowError, except for a zero interval,
    // where the result is NaN and the helper throws invalid_argument.
    return IntervalFromDoubleTicks(std::nearbyint(static_cast<double>(a.ticks_) / divisor));
}

std::string TimeSpan::ToString() const {
    std::string out;
    // Negating as unsigned also works for the smallest value, whose magnitude does not fit in a
    // signed 64-bit integer.
    std::uint64_t magnitude = ticks_ < 0 ? 0 - static_cast<std::uint64_t>(ticks_) : static_cast<std::uint64_t>(ticks_);
    if (ticks_ < 0) out.push_back('-');
    std::uint64_t days = magnitude / TicksPerDay;
    std::uint64_t time = magnitude % TicksPerDay;
    // Days and fraction appear only when they are not zero: minus 36 hours prints as
    // "-1.12:00:00", two hours as "02:00:00".
    if (days != 0) {
        out += std::to_string(days);
        out.push_back('.');
    }
    AppendDigits(out, time / TicksPerHour, 2);
    out.push_back(':');
    AppendDigits(out, time / TicksPerMinute % 60, 2);
    out.push_back(':');
    AppendDigits(out, time / TicksPerSecond % 60, 2);
    std::uint64_t fraction = time % TicksPerSecond;
    if (fraction != 0) {
        out.push_back('.');
        AppendDigits(out, fraction, 7);
    }
    return out;
}

// ---- DateTime ---------------------------------------------------------------

DateTime::DateTime(std::int64_t ticks, DateTimeKind kind) {
    if (ticks < MinTicks || ticks > MaxTicks) {
        throw std::out_of_range("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
    }
    int k = static_cast<int>(kind);
    // The fourth bit pattern, local time in the daylight pass of a repeated hour, cannot be
    // requested here; MakeLocal sets it.
    if (k < 0 || k > 2) throw std::invalid_argument("Invalid DateTimeKind value.");
    data_ = static_cast<std::uint64_t>(ticks) | (static_cast<std::uint64_t>(k) << KindShift);
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateToTicks(year, month, day) + TimeToTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
                   DateTimeKind kind) {
    if (millisecond < 0 || millisecond >= 1000) throw std::out_of_range("Millisecond must be between 0 and 999.");
    std::int64_t ticks = DateToTicks(year, month, day) + TimeToTicks(hour, minute, second) + millisecond * TicksPerMs;
    *this = DateTime(ticks, kind);
}

std::int64_t DateTime::DateToTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    const int* days = Leap(year) ? DaysToMonth366 : DaysToMonth365;
    if (day < 1 || day > days[month] - days[month - 1]) {
        throw std::out_of_range("Year, Month, and Day parameters describe an un-representable DateTime.");
    }
    std::int64_t y = year - 1;
    // Counts the days of the full years before this one, with their leap days, then those of the
    // months and days. For 1 March 2000, y is 1999: 729635 + 499 - 19 + 4 = 730119, plus 60 gives
    // 730179.
    std::int64_t n = y * 365 + y / 4 - y / 100 + y / 400 + days[month - 1] + day - 1;
    return n * TicksPerDay;
}

std::int64_t DateTime::TimeToTicks(int hour, int minute, int second) {
    // A leap second, written as second 60, is refused.
    if (hour < 0 || hour >= 24 || minute < 0 || minute >= 60 || second < 0 || second >= 60) {
        throw std::out_of_range("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    }
    return (static_cast<std::int64_t>(hour) * 3600 + minute * 60 + second) * TimeSpan::TicksPerSecond;
}

// Pattern 2 is plain local time, 3 is local time marked as the daylight pass of a repeated hour.
// The ticks are not checked here, so callers must have brought them into range.
DateTime DateTime::MakeLocal(std::int64_t ticks, bool ambiguousDaylight) noexcept {
    return DateTime(static_cast<std::uint64_t>(ticks) | (std::uint64_t{ambiguousDaylight ? 3u : 2u} << KindShift), 0);
}

// Now and Today are both derived from this reading, so all three follow the same clock.
DateTime DateTime::UtcNow() { return DeviceClock::Current().UtcNow(); }
DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }
DateTime DateTime::Today() { return Now().Date(); }

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) throw std::out_of_range("Year must be between 1 and 9999.");
    return Leap(year);
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    const int* days = IsLeapYear(year) ? DaysToMonth366 : DaysToMonth365;
    return days[month] - days[month - 1];
}

// Relabels the value without shifting its ticks. A kind outside the enum falls back to pattern 0,
// since this function may not throw, and the daylight mark of a repeated hour is dropped.
DateTime DateTime::SpecifyKind(DateTime value, DateTimeKind kind) noexcept {
    int k = static_cast<int>(kind);
    if (k < 0 || k > 2) k = 0;
    return DateTime(static_cast<std::uint64_t>(value.Ticks()) | (static_cast<std::uint64_t>(k) << KindShift), 0);
}

int DateTime::Year() const noexcept { return SplitDate(Ticks()).year; }
int DateTime::Month() const noexcept { return SplitDate(Ticks()).month; }
int DateTime::Day() const noexcept { return SplitDate(Ticks()).day; }
int DateTime::DayOfYear() const noexcept { return SplitDate(Ticks()).dayOfYear; }

DateTime DateTime::Date() const noexcept {
    std::int64_t t = Ticks();
    return DateTime(static_cast<std::uint64_t>(t - t % TicksPerDay) | KindBits(), 0);
}

DateTime DateTime::AddTicks(std::int64_t ticks) const {
    std::int64_t t = Ticks();
    // Comparing against the room left on each side avoids forming t + ticks first, which could
    // overflow for a huge argument.
    if (ticks > MaxTicks - t || ticks < -t) Unrepresentable();
    return DateTime(static_cast<std::uint64_t>(t + ticks) | KindBits(), 0);
}

DateTime DateTime::Subtract(TimeSpan span) const {
    std::int64_t t = Ticks();
    std::int64_t v = span.Ticks();
    // Tests the result's bounds without computing t - v: the second condition catches a negative
    // span that would lead past the maximum, the third a span larger than the date itself.
    if (v == INT64_MIN || t - MaxTicks > v || v > t) Unrepresentable();
    return DateTime(static_cast<std::uint64_t>(t - v) | KindBits(), 0);
}

DateTime DateTime::AddScaled(double value, std::int64_t millisPerUnit) const {
    // Whole milliseconds, halves away from zero, as the game's runtime added them.
    double millis = value * static_cast<double>(millisPerUnit) + (value >= 0 ? 0.5 : -0.5);
    // Written as a negated "in range" test so that NaN, which fails both comparisons, is refused
    // too. It also keeps the cast and the multiplication below within 64 bits.
    if (!(millis > -static_cast<double>(MaxMillis) && millis < static_cast<double>(MaxMillis))) {
        throw std::out_of_range("Value to add was out of range.");
    }
    return AddTicks(static_cast<std::int64_t>(millis) * TicksPerMs);
}

DateTime DateTime::AddMilliseconds(double value) const { return AddScaled(value, 1); }
DateTime DateTime::AddSeconds(double value) const { return AddScaled(value, 1000); }
DateTime DateTime::AddMinutes(double value) const { return AddScaled(value, 60'000); }
DateTime DateTime::AddHours(double value) const { return AddScaled(value, 3'600'000); }
DateTime DateTime::AddDays(double value) const { return AddScaled(value, 86'400'000); }

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/- 120000.");
    DateParts p = SplitDate(Ticks());
    // A zero-based month count relative to January of p.year; below zero it reaches into earlier
    // years.
    int i = p.month - 1 + months;
    int y, m;
    if (i >= 0) {
        m = i % 12 + 1;
        y = p.year + i / 12;
    } else {
        // Division truncates toward zero, so negative counts need these shifts. One month before
        // January 2024 has i = -1 and gives month 12 of 2023; i = -13 gives month 12 of 2022.
        m = 12 + (i + 1) % 12;
        y = p.year + (i - 11) / 12;
    }
    if (y < 1 || y > 9999) throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    // A day the target month lacks becomes its last day: 31 January 2023 plus one month is 28
    // February. Adding and then subtracting months may therefore not return to the starting day.
    int d = std::min(p.day, DaysInMonth(y, m));
    std::int64_t ticks = DateToTicks(y, m, d) + Ticks() % TicksPerDay;
    return DateTime(static_cast<std::uint64_t>(ticks) | KindBits(), 0);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) throw std::out_of_range("Years value must be between +/- 10000.");
    // The bound above keeps the product within the limit of AddMonths, whose day rule turns 29
    // February into the 28th in common years.
    return AddMonths(years * 12);
}

// A value of unspecified kind is treated as local time here, whereas ToLocalTime treats it as UTC.
// Such a value is therefore shifted by either call.
DateTime DateTime::ToUniversalTime() const {
    if (Kind() == DateTimeKind::Utc) return *this;
    auto zone = DeviceClock::Current().LocalZone();
    TimeSpan offset = LocalOffset(*zone, Ticks(), IsAmbiguousDaylight());
    return DateTime(ClampTicks(Ticks() - offset.Ticks()), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (Kind() == DateTimeKind::Local) return *this;
    auto zone = DeviceClock::Current().LocalZone();
    UtcOffsetInfo info = zone->OffsetAtUtc(Ticks());
    std::int64_t local = Ticks() + info.offset.Ticks();
    // A result past either end is held at that end, and the original instant can then no longer be
    // recovered from it.
    if (local > MaxTicks) return MakeLocal(MaxTicks, false);
    if (local < MinTicks) return MakeLocal(MinTicks, false);
    // The daylight occurrence of a repeated hour is remembered, so that the
    // way back to UTC (or into the packed form) finds the same instant.
    bool ambiguousDaylight = info.isDaylight && zone->OffsetForLocal(local).ambiguous;
    return MakeLocal(local, ambiguousDaylight);
}

// A local value is stored as UTC ticks with the top bit set, so it names the same instant when
// read back in another zone. Other kinds are stored as they are.
std::int64_t DateTime::ToPackedBinary() const {
    if (Kind() != DateTimeKind::Local) return static_cast<std::int64_t>(data_);
    auto zone = DeviceClock::Current().LocalZone();
    TimeSpan offset = LocalOffset(*zone, Ticks(), IsAmbiguousDaylight());
    std::int64_t stored = Ticks() - offset.Ticks();
    // Midnight of 1 January in year 1 at +02:00 lies two hours before tick zero. Adding 2^62 moves
    // it to the top of the tick field, where FromPackedBinary recognises it.
    if (stored < 0) stored += TicksCeiling;
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(stored) | LocalMask);
}

DateTime DateTime::FromPackedBinary(std::int64_t packed) {
    const auto bad = [] {
        return std::invalid_argument(
            "The binary data must result in a DateTime with ticks between DateTime.MinValue.Ticks and "
            "DateTime.MaxValue.Ticks.");
    };
    std::uint64_t bits = static_cast<std::uint64_t>(packed);
    std::int64_t ticks = static_cast<std::int64_t>(bits & TicksMask);
    if ((bits & LocalMask) == 0) {
        // Values that are not local keep their kind bits, so only the ticks need checking.
        if (ticks > MaxTicks) throw bad();
        return DateTime(bits, 0);
    }
    // Negative UTC ticks were stored at the top of the 62-bit range.
    if (ticks > TicksCeiling - TicksPerDay) ticks -= TicksCeiling;
    auto zone = DeviceClock::Current().LocalZone();
    bool ambiguousDaylight = false;
    std::int64_t offset;
    // UTC ticks outside the calendar cannot be looked up as an instant, so the offset at the
    // nearer end of the range is used.
    if (ticks < MinTicks) {
        offset = zone->OffsetForLocal(MinTicks).offset.Ticks();
    } else if (ticks > MaxTicks) {
        offset = zone->OffsetForLocal(MaxTicks).offset.Ticks();
    } else {
        UtcOffsetInfo info = zone->OffsetAtUtc(ticks);
        offset = info.offset.Ticks();
        // The daylight mark is not part of the packed form; it is worked out again from the
        // instant in the present zone.
        ambiguousDaylight = info.isDaylight && zone->OffsetForLocal(ticks + offset).ambiguous;
    }
    ticks += offset;
    // Small times wrap around to the day before, as the runtime did.
    if (ticks < 0) ticks += TicksPerDay;
    if (ticks < MinTicks || ticks > MaxTicks) throw bad();
    return MakeLocal(ticks, ambiguousDaylight);
}

std::string DateTime::ToString() const {
    DateParts p = SplitDate(Ticks());
    std::string out;
    // Room for the longest form, the one with a numeric offset such as "+02:00".
    out.reserve(33);
    AppendDigits(out, static_cast<std::uint64_t>(p.year), 4);
    out.push_back('-');
    AppendDigits(out, static_cast<std::uint64_t>(p.month), 2);
    out.push_back('-');
    AppendDigits(out, static_cast<std::uint64_t>(p.day), 2);
    out.push_back('T');
    AppendDigits(out, static_cast<std::uint64_t>(Hour()), 2);
    out.push_back(':');
    AppendDigits(out, static_cast<std::uint64_t>(Minute()), 2);
    out.push_back(':');
    AppendDigits(out, static_cast<std::uint64_t>(Second()), 2);
    out.push_back('.');
    AppendDigits(out, static_cast<std::uint64_t>(Ticks() % TimeSpan::TicksPerSecond), 7);
    switch (Kind()) {
        case DateTimeKind::Utc:
            out.push_back('Z');
            break;
        case DateTimeKind::Local: {
            auto zone = DeviceClock::Current().LocalZone();
            std::int64_t offset = LocalOffset(*zone, Ticks(), IsAmbiguousDaylight()).Ticks();
            out.push_back(offset < 0 ? '-' : '+');
            // The sign is already written, so the digits come from the magnitude: -210 minutes
            // gives "-03:30".
            std::int64_t minutes = std::llabs(offset) / TimeSpan::TicksPerMinute;
            AppendDigits(out, static_cast<std::uint64_t>(minutes / 60), 2);
            out.push_back(':');
            AppendDigits(out, static_cast<std::uint64_t>(minutes % 60), 2);
            break;
        }
        case DateTimeKind::Unspecified:
            break;
    }
    return out;
}

// ---- ISO 8601 reading ---------------------------------------------------------

namespace {

struct Cursor {
    std::string_view text;
    std::size_t pos = 0;

    bool AtEnd() const { return pos >= text.size(); }
    // Returning '\0' at the end lets callers compare characters without a separate bounds check.
    char Peek() const { return AtEnd() ? '\0' : text[pos]; }
    bool Eat(char c) {
        if (Peek() != c) return false;
        ++pos;
        return true;
    }
    // Reads minDigits..maxDigits decimal digits.
    bool Number(int minDigits, int maxDigits, int& value) {
        // Digits stay consumed even when there are too few, so a caller has to give up the parse
        // on failure.
        int n = 0;
        value = 0;
        while (n < maxDigits && !AtEnd() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            ++pos;
            ++n;
        }
        return n >= minDigits;
    }
};

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

std::optional<IsoDateTimeFields> DateTime::ParseIsoFields(std::string_view text) noexcept {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    Cursor c{text};
    int year, month, day;
    // The year needs exactly four digits, while month and day may have one, as in "2024-5-1".
    // Whether the date exists is checked when the DateTime is built further down.
    if (!c.Number(4, 4, year) || !c.Eat('-') || !c.Number(1, 2, month) || !c.Eat('-') || !c.Number(1, 2, day)) {
        return std::nullopt;
    }
    int hour = 0, minute = 0, second = 0;
    std::int64_t fractionTicks = 0;
    // A space starts a time only when a digit follows it; otherwise it is left for the zone part,
    // so "2024-05-01 +02:00" is a date with an offset.
    if (c.Peek() == 'T' || c.Peek() == 't' || (c.Peek() == ' ' && c.pos + 1 < text.size() &&
                                                text[c.pos + 1] >= '0' && text[c.pos + 1] <= '9')) {
        ++c.pos;
        if (!c.Number(1, 2, hour) || !c.Eat(':') || !c.Number(1, 2, minute)) return std::nullopt;
        if (c.Eat(':')) {
            if (!c.Number(1, 2, second)) return std::nullopt;
            if (c.Peek() == '.' || c.Peek() == ',') {
                ++c.pos;
                int digits = 0;
                std::int64_t scale = TimeSpan::TicksPerSecond;
                bool roundUp = false;
                while (!c.AtEnd() && c.Peek() >= '0' && c.Peek() <= '9') {
                    int d = c.Peek() - '0';
                    if (digits < 7) {
                        // Each digit is worth a tenth of the one before: ".25" adds 2 * 1000000
                        // and 5 * 100000, which is 2500000 ticks.
                        scale /= 10;
                        fractionTicks += d * scale;
                    } else if (digits == 7) {
                        roundUp = d >= 5;  // beyond a tick: round to the nearest
                    }
                    ++digits;
                    ++c.pos;
                }
                if (digits == 0) return std::nullopt;
                // This may make a full second, as with ".99999999". AddTicks below carries it into
                // the next second.
                if (roundUp) ++fractionTicks;
            }
        }
    }
    IsoDateTimeFields fields;
    while (!c.AtEnd() && IsSpace(c.Peek())) ++c.pos;
    if (c.Eat('Z') || c.Eat('z')) {
        fields.offset = TimeSpan::Zero;
        fields.utcDesignator = true;
    } else if (c.Peek() == '+' || c.Peek() == '-') {
        bool negative = c.Peek() == '-';
        ++c.pos;
        int oh, om = 0;
        if (!c.Number(2, 2, oh)) return std::nullopt;
        if (c.Eat(':')) {
            if (!c.Number(2, 2, om)) return std::nullopt;
        } else if (!c.AtEnd()) {
            // Accepts "+0530" besides "+05:30" and "+05"; if anything follows the hours, it must
            // be two minute digits.
            if (!c.Number(2, 2, om)) return std::nullopt;
        }
        if (oh > 14 || om > 59 || (oh == 14 && om != 0)) return std::nullopt;
        std::int64_t ticks = (static_cast<std::int64_t>(oh) * 60 + om) * TimeSpan::TicksPerMinute;
        fields.offset = TimeSpan(negative ? -ticks : ticks);
    }
    // Text left over after the zone makes the whole input invalid.
    if (!c.AtEnd()) return std::nullopt;
    // The constructor refuses dates such as 30 February, and AddTicks refuses a round-up past the
    // last tick. Both throw, which must not leave this noexcept function.
    try {
        DateTime wall(year, month, day, hour, minute, second);
        fields.wallClock = wall.AddTicks(fractionTicks);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return fields;
}

// Without an offset, the wall clock is read in the device zone. Otherwise the offset is
// subtracted, so 12:00 at +02:00 becomes 10:00 UTC; the constructor throws out_of_range if that
// leaves the calendar.
DateTime IsoDateTimeFields::ToUtc() const {
    if (!offset) return DateTime::SpecifyKind(wallClock, DateTimeKind::Local).ToUniversalTime();
    return DateTime(wallClock.Ticks() - offset->Ticks(), DateTimeKind::Utc);
}

DateTime IsoDateTimeFields::ToLocal() const {
    if (!offset) return DateTime::SpecifyKind(wallClock, DateTimeKind::Local);
    return ToUtc().ToLocalTime();
}

DateTime DateTime::ParseIso(std::string_view text) {
    auto fields = ParseIsoFields(text);
    if (!fields) throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    // A text that names its zone is an instant: it is read as UTC, so the
    // value does not depend on the device zone. Callers wanting device-local
    // time use ParseIsoFields(...)->ToLocal().
    if (fields->offset) {
        try {
            return fields->ToUtc();
        } catch (const std::out_of_range&) {
            throw std::invalid_argument("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
        }
    }
    // Text without a zone comes back as the wall clock that was written, with no conversion.
    return fields->wallClock;
}

bool DateTime::TryParseIso(std::string_view text, DateTime& result) noexcept {
    auto fields = ParseIsoFields(text);
    if (!fields) return false;
    if (!fields->offset) {
        result = fields->wallClock;
        return true;
    }
    // Does the work of ToUtc with its own range test, because the checked constructor would throw.
    // On failure, result keeps its former value.
    std::int64_t utc = fields->wallClock.Ticks() - fields->offset->Ticks();
    if (utc < MinTicks || utc > MaxTicks) return false;
    result = DateTime(static_cast<std::uint64_t>(utc) | (std::uint64_t{1} << KindShift), 0);
    return true;
}

std::optional<DateTime> DateTime::TryParseIso(std::string_view text) noexcept {
    DateTime result;
    if (!TryParseIso(text, result)) return std::nullopt;
    return result;
}

std::int64_t DateTime::ToUnixTimeSeconds() const noexcept {
    std::int64_t t = Ticks() - UnixEpochTicks;
    std::int64_t s = t / TimeSpan::TicksPerSecond;
    // Half a second before 1970 is -5000000 ticks: the division gives 0, the remainder is
    // negative, and the result becomes -1.
    if (t % TimeSpan::TicksPerSecond < 0) --s;  // floor, as for times before 1970
    return s;
}

std::int64_t DateTime::ToUnixTimeMilliseconds() const noexcept {
    std::int64_t t = Ticks() - UnixEpochTicks;
    std::int64_t ms = t / TicksPerMs;
    if (t % TicksPerMs < 0) --ms;
    return ms;
}

DateTime DateTime::FromUnixTimeSeconds(std::int64_t seconds) {
    constexpr std::int64_t Min = -UnixEpochTicks / TimeSpan::TicksPerSecond;
    constexpr std::int64_t Max = (MaxTicks - UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // Checking the seconds first keeps the multiplication below from overflowing.
    if (seconds < Min || seconds > Max) throw std::out_of_range("Unix time is out of the DateTime range.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t Min = -UnixEpochTicks / TicksPerMs;
    constexpr std::int64_t Max = (MaxTicks - UnixEpochTicks) / TicksPerMs;
    if (milliseconds < Min || milliseconds > Max) throw std::out_of_range("Unix time is out of the DateTime range.");
    return DateTime(UnixEpochTicks + milliseconds * TicksPerMs, DateTimeKind::Utc);
}

std::ostream& operator<<(std::ostream& out, TimeSpan value) { return out << value.ToString(); }
std::ostream& operator<<(std::ostream& out, DateTime value) { return out << value.ToString(); }
std::ostream& operator<<(std::ostream& out, DateTimeKind kind) {
    switch (kind) {
        case DateTimeKind::Utc: return out << "Utc";
        case DateTimeKind::Local: return out << "Local";
        case DateTimeKind::Unspecified: return out << "Unspecified";
    }
    // Reached for a value outside the enum, which is printed as its number.
    return out << static_cast<int>(kind);
}

}  // namespace Korv
