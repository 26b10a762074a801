/*
 * Checks dates and time spans against fixed tick counts and texts: calendar fields, rounding,
 * overflow, conversion between local time and UTC, the packed form and ISO text. Both types count
 * ticks of a ten-millionth of a second. Dates compare by ticks alone, so tests that care about the
 * kind check it separately or use IdenticalTo. Conversions run on a fixture that installs a manual
 * clock with a Central European zone; a test that switches the zone sets it back before its later
 * checks.
 */
#include "core/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/DeviceClock.h"

using Korv::DateTime;
using Korv::DateTimeKind;
using Korv::DayOfWeek;
using Korv::ManualDeviceClock;
using Korv::ScopedDeviceClock;
using Korv::SimpleTimeZone;
using Korv::TimeSpan;

namespace {

constexpr std::int64_t Ms = TimeSpan::TicksPerMillisecond;

// Utc and Local with the same fields give equal dates, as the kind does not take part in ==. A
// test that compares with one of them has not yet proved the kind.
DateTime Utc(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Utc);
}
DateTime Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local);
}

// Every test that converts runs on a known zone, never the build machine's.
class DateTimeZoned : public ::testing::Test {
protected:
    ManualDeviceClock clock{Utc(2021, 6, 1, 12), TimeSpan::FromHours(1), SimpleTimeZone::CentralEurope()};
    // Has to follow the clock: members are built in order and destroyed in reverse, so the clock
    // exists for as long as it is installed.
    ScopedDeviceClock scope{clock};
};

}  // namespace

TEST(DateTime, FieldsRoundTripAcrossLeapYearRules) {
    EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), DateTime::UnixEpochTicks);
    EXPECT_EQ(DateTime(2000, 1, 1).Ticks(), 630822816000000000);
    EXPECT_EQ(DateTime(9999, 12, 31, 23, 59, 59, 999).Ticks(), 3155378975999990000);
    // Lies 9,999 ticks after the value above, because the constructor goes no finer than a
    // millisecond.
    EXPECT_EQ(DateTime::MaxValue.Ticks(), 3155378975999999999);
    EXPECT_EQ(DateTime(1, 1, 1).DayOfWeek(), DayOfWeek::Monday);
    EXPECT_EQ(DateTime(2021, 6, 1).DayOfWeek(), DayOfWeek::Tuesday);

    // Every day of ranges that cross the 4-, 100- and 400-year rules.
    const int ranges[][2] = {{1, 5}, {1896, 1905}, {1999, 2001}, {2096, 2101}, {9995, 9999}};
    // The ranges take in 1900 and 2100, which have no 29 February, 2000, which has one, and the
    // first and last years that a date can hold.
    for (const auto& range : ranges) {
        DateTime day(range[0], 1, 1);
        // A running count that does not depend on the calendar code: a day that is skipped or
        // repeated shifts each later comparison.
        std::int64_t expectedTicks = day.Ticks();
        for (int y = range[0]; y <= range[1]; ++y) {
            int dayOfYear = 0;
            for (int m = 1; m <= 12; ++m) {
                for (int d = 1; d <= DateTime::DaysInMonth(y, m); ++d) {
                    // The time of day is not zero, so Date() has to cut it off to match the
                    // running count.
                    DateTime value(y, m, d, 13, 14, 15, 16);
                    ++dayOfYear;
                    ASSERT_EQ(value.Date().Ticks(), expectedTicks) << y << "-" << m << "-" << d;
                    ASSERT_EQ(value.Year(), y);
                    ASSERT_EQ(value.Month(), m);
                    ASSERT_EQ(value.Day(), d);
                    ASSERT_EQ(value.DayOfYear(), dayOfYear);
                    ASSERT_EQ(value.Hour(), 13);
                    ASSERT_EQ(value.Minute(), 14);
                    ASSERT_EQ(value.Second(), 15);
                    ASSERT_EQ(value.Millisecond(), 16);
                    // After 31 December 9999 this is one more than MaxTicks, which does no harm
                    // because it stays a plain integer and no date is made from it.
                    expectedTicks += TimeSpan::TicksPerDay;
                }
            }
        }
    }

    struct Leap {
        int year;
        bool leap;
    };
    for (Leap c : {Leap{2020, true}, Leap{2021, false}, Leap{1900, false}, Leap{2000, true}, Leap{4, true}}) {
        EXPECT_EQ(DateTime::IsLeapYear(c.year), c.leap) << c.year;
        EXPECT_EQ(DateTime::DaysInMonth(c.year, 2), c.leap ? 29 : 28) << c.year;
    }
    // Most of these go one step past a limit: 29 February in years without one, year 0 and 10000,
    // month 13, hour 24, minute 60, millisecond 1000, and a tick beyond either end.
    EXPECT_THROW(DateTime(2021, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 6, 1, 24, 0, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 6, 1, 0, 60, 0), std::out_of_range);
    EXPECT_THROW(DateTime(2021, 6, 1, 0, 0, 0, 1000), std::out_of_range);
    EXPECT_THROW(DateTime(DateTime::MaxTicks + 1), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
}

