#pragma once
// Date-time and time span as the game's C# code knew them: counts of 100 ns
// ticks, a date-time counted from midnight of 1 January of year 1 with a kind
// (UTC, local or unspecified). Conversions between UTC and local time go
// through the device's local zone (DeviceClock::Current().LocalZone()).
// Floating-point additions round to the millisecond, as the game's runtime
// did, because stored timestamps and timers were produced that way.
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "core/Decimal.h"  // OverflowError

namespace Korv {

class TimeSpan {
public:
    static constexpr std::int64_t TicksPerMillisecond = 10'000;
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 600'000'000;
    static constexpr std::int64_t TicksPerHour = 36'000'000'000;
    static constexpr std::int64_t TicksPerDay = 864'000'000'000;

    constexpr TimeSpan() noexcept = default;
    constexpr explicit TimeSpan(std::int64_t ticks) noexcept : ticks_(ticks) {}
    // Field constructors; a total beyond the tick range raises std::out_of_range.
    TimeSpan(int hours, int minutes, int seconds);
    TimeSpan(int days, int hours, int minutes, int seconds, int milliseconds = 0);

    static const TimeSpan Zero;
    static const TimeSpan MinValue;
    static const TimeSpan MaxValue;

    static constexpr TimeSpan FromTicks(std::int64_t ticks) noexcept { return TimeSpan(ticks); }
    // Rounded to the nearest whole millisecond (halves away from zero).
    // NaN raises std::invalid_argument, a value beyond the range OverflowError.
    static TimeSpan FromMilliseconds(double value);
    static TimeSpan FromSeconds(double value);
    static TimeSpan FromMinutes(double value);
    static TimeSpan FromHours(double value);
    static TimeSpan FromDays(double value);

    constexpr std::int64_t Ticks() const noexcept { return ticks_; }
    // Components; for a negative span each is zero or negative.
    constexpr int Days() const noexcept { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int Hours() const noexcept { return static_cast<int>((ticks_ / TicksPerHour) % 24); }
    constexpr int Minutes() const noexcept { return static_cast<int>((ticks_ / TicksPerMinute) % 60); }
    constexpr int Seconds() const noexcept { return static_cast<int>((ticks_ / TicksPerSecond) % 60); }
    constexpr int Milliseconds() const noexcept { return static_cast<int>((ticks_ / TicksPerMillisecond) % 1000); }
    // Multiplied by the reciprocal, as the game's runtime computed them, so
    // the last bit matches values it produced.
    double TotalDays() const noexcept { return static_cast<double>(ticks_) * (1.0 / TicksPerDay); }
    double TotalHours() const noexcept { return static_cast<double>(ticks_) * (1.0 / TicksPerHour); }
    double TotalMinutes() const noexcept { return static_cast<double>(ticks_) * (1.0 / TicksPerMinute); }
    double TotalSeconds() const noexcept { return static_cast<double>(ticks_) * (1.0 / TicksPerSecond); }
    // Clamped to the whole milliseconds of the tick range.
    double TotalMilliseconds() const noexcept;

    // OverflowError for the negation of MinValue.
    TimeSpan Duration() const;
    TimeSpan Negate() const;

    // "[-][d.]hh:mm:ss[.fffffff]"
    std::string ToString() const;

    friend TimeSpan operator+(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a, TimeSpan b);
    friend TimeSpan operator-(TimeSpan a) { return a.Negate(); }
    friend constexpr TimeSpan operator+(TimeSpan a) noexcept { return a; }
    // Scaling rounds to the nearest tick; NaN raises std::invalid_argument,
    // a result beyond the range OverflowError (division by zero too).
    friend TimeSpan operator*(TimeSpan a, double factor);
    friend TimeSpan operator*(double factor, TimeSpan a) { return a * factor; }
    friend TimeSpan operator/(TimeSpan a, double divisor);
    friend double operator/(TimeSpan a, TimeSpan b) noexcept {
        return static_cast<double>(a.ticks_) / static_cast<double>(b.ticks_);
    }
    TimeSpan& operator+=(TimeSpan b) { return *this = *this + b; }
    TimeSpan& operator-=(TimeSpan b) { return *this = *this - b; }

    friend constexpr bool operator==(TimeSpan a, TimeSpan b) noexcept = default;
    friend constexpr auto operator<=>(TimeSpan a, TimeSpan b) noexcept = default;

private:
    std::int64_t ticks_ = 0;
};

inline constexpr const TimeSpan TimeSpan::Zero{};
inline constexpr const TimeSpan TimeSpan::MinValue{INT64_MIN};
inline constexpr const TimeSpan TimeSpan::MaxValue{INT64_MAX};

enum class DateTimeKind : int {
    Unspecified = 0,
    Utc = 1,
    Local = 2,
};

enum class DayOfWeek : int {
    Sunday = 0,
    Monday = 1,
    Tuesday = 2,
    Wednesday = 3,
    Thursday = 4,
    Friday = 5,
    Saturday = 6,
};

struct IsoDateTimeFields;

class DateTime {
public:
    static constexpr std::int64_t MinTicks = 0;
    static constexpr std::int64_t MaxTicks = 3155378975999999999;  // 9999-12-31 23:59:59.9999999
    static constexpr std::int64_t UnixEpochTicks = 621355968000000000;  // 1970-01-01

