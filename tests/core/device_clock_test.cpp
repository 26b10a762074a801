/*
 * Checks where the program gets its time and its local offset from. A manual clock keeps wall time
 * and uptime apart, a scoped installer makes a clock the current one that DateTime::UtcNow reads,
 * and the system clock is held against std::chrono. Time zones are asked in two directions, from a
 * UTC instant and from a local wall time, where an hour can be missing or occur twice. The zone
 * built from rules then serves as the reference for the one that reads the TZ variable, so TZ has
 * to be set before that comparison starts.
 */
#include "core/DeviceClock.h"
#include "support/utilities/ScopedTz.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>

using Korv::DateTime;
using Korv::DateTimeKind;
using Korv::DayOfWeek;
using Korv::DeviceClock;
using Korv::ManualDeviceClock;
using Korv::ScopedDeviceClock;
using Korv::SimpleTimeZone;
using Korv::SystemTimeZone;
using Korv::TimeSpan;

namespace {

// Does no conversion, whatever the name suggests: it returns the ticks of the given fields. The
// tests pass the result as a UTC instant to OffsetAtUtc and as a local wall time to
// OffsetForLocal.
std::int64_t UtcTicks(int y, int mo, int d, int h, int mi = 0, int s = 0) {
    return DateTime(y, mo, d, h, mi, s).Ticks();
}

using Korv::Testing::ScopedTz;

}  // namespace

TEST(ManualDeviceClock, MovesOnlyWhenTold) {
    ManualDeviceClock clock(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc), TimeSpan::FromHours(3));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    // Advance moves both readings: 12:00:00 becomes 12:01:30 and the uptime grows from 3 h by the
    // same 90 s.
    clock.Advance(TimeSpan::FromSeconds(90));
    EXPECT_EQ(clock.UtcNow(), DateTime(2021, 6, 1, 12, 1, 30));
    EXPECT_EQ(clock.UptimeSinceBoot(), TimeSpan::FromHours(3) + TimeSpan::FromSeconds(90));
    // Two days back from 1 June is 30 May. The uptime must not follow, which is what lets a caller
    // tell a changed clock from time that really passed.
    clock.ShiftWallClock(-TimeSpan::FromDays(2));  // the player sets the clock back
    EXPECT_EQ(clock.UtcNow(), DateTime(2021, 5, 30, 12, 1, 30));
    EXPECT_EQ(clock.UptimeSinceBoot(), TimeSpan::FromHours(3) + TimeSpan::FromSeconds(90));
    clock.Reboot();
    EXPECT_EQ(clock.UptimeSinceBoot(), TimeSpan::Zero);
    clock.SetUtcNow(DateTime(2022, 1, 1, 0, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);  // ticks taken as UTC
    EXPECT_EQ(clock.UtcNow(), DateTime(2022, 1, 1));
    EXPECT_EQ(clock.LocalZone()->OffsetAtUtc(0).offset, TimeSpan::Zero);  // UTC by default
}

TEST(ScopedDeviceClock, InstallsAndRestoresNested) {
    DeviceClock* system = &DeviceClock::System();
    EXPECT_EQ(&DeviceClock::Current(), system);
    ManualDeviceClock outer(DateTime(2020, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    ManualDeviceClock inner(DateTime(2030, 1, 1, 0, 0, 0, DateTimeKind::Utc));
    {
        ScopedDeviceClock a(outer);
        // DateTime::UtcNow goes through the installed clock, so code that asks for the time needs
        // no clock passed to it.
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2020, 1, 1));
        {
            ScopedDeviceClock b(inner);
            EXPECT_EQ(DateTime::UtcNow(), DateTime(2030, 1, 1));
        }
        // Leaving the inner scope must bring back the outer clock, not the system one, so each
        // installer has to remember what it replaced.
        EXPECT_EQ(&DeviceClock::Current(), &outer);
    }
    EXPECT_EQ(&DeviceClock::Current(), system);
}

TEST(SystemDeviceClock, ReadsTheRealClocks) {
    DeviceClock& clock = DeviceClock::System();
    // The reading is bracketed by two readings of the same real clock. The extra millisecond on
    // either side leaves room for the two being cut to whole milliseconds differently.
    auto before = std::chrono::system_clock::now();
    DateTime now = clock.UtcNow();
    auto after = std::chrono::system_clock::now();
    const auto ms = [](auto t) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
    };
    EXPECT_EQ(now.Kind(), DateTimeKind::Utc);
    EXPECT_GE(now.ToUnixTimeMilliseconds(), ms(before) - 1);
    EXPECT_LE(now.ToUnixTimeMilliseconds(), ms(after) + 1);
    TimeSpan up1 = clock.UptimeSinceBoot();
    TimeSpan up2 = clock.UptimeSinceBoot();
    EXPECT_GT(up1, TimeSpan::Zero);
    // Two readings in a row may be equal, so the uptime is required not to fall rather than to
    // grow.
    EXPECT_GE(up2, up1);
}