TEST(DateTime, FloatingAdditionsRoundToTheMillisecond) {
    const DateTime base = Utc(2021, 6, 1);
    struct Case {
        const char* name;
        DateTime result;
        std::int64_t expectedTicks;
    };
    // Fractions become whole milliseconds, with halves going away from zero: 0.0005 s is 0.5 ms
    // and gives 1 ms, -0.0005 s gives -1 ms, and 1.23456 s is 1234.56 ms and gives 1235. A third
    // of an hour comes out as exactly 20 minutes. AddTicks takes an integer and is not rounded.
    const Case cases[] = {
        {"AddSeconds 0.0004", base.AddSeconds(0.0004), 0},
        {"AddSeconds 0.0005", base.AddSeconds(0.0005), 1 * Ms},
        {"AddSeconds -0.0005", base.AddSeconds(-0.0005), -1 * Ms},
        {"AddSeconds 1.23456", base.AddSeconds(1.23456), 1235 * Ms},
        {"AddSeconds 1e-7", base.AddSeconds(1e-7), 0},
        {"AddMilliseconds 0.5", base.AddMilliseconds(0.5), 1 * Ms},
        {"AddMilliseconds 0.49", base.AddMilliseconds(0.49), 0},
        {"AddMinutes 1.5", base.AddMinutes(1.5), 90'000 * Ms},
        {"AddHours 1/3", base.AddHours(1.0 / 3.0), 1'200'000 * Ms},
        {"AddDays -1.5", base.AddDays(-1.5), -129'600'000 * Ms},
        {"AddTicks 1", base.AddTicks(1), 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.Ticks() - base.Ticks(), c.expectedTicks) << c.name;
        // The result has to keep the kind of the value it was added to.
        EXPECT_EQ(c.result.Kind(), DateTimeKind::Utc) << c.name;
    }
    EXPECT_THROW(DateTime::MaxValue.AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue.AddSeconds(-1), std::out_of_range);
    // Not a number counts as out of range here, while the TimeSpan factories below raise
    // invalid_argument for it.
    EXPECT_THROW(base.AddSeconds(std::numeric_limits<double>::quiet_NaN()), std::out_of_range);
    EXPECT_THROW(base.AddDays(1e9), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue - TimeSpan(1), std::out_of_range);
}

TEST(DateTime, CalendarArithmeticClipsTheDay) {
    struct Case {
        DateTime start;
        int months;
        DateTime expected;
    };
    // Months are counted across years and the day is then cut to the length of the new month. From
    // June 2021, -13 months gives May 2020; 31 January plus one month gives 28 February, or 29 in
    // 2020. The time of day is kept.
    const Case cases[] = {
        {DateTime(2021, 1, 31, 10, 0, 0), 1, DateTime(2021, 2, 28, 10, 0, 0)},
        {DateTime(2020, 1, 31), 1, DateTime(2020, 2, 29)},
        {DateTime(2021, 3, 31), -1, DateTime(2021, 2, 28)},
        {DateTime(2021, 6, 15), 12, DateTime(2022, 6, 15)},
        {DateTime(2021, 6, 15), -13, DateTime(2020, 5, 15)},
        {DateTime(2021, 1, 1), -1, DateTime(2020, 12, 1)},
        {DateTime(2021, 12, 1), 1, DateTime(2022, 1, 1)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.start.AddMonths(c.months), c.expected) << c.start << " + " << c.months;
    }
    EXPECT_EQ(DateTime(2020, 2, 29).AddYears(1), DateTime(2021, 2, 28));
    EXPECT_EQ(Local(2021, 1, 31).AddMonths(1).Kind(), DateTimeKind::Local);
    // The month after December 9999 would be in year 10000, so it throws instead of clamping.
    EXPECT_THROW(DateTime(9999, 12, 1).AddMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(1, 1, 1).AddYears(-1), std::out_of_range);

    // Differences, spans and comparisons by ticks alone.
    EXPECT_EQ(Utc(2021, 6, 2) - Utc(2021, 6, 1), TimeSpan::FromDays(1));
    EXPECT_EQ(Utc(2021, 6, 1) + TimeSpan(1, 30, 0), Utc(2021, 6, 1, 1, 30));
    EXPECT_EQ(Utc(2021, 6, 1), Local(2021, 6, 1));
    EXPECT_LT(Local(2021, 6, 1), Utc(2021, 6, 1, 0, 0, 1));
    // The same ticks with another kind are equal but not identical.
    EXPECT_FALSE(Utc(2021, 6, 1).IdenticalTo(Local(2021, 6, 1)));
    EXPECT_EQ(DateTime::SpecifyKind(Utc(2021, 6, 1), DateTimeKind::Local).Kind(), DateTimeKind::Local);
    EXPECT_EQ(Utc(2021, 6, 1, 13, 5).TimeOfDay(), TimeSpan(13, 5, 0));
    EXPECT_EQ(Utc(2021, 6, 1, 13, 5).Date(), Utc(2021, 6, 1));
    EXPECT_EQ(Utc(1970, 1, 1, 0, 0, 1).ToUnixTimeSeconds(), 1);
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeMilliseconds(), -500);
    // Half a second before the epoch belongs to second -1: the division rounds down, where cutting
    // off the fraction would give 0.
    EXPECT_EQ(DateTime(1969, 12, 31, 23, 59, 59, 500).ToUnixTimeSeconds(), -1);
    EXPECT_EQ(DateTime::FromUnixTimeMilliseconds(1622548800000), Utc(2021, 6, 1, 12));
    EXPECT_EQ(DateTime::FromUnixTimeSeconds(0).Kind(), DateTimeKind::Utc);
}