    // MinValue, unspecified kind.
    constexpr DateTime() noexcept = default;
    // Ticks outside MinTicks..MaxTicks raise std::out_of_range.
    explicit DateTime(std::int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
    // Field constructors; invalid fields raise std::out_of_range.
    DateTime(int year, int month, int day, DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second,
             DateTimeKind kind = DateTimeKind::Unspecified);
    DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond,
             DateTimeKind kind = DateTimeKind::Unspecified);

    static const DateTime MinValue;
    static const DateTime MaxValue;
    static const DateTime UnixEpoch;  // 1970-01-01 00:00 UTC

    // Device time, from DeviceClock::Current().
    static DateTime UtcNow();
    static DateTime Now();
    static DateTime Today();

    static bool IsLeapYear(int year);  // year 1..9999, else std::out_of_range
    static int DaysInMonth(int year, int month);
    static DateTime SpecifyKind(DateTime value, DateTimeKind kind) noexcept;

    constexpr std::int64_t Ticks() const noexcept { return static_cast<std::int64_t>(data_ & TicksMask); }
    constexpr DateTimeKind Kind() const noexcept {
        std::uint64_t k = data_ >> KindShift;
        return k == 0 ? DateTimeKind::Unspecified : k == 1 ? DateTimeKind::Utc : DateTimeKind::Local;
    }
    int Year() const noexcept;
    int Month() const noexcept;
    int Day() const noexcept;
    int Hour() const noexcept { return static_cast<int>((Ticks() / TimeSpan::TicksPerHour) % 24); }
    int Minute() const noexcept { return static_cast<int>((Ticks() / TimeSpan::TicksPerMinute) % 60); }
    int Second() const noexcept { return static_cast<int>((Ticks() / TimeSpan::TicksPerSecond) % 60); }
    int Millisecond() const noexcept {
        return static_cast<int>((Ticks() / TimeSpan::TicksPerMillisecond) % 1000);
    }
    Korv::DayOfWeek DayOfWeek() const noexcept {
        return static_cast<Korv::DayOfWeek>((Ticks() / TimeSpan::TicksPerDay + 1) % 7);
    }
    int DayOfYear() const noexcept;
    // Midnight of the same day, same kind.
    DateTime Date() const noexcept;
    TimeSpan TimeOfDay() const noexcept { return TimeSpan(Ticks() % TimeSpan::TicksPerDay); }

    // Results outside MinValue..MaxValue raise std::out_of_range. The kind
    // is kept.
    DateTime AddTicks(std::int64_t ticks) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.Ticks()); }
    DateTime Subtract(TimeSpan span) const;
    TimeSpan Subtract(DateTime other) const noexcept { return TimeSpan(Ticks() - other.Ticks()); }
    // Rounded to the nearest whole millisecond (halves away from zero).
    DateTime AddMilliseconds(double value) const;
    DateTime AddSeconds(double value) const;
    DateTime AddMinutes(double value) const;
    DateTime AddHours(double value) const;
    DateTime AddDays(double value) const;
    // Calendar arithmetic; the day is clipped to the target month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const;

    // UTC and local conversion through the device's local zone. An
    // unspecified value counts as local for ToUniversalTime and as UTC for
    // ToLocalTime. A wall-clock time in a skipped hour or an ambiguous
    // repeated hour takes the zone's standard offset (unless the value came
    // from ToLocalTime and remembers that it was the daylight one). Results
    // beyond the range are clamped to MinValue/MaxValue.
    DateTime ToUniversalTime() const;
    DateTime ToLocalTime() const;

    // The packed 64-bit form of stored date-times: ticks in the low 62 bits,
    // the kind in the top two (bit 62 UTC, bit 63 local). A local value is
    // packed as the ticks of its UTC instant (2^62 added when negative) and
    // unpacked into the device's current zone. Bad data raises
    // std::invalid_argument.
    std::int64_t ToPackedBinary() const;
    static DateTime FromPackedBinary(std::int64_t packed);

    // ISO 8601 round-trip form: "2021-06-01T10:00:00.0000000Z" (UTC),
    // "...+02:00" (local, with the zone's offset), no suffix (unspecified).
    std::string ToString() const;