TEST(SimpleTimeZone, TransitionsAtTheGivenLocalTimes) {
    auto cet = SimpleTimeZone::CentralEurope();
    struct Case {
        std::int64_t utc;
        int offsetHours;
        bool daylight;
    };
    // Both changes happen at 01:00 UTC, and the rows stand one second before and exactly on them.
    // On 28 March 00:59:59 is still +1 and 01:00:00 is +2; on 31 October it goes the other way.
    const Case cases[] = {
        {UtcTicks(2021, 3, 28, 0, 59, 59), 1, false},
        {UtcTicks(2021, 3, 28, 1), 2, true},
        {UtcTicks(2021, 6, 1, 12), 2, true},
        {UtcTicks(2021, 10, 31, 0, 59, 59), 2, true},
        {UtcTicks(2021, 10, 31, 1), 1, false},
        {UtcTicks(2021, 12, 31, 23), 1, false},
        {UtcTicks(2024, 3, 31, 1), 2, true},  // last Sunday of March 2024 is the 31st
    };
    for (const auto& c : cases) {
        auto info = cet->OffsetAtUtc(c.utc);
        EXPECT_EQ(info.offset, TimeSpan::FromHours(c.offsetHours)) << DateTime(c.utc);
        EXPECT_EQ(info.isDaylight, c.daylight) << DateTime(c.utc);
    }

    // Clocks jump from 02:00 to 03:00 that morning, so 02:30 never occurs. It is marked invalid
    // and answered with the standard offset.
    auto gap = cet->OffsetForLocal(UtcTicks(2021, 3, 28, 2, 30));
    EXPECT_TRUE(gap.invalid);
    EXPECT_FALSE(gap.ambiguous);
    EXPECT_EQ(gap.offset, TimeSpan::FromHours(1));
    // 02:30 comes twice that night, at 00:30 UTC with +2 and at 01:30 UTC with +1. The standard
    // offset is the main answer and the summer one is given beside it.
    auto repeated = cet->OffsetForLocal(UtcTicks(2021, 10, 31, 2, 30));
    EXPECT_TRUE(repeated.ambiguous);
    EXPECT_EQ(repeated.offset, TimeSpan::FromHours(1));
    EXPECT_EQ(repeated.daylightOffset, TimeSpan::FromHours(2));
    auto summer = cet->OffsetForLocal(UtcTicks(2021, 6, 1, 12));
    EXPECT_FALSE(summer.ambiguous || summer.invalid);
    EXPECT_TRUE(summer.isDaylight);
    EXPECT_EQ(summer.offset, TimeSpan::FromHours(2));

    // Southern hemisphere: daylight saving spans the new year.
    SimpleTimeZone sydney(TimeSpan::FromHours(10), TimeSpan::FromHours(1),
                          {10, 1, DayOfWeek::Sunday, TimeSpan::FromHours(2)},
                          {4, 1, DayOfWeek::Sunday, TimeSpan::FromHours(3)});
    EXPECT_EQ(sydney.OffsetAtUtc(UtcTicks(2021, 1, 15, 0)).offset, TimeSpan::FromHours(11));
    EXPECT_EQ(sydney.OffsetAtUtc(UtcTicks(2021, 7, 15, 0)).offset, TimeSpan::FromHours(10));
    // 20:00 UTC on 31 December is already 07:00 on 1 January in this zone, so the UTC year and the
    // local year differ while daylight saving goes on.
    EXPECT_EQ(sydney.OffsetAtUtc(UtcTicks(2021, 12, 31, 20)).offset, TimeSpan::FromHours(11));

    auto fixed = SimpleTimeZone::Fixed(TimeSpan(5, 30, 0));
    EXPECT_EQ(fixed->OffsetForLocal(UtcTicks(2021, 6, 1, 0)).offset, TimeSpan(5, 30, 0));
    EXPECT_EQ(fixed->UtcOffset(DateTime(2021, 6, 1, 0, 0, 0, DateTimeKind::Utc)), TimeSpan(5, 30, 0));
}

TEST(SystemTimeZone, HonoursTzAndAgreesWithTheSameRules) {
    // POSIX counts offsets westwards, so CET-1 lies one hour east of UTC. M3.5.0 and M10.5.0 are
    // the last Sundays of March and October; the first change takes the default 02:00, the second
    // is given as 03:00.
    ScopedTz tz("CET-1CEST,M3.5.0,M10.5.0/3");
    SystemTimeZone system;
    auto rules = SimpleTimeZone::CentralEurope();
    // Half-hour steps over two days compare 96 instants, with the change at 01:00 UTC on the 28th
    // among them.
    for (std::int64_t utc = UtcTicks(2021, 3, 27, 0); utc < UtcTicks(2021, 3, 29, 0);
         utc += 30 * TimeSpan::TicksPerMinute) {
        EXPECT_EQ(system.OffsetAtUtc(utc).offset, rules->OffsetAtUtc(utc).offset) << DateTime(utc);
        EXPECT_EQ(system.OffsetAtUtc(utc).isDaylight, rules->OffsetAtUtc(utc).isDaylight) << DateTime(utc);
    }
    // Walks local times this time; 02:00 and 02:30 on 31 October are the repeated ones it meets.
    for (std::int64_t local = UtcTicks(2021, 10, 30, 0); local < UtcTicks(2021, 11, 1, 0);
         local += 30 * TimeSpan::TicksPerMinute) {
        auto a = system.OffsetForLocal(local);
        auto b = rules->OffsetForLocal(local);
        EXPECT_EQ(a.offset, b.offset) << DateTime(local);
        EXPECT_EQ(a.ambiguous, b.ambiguous) << DateTime(local);
        EXPECT_EQ(a.invalid, b.invalid) << DateTime(local);
    }
    EXPECT_TRUE(system.OffsetForLocal(UtcTicks(2021, 3, 28, 2, 30)).invalid);

    // The system clock's zone follows a change of TZ.
    {
        ScopedTz other("UTC0");
        EXPECT_EQ(DeviceClock::System().LocalZone()->OffsetAtUtc(UtcTicks(2021, 6, 1, 0)).offset, TimeSpan::Zero);
    }
    // Once the inner TZ is gone the outer one applies again: +2 in June.
    EXPECT_EQ(DeviceClock::System().LocalZone()->OffsetAtUtc(UtcTicks(2021, 6, 1, 0)).offset, TimeSpan::FromHours(2));
}