TEST(TimeSpan, ConstructionComponentsAndText) {
    struct Case {
        TimeSpan span;
        std::int64_t ticks;
        const char* text;
    };
    // The second row adds up as 864,000,000,000 ticks for the day, 72,000,000,000 for 2 h,
    // 1,800,000,000 for 3 min, 40,000,000 for 4 s and 50,000 for 5 ms. The text leaves out days
    // and fraction when they are zero, and otherwise prints the fraction with seven digits. The
    // factories that take a double round to whole milliseconds, so 1.0005 s becomes 1.001 s.
    const Case cases[] = {
        {TimeSpan::Zero, 0, "00:00:00"},
        {TimeSpan(1, 2, 3, 4, 5), 937840050000, "1.02:03:04.0050000"},
        {-TimeSpan(1, 2, 3, 4, 5), -937840050000, "-1.02:03:04.0050000"},
        {TimeSpan(1), 1, "00:00:00.0000001"},
        {TimeSpan(25, 0, 0), 900000000000, "1.01:00:00"},
        {TimeSpan::FromSeconds(1.0005), 10010000, "00:00:01.0010000"},
        {TimeSpan::FromSeconds(-1.0005), -10010000, "-00:00:01.0010000"},
        {TimeSpan::FromMilliseconds(0.5), 10000, "00:00:00.0010000"},
        {TimeSpan::FromMilliseconds(0.4999), 0, "00:00:00"},
        {TimeSpan::FromMinutes(1.5), 900000000, "00:01:30"},
        {TimeSpan::FromHours(-0.5), -18000000000, "-00:30:00"},
        {TimeSpan::FromDays(1.25), 1080000000000, "1.06:00:00"},
        {TimeSpan::MaxValue, INT64_MAX, "10675199.02:48:05.4775807"},
        {TimeSpan::MinValue, INT64_MIN, "-10675199.02:48:05.4775808"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.span.Ticks(), c.ticks) << c.text;
        // MinValue is the hard row: its magnitude is one tick more than a signed 64-bit integer
        // can hold, so the text cannot be made by simply negating the ticks.
        EXPECT_EQ(c.span.ToString(), c.text);
    }
    TimeSpan negative = -TimeSpan(1, 2, 3, 4, 5);
    // Each component carries the sign of the whole span, so the parts add up to it again.
    EXPECT_EQ(negative.Days(), -1);
    EXPECT_EQ(negative.Hours(), -2);
    EXPECT_EQ(negative.Minutes(), -3);
    EXPECT_EQ(negative.Seconds(), -4);
    EXPECT_EQ(negative.Milliseconds(), -5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(1.5).TotalSeconds(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
    // The span is 922337203685477.5807 ms long, but the total is expected without the fraction.
    EXPECT_EQ(TimeSpan::MaxValue.TotalMilliseconds(), 922337203685477.0);
    EXPECT_EQ(negative.Duration(), TimeSpan(1, 2, 3, 4, 5));

    // Scaling rounds to the nearest tick, halves to even.
    EXPECT_EQ((TimeSpan(3) * 0.5).Ticks(), 2);
    // Tells the rounding rules apart: 0.5 goes to the even 0, where rounding halves up would give
    // 1. The 1.5 above goes to 2 under both.
    EXPECT_EQ((TimeSpan(1) * 0.5).Ticks(), 0);
    EXPECT_EQ((TimeSpan::FromSeconds(10) / 4.0), TimeSpan::FromMilliseconds(2500));
    // Dividing by a span gives a plain ratio, while dividing by a number gives a span.
    EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(3) / TimeSpan::FromSeconds(2), 1.5);
}

TEST(TimeSpan, OverflowRaises) {
    EXPECT_THROW(TimeSpan::MaxValue + TimeSpan(1), Korv::OverflowError);
    EXPECT_THROW(TimeSpan::MinValue - TimeSpan(1), Korv::OverflowError);
    // The range has one more negative value than positive ones, so MinValue has no counterpart,
    // and Duration fails on it for the same reason.
    EXPECT_THROW(-TimeSpan::MinValue, Korv::OverflowError);
    EXPECT_THROW(TimeSpan::MinValue.Duration(), Korv::OverflowError);
    EXPECT_THROW(TimeSpan::MaxValue * 2.0, Korv::OverflowError);
    // Dividing by zero gives an infinite double, which is reported as an overflow.
    EXPECT_THROW(TimeSpan(1) / 0.0, Korv::OverflowError);
    EXPECT_THROW(TimeSpan::FromDays(1e10), Korv::OverflowError);
    EXPECT_THROW(TimeSpan::FromSeconds(std::numeric_limits<double>::quiet_NaN()), std::invalid_argument);
    EXPECT_THROW(TimeSpan(1) * std::numeric_limits<double>::quiet_NaN(), std::invalid_argument);
    // The constructor from components raises out_of_range, unlike the arithmetic and the factories
    // above.
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), std::out_of_range);
}