    // Reads "2021-06-01", "2021-06-01T10:00[:00[.fffffff]]" (a space may
    // stand for the "T"), optionally followed by "Z" or an offset "+02:00",
    // "+0200", "+02". A text with "Z" or an offset gives the UTC instant
    // with UTC kind; without one, the fields as written with unspecified
    // kind. Use ParseIsoFields for the other conversions. Bad text raises
    // std::invalid_argument.
    static DateTime ParseIso(std::string_view text);
    static bool TryParseIso(std::string_view text, DateTime& result) noexcept;
    static std::optional<DateTime> TryParseIso(std::string_view text) noexcept;
    static std::optional<IsoDateTimeFields> ParseIsoFields(std::string_view text) noexcept;

    // Seconds or milliseconds since 1970-01-01 UTC (the value taken as UTC
    // ticks, whatever its kind), and back to a UTC date-time.
    std::int64_t ToUnixTimeSeconds() const noexcept;
    std::int64_t ToUnixTimeMilliseconds() const noexcept;
    static DateTime FromUnixTimeSeconds(std::int64_t seconds);
    static DateTime FromUnixTimeMilliseconds(std::int64_t milliseconds);

    // Comparisons use the ticks only; the kind does not take part.
    friend bool operator==(DateTime a, DateTime b) noexcept { return a.Ticks() == b.Ticks(); }
    friend std::strong_ordering operator<=>(DateTime a, DateTime b) noexcept { return a.Ticks() <=> b.Ticks(); }
    friend TimeSpan operator-(DateTime a, DateTime b) noexcept { return a.Subtract(b); }
    friend DateTime operator+(DateTime a, TimeSpan b) { return a.Add(b); }
    friend DateTime operator-(DateTime a, TimeSpan b) { return a.Subtract(b); }
    DateTime& operator+=(TimeSpan b) { return *this = Add(b); }
    DateTime& operator-=(TimeSpan b) { return *this = Subtract(b); }

    // Same ticks, kind and repeated-hour flag.
    bool IdenticalTo(DateTime other) const noexcept { return data_ == other.data_; }
    // True for a local value made by ToLocalTime in the daylight occurrence
    // of a repeated hour.
    bool IsAmbiguousDaylight() const noexcept { return (data_ >> KindShift) == 3; }

private:
    static constexpr int KindShift = 62;
    static constexpr std::uint64_t TicksMask = (std::uint64_t{1} << KindShift) - 1;

    constexpr DateTime(std::uint64_t data, int /*raw*/) noexcept : data_(data) {}
    static DateTime MakeLocal(std::int64_t ticks, bool ambiguousDaylight) noexcept;
    std::uint64_t KindBits() const noexcept { return data_ & ~TicksMask; }
    static std::int64_t DateToTicks(int year, int month, int day);
    static std::int64_t TimeToTicks(int hour, int minute, int second);
    DateTime AddScaled(double value, std::int64_t millisPerUnit) const;

    // Ticks in the low 62 bits, kind above: 0 unspecified, 1 UTC, 2 local,
    // 3 local in the daylight occurrence of a repeated hour.
    std::uint64_t data_ = 0;
};

inline constexpr const DateTime DateTime::MinValue{};
inline constexpr const DateTime DateTime::MaxValue{static_cast<std::uint64_t>(DateTime::MaxTicks), 0};
inline constexpr const DateTime DateTime::UnixEpoch{
    static_cast<std::uint64_t>(DateTime::UnixEpochTicks) | (std::uint64_t{1} << 62), 0};

// The parts of an ISO 8601 text, before any zone conversion.
struct IsoDateTimeFields {
    DateTime wallClock;              // the fields as written, unspecified kind
    std::optional<TimeSpan> offset;  // "Z" gives zero; absent without a designator
    bool utcDesignator = false;      // written with "Z"

    // The instant as UTC: wall clock minus offset. Without an offset the
    // wall clock is taken as local time of the device zone.
    DateTime ToUtc() const;
    // The instant in the device's local time. Without an offset the wall
    // clock is taken as already local.
    DateTime ToLocal() const;
};

// Write ToString(), for log texts (Fmt) and test messages.
std::ostream& operator<<(std::ostream& out, TimeSpan value);
std::ostream& operator<<(std::ostream& out, DateTime value);
std::ostream& operator<<(std::ostream& out, DateTimeKind kind);

}  // namespace Korv

template <>
struct std::hash<Korv::TimeSpan> {
    std::size_t operator()(Korv::TimeSpan t) const noexcept { return std::hash<std::int64_t>{}(t.Ticks()); }
};
template <>
struct std::hash<Korv::DateTime> {
    std::size_t operator()(Korv::DateTime t) const noexcept { return std::hash<std::int64_t>{}(t.Ticks()); }
};