TEST_F(DateTimeZoned, LocalConversionFollowsDaylightSaving) {
    // Summer: +02:00; winter: +01:00.
    EXPECT_EQ(Utc(2021, 6, 1, 10).ToLocalTime(), Local(2021, 6, 1, 12));
    EXPECT_EQ(Utc(2021, 6, 1, 10).ToLocalTime().Kind(), DateTimeKind::Local);
    EXPECT_EQ(Utc(2021, 1, 1, 10).ToLocalTime(), Local(2021, 1, 1, 11));
    EXPECT_EQ(Local(2021, 6, 1, 12).ToUniversalTime(), Utc(2021, 6, 1, 10));
    EXPECT_EQ(Local(2021, 6, 1, 12).ToUniversalTime().Kind(), DateTimeKind::Utc);
    // Unspecified counts as local on the way to UTC and as UTC on the way to local.
    EXPECT_EQ(DateTime(2021, 6, 1, 12, 0, 0).ToUniversalTime(), Utc(2021, 6, 1, 10));
    // The same unspecified noon moves both ways: as local time it is 10:00 UTC, as UTC it is 14:00
    // local.
    EXPECT_EQ(DateTime(2021, 6, 1, 12, 0, 0).ToLocalTime(), Local(2021, 6, 1, 14));
    // Converting a value to the kind it already has must change nothing, or a second call would
    // shift it by the offset again.
    EXPECT_TRUE(Local(2021, 6, 1).ToLocalTime().IdenticalTo(Local(2021, 6, 1)));
    EXPECT_TRUE(Utc(2021, 6, 1).ToUniversalTime().IdenticalTo(Utc(2021, 6, 1)));

    // Spring gap: 02:00-03:00 local does not exist; it converts with the standard offset.
    EXPECT_EQ(Utc(2021, 3, 28, 0, 59, 59).ToLocalTime(), Local(2021, 3, 28, 1, 59, 59));
    // One second after 01:59:59 the wall clock shows 03:00.
    EXPECT_EQ(Utc(2021, 3, 28, 1).ToLocalTime(), Local(2021, 3, 28, 3));
    // 02:30 less the standard hour is 01:30 UTC, an instant that shows as 03:30 local, so a time
    // in the gap does not convert back to itself.
    EXPECT_EQ(Local(2021, 3, 28, 2, 30).ToUniversalTime(), Utc(2021, 3, 28, 1, 30));

    // Autumn: 02:00-03:00 local happens twice. A wall-clock value takes the
    // standard offset; a value that came from UTC remembers its occurrence.
    EXPECT_EQ(Local(2021, 10, 31, 2, 30).ToUniversalTime(), Utc(2021, 10, 31, 1, 30));
    // Two instants an hour apart end up on the same wall-clock time. They are equal by ticks, so
    // the date has to carry a mark for the daylight occurrence; the way back to UTC and the
    // printed offset both depend on it.
    DateTime first = Utc(2021, 10, 31, 0, 30).ToLocalTime();
    DateTime second = Utc(2021, 10, 31, 1, 30).ToLocalTime();
    EXPECT_EQ(first, Local(2021, 10, 31, 2, 30));
    EXPECT_EQ(second, Local(2021, 10, 31, 2, 30));
    EXPECT_TRUE(first.IsAmbiguousDaylight());
    EXPECT_FALSE(second.IsAmbiguousDaylight());
    EXPECT_EQ(first.ToUniversalTime(), Utc(2021, 10, 31, 0, 30));
    EXPECT_EQ(second.ToUniversalTime(), Utc(2021, 10, 31, 1, 30));
    EXPECT_EQ(first.ToString(), "2021-10-31T02:30:00.0000000+02:00");
    EXPECT_EQ(second.ToString(), "2021-10-31T02:30:00.0000000+01:00");

    // Results beyond the range are clamped.
    EXPECT_TRUE(DateTime::MaxValue.ToLocalTime().IdenticalTo(DateTime::SpecifyKind(DateTime::MaxValue, DateTimeKind::Local)));
    // MinValue is unspecified and so counts as local; taking off the hour would fall before year
    // 1, and the result stays at MinValue with kind Utc.
    EXPECT_TRUE(DateTime::MinValue.ToUniversalTime().IdenticalTo(DateTime::SpecifyKind(DateTime::MinValue, DateTimeKind::Utc)));

    // Now and Today read the installed clock.
    EXPECT_TRUE(DateTime::UtcNow().IdenticalTo(Utc(2021, 6, 1, 12)));
    // The clock stands at 12:00 UTC, which is 14:00 in summer time.
    EXPECT_EQ(DateTime::Now(), Local(2021, 6, 1, 14));
    EXPECT_EQ(DateTime::Today(), Local(2021, 6, 1));
}

TEST_F(DateTimeZoned, PackedFormStoresLocalValuesAsTheirUtcInstant) {
    // The largest tick count is about 3.16e18 and 2^62 is about 4.61e18, so the ticks leave the
    // top two bits free for the kind.
    constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
    const std::int64_t LocalBit = std::numeric_limits<std::int64_t>::min();

    DateTime utc = Utc(2021, 6, 1, 10);
    EXPECT_EQ(utc.ToPackedBinary(), utc.Ticks() | UtcBit);
    DateTime unspecified(2021, 6, 1, 10, 0, 0);
    EXPECT_EQ(unspecified.ToPackedBinary(), unspecified.Ticks());
    DateTime local = Local(2021, 6, 1, 12);
    // Noon local in June is stored as the ticks of 10:00 UTC, with the top bit to say that it was
    // local.
    EXPECT_EQ(local.ToPackedBinary(), utc.Ticks() | LocalBit);

    for (DateTime value : {utc, unspecified, local}) {
        DateTime back = DateTime::FromPackedBinary(value.ToPackedBinary());
        EXPECT_TRUE(back.IdenticalTo(value)) << value;
    }
    // A local value reads back as the same instant in the zone of the reader.
    const std::int64_t packedLocal = local.ToPackedBinary();
    // The stored instant is 10:00 UTC, so a reader at +05:00 gets 15:00 on the wall clock.
    clock.SetFixedOffset(TimeSpan::FromHours(5));
    EXPECT_TRUE(DateTime::FromPackedBinary(packedLocal).IdenticalTo(Local(2021, 6, 1, 15)));
    // The checks below count on daylight saving and on the one-hour winter offset.
    clock.SetZone(SimpleTimeZone::CentralEurope());

    // The daylight occurrence of the repeated hour survives the packed form.
    DateTime first = Utc(2021, 10, 31, 0, 30).ToLocalTime();
    // The packed number is the instant 00:30 UTC, which lies before the clocks go back, so reading
    // it finds the first 02:30 again.
    DateTime firstBack = DateTime::FromPackedBinary(first.ToPackedBinary());
    EXPECT_EQ(firstBack.ToUniversalTime(), Utc(2021, 10, 31, 0, 30));

    // A local time whose UTC instant lies before year 1 is stored at the top
    // of the 62-bit range and reads back unchanged.
    DateTime early = Local(1, 1, 1, 0, 30);
    std::int64_t packed = early.ToPackedBinary();
    // 00:30 local less one hour is 30 minutes below zero, or -18,000,000,000 ticks. Kept in 62
    // bits this wraps to 2^62 minus that amount, far above MaxTicks, which lets the reader tell it
    // from an ordinary instant.
    EXPECT_EQ(packed & ~LocalBit, UtcBit - 30 * TimeSpan::TicksPerMinute);
    EXPECT_TRUE(DateTime::FromPackedBinary(packed).IdenticalTo(early));

    // Without the local bit there is no such wrapping, so ticks above the maximum are an error for
    // unspecified and UTC values.
    EXPECT_THROW(DateTime::FromPackedBinary(DateTime::MaxTicks + 1), std::invalid_argument);
    EXPECT_THROW(DateTime::FromPackedBinary((DateTime::MaxTicks + 1) | UtcBit), std::invalid_argument);
}

TEST_F(DateTimeZoned, IsoTextRoundTripAndParsing) {
    EXPECT_EQ(Utc(2021, 6, 1, 10).ToString(), "2021-06-01T10:00:00.0000000Z");
    // An unspecified value prints without a suffix, so the text does not claim a zone.
    EXPECT_EQ(DateTime(2021, 6, 1, 10, 0, 0).AddTicks(1234567).ToString(), "2021-06-01T10:00:00.1234567");
    EXPECT_EQ(Local(2021, 6, 1, 10).ToString(), "2021-06-01T10:00:00.0000000+02:00");
    clock.SetFixedOffset(-TimeSpan(3, 30, 0));
    EXPECT_EQ(Local(2021, 6, 1, 10).ToString(), "2021-06-01T10:00:00.0000000-03:30");
    clock.SetZone(SimpleTimeZone::CentralEurope());

    struct Case {
        const char* text;
        bool ok;
        DateTime expected;
        DateTimeKind kind;
    };
    // A text without a zone stays unspecified; one with Z or an offset becomes UTC. 10:00+02:00 is
    // 08:00 UTC, and 23:30-01:00 moves on to 00:30 the next day. An eighth fraction digit rounds
    // the seventh, so .12345678 gives 1,234,568 ticks. The last row is well formed but fails
    // because its UTC instant lies before year 1.
    const Case cases[] = {
        {"2021-06-01", true, DateTime(2021, 6, 1), DateTimeKind::Unspecified},
        {"2021-06-01T10:00:00", true, DateTime(2021, 6, 1, 10, 0, 0), DateTimeKind::Unspecified},
        {"2021-06-01 10:00:00", true, DateTime(2021, 6, 1, 10, 0, 0), DateTimeKind::Unspecified},
        {"2021-06-01T10:00", true, DateTime(2021, 6, 1, 10, 0, 0), DateTimeKind::Unspecified},
        {" 2021-6-1T9:05:07 ", true, DateTime(2021, 6, 1, 9, 5, 7), DateTimeKind::Unspecified},
        {"2021-06-01T10:00:00Z", true, Utc(2021, 6, 1, 10), DateTimeKind::Utc},
        {"2021-06-01T10:00:00+02:00", true, Utc(2021, 6, 1, 8), DateTimeKind::Utc},
        {"2021-06-01T10:00:00+0200", true, Utc(2021, 6, 1, 8), DateTimeKind::Utc},
        {"2021-06-01T10:00:00-01:30", true, Utc(2021, 6, 1, 11, 30), DateTimeKind::Utc},
        {"2021-06-01T23:30:00-01:00", true, Utc(2021, 6, 2, 0, 30), DateTimeKind::Utc},
        {"2021-06-01T10:00:00.1234567Z", true, Utc(2021, 6, 1, 10).AddTicks(1234567), DateTimeKind::Utc},
        {"2021-06-01T10:00:00.5Z", true, Utc(2021, 6, 1, 10).AddMilliseconds(500), DateTimeKind::Utc},
        {"2021-06-01T10:00:00.12345678Z", true, Utc(2021, 6, 1, 10).AddTicks(1234568), DateTimeKind::Utc},
        {"2021-06-01Z", true, Utc(2021, 6, 1), DateTimeKind::Utc},
        {"", false, {}, {}},
        {"2021-13-01", false, {}, {}},
        {"2021-02-29", false, {}, {}},
        {"2021-06-01T25:00", false, {}, {}},
        {"21-06-01", false, {}, {}},
        {"2021/06/01", false, {}, {}},
        {"2021-06-01T10", false, {}, {}},
        {"2021-06-01T10:00:00.", false, {}, {}},
        {"2021-06-01T10:00:00+15:00", false, {}, {}},
        {"2021-06-01T10:00:00+2", false, {}, {}},
        {"2021-06-01x", false, {}, {}},
        {"0001-01-01T00:00:00+01:00", false, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto parsed = DateTime::TryParseIso(c.text);
        // Stops here on a mismatch, as the lines below read the parsed value.
        ASSERT_EQ(parsed.has_value(), c.ok);
        if (!c.ok) {
            // Both parsers have to agree on what is invalid: one returns no value, the other
            // throws.
            EXPECT_THROW(DateTime::ParseIso(c.text), std::invalid_argument);
            continue;
        }
        EXPECT_EQ(*parsed, c.expected);
        EXPECT_EQ(parsed->Kind(), c.kind);
        EXPECT_TRUE(DateTime::ParseIso(c.text).IdenticalTo(*parsed));
    }

    // The round-trip text reads back to the same instant.
    DateTime t = Utc(2021, 6, 1, 10).AddTicks(42);
    EXPECT_TRUE(DateTime::ParseIso(t.ToString()).IdenticalTo(t));
    // The local text carries +02:00, so it reads back as UTC: the instant survives, the kind does
    // not.
    EXPECT_EQ(DateTime::ParseIso(Local(2021, 6, 1, 12).ToString()), Utc(2021, 6, 1, 10));

    // The fields keep both conversions open.
    auto fields = DateTime::ParseIsoFields("2021-06-01T10:00:00+05:00");
    ASSERT_TRUE(fields.has_value());
    // Holds the time as it was written, with the offset kept beside it and not yet applied.
    EXPECT_EQ(fields->wallClock, DateTime(2021, 6, 1, 10, 0, 0));
    EXPECT_EQ(fields->offset, TimeSpan::FromHours(5));
    EXPECT_FALSE(fields->utcDesignator);
    EXPECT_EQ(fields->ToUtc(), Utc(2021, 6, 1, 5));
    // 10:00 at +05:00 is 05:00 UTC, which is 07:00 in the zone of the installed clock.
    EXPECT_EQ(fields->ToLocal(), Local(2021, 6, 1, 7));
    EXPECT_EQ(fields->ToLocal().Kind(), DateTimeKind::Local);
    auto plain = DateTime::ParseIsoFields("2021-06-01T10:00:00");
    ASSERT_TRUE(plain.has_value());
    EXPECT_FALSE(plain->offset.has_value());
    // Without an offset the fields count as local time, so this conversion leaves them as they are
    // and the one to UTC takes off two hours.
    EXPECT_EQ(plain->ToLocal(), Local(2021, 6, 1, 10));
    EXPECT_EQ(plain->ToUtc(), Utc(2021, 6, 1, 8));
    EXPECT_TRUE(DateTime::ParseIsoFields("2021-06-01T10:00:00Z")->utcDesignator);
}
