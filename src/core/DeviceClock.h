#pragma once
// The one source of device time: the device's UTC wall clock, the time since
// boot (sleep included) and the device's local time zone. Everything that
// reads the device clock goes through DeviceClock::Current(), so tests can
// install a ManualDeviceClock with ScopedDeviceClock and never sleep.
#include <cstdint>
#include <memory>
#include <mutex>

#include "core/DateTime.h"

namespace Korv {

// Offset of local time from UTC (local = UTC + offset) at one UTC instant.
struct UtcOffsetInfo {
    TimeSpan offset;
    bool isDaylight = false;
};

// How a local wall-clock time maps to UTC.
struct LocalTimeInfo {
    // The offset conversions use: the only one for a normal time, the
    // standard one for a repeated (ambiguous) or skipped (invalid) time.
    TimeSpan offset;
    bool isDaylight = false;  // offset is a daylight-saving one
    bool ambiguous = false;   // the wall clock shows this time twice
    bool invalid = false;     // the wall clock skips this time
    TimeSpan daylightOffset;  // for an ambiguous time: the offset of its daylight occurrence
};

class TimeZone {
public:
    virtual ~TimeZone() = default;
    // Ticks are 100 ns since 0001-01-01; they may lie slightly outside the
    // date-time range (a local time near MinValue converted to UTC).
    virtual UtcOffsetInfo OffsetAtUtc(std::int64_t utcTicks) const = 0;
    // Classifies a wall-clock time. The default probes OffsetAtUtc a day
    // either side, which holds for zones with at most one transition in two days.
    virtual LocalTimeInfo OffsetForLocal(std::int64_t localTicks) const;
    // The offset for a date-time of any kind: UTC values by instant, local
    // and unspecified values as wall-clock times.
    TimeSpan UtcOffset(DateTime value) const;
};

// A fixed offset, or a zone with one yearly daylight-saving period.
class SimpleTimeZone : public TimeZone {
public:
    // A yearly transition: the given weekday of the week-th week of month
    // (week 5 means the last one), at a local time of day. The start is
    // given in standard time, the end in daylight time.
    struct Transition {
        int month = 1;
        int week = 1;
        Korv::DayOfWeek dayOfWeek = Korv::DayOfWeek::Sunday;
        TimeSpan timeOfDay;
    };

    explicit SimpleTimeZone(TimeSpan fixedOffset);
    SimpleTimeZone(TimeSpan standardOffset, TimeSpan daylightDelta, Transition start, Transition end);

    static std::shared_ptr<const SimpleTimeZone> Fixed(TimeSpan offset);
    // Central European time: +01:00, +02:00 from the last Sunday of March
    // 02:00 to the last Sunday of October 03:00.
    static std::shared_ptr<const SimpleTimeZone> CentralEurope();

    UtcOffsetInfo OffsetAtUtc(std::int64_t utcTicks) const override;

    TimeSpan StandardOffset() const { return standard_; }
    bool HasDaylightSaving() const { return hasDst_; }

private:
    // Local ticks of a transition in a year, in the clock time it is given in.
    static std::int64_t TransitionTicks(const Transition& t, int year);

    TimeSpan standard_;
    TimeSpan delta_;
    bool hasDst_ = false;
    Transition start_;
    Transition end_;
};

// The operating system's local zone (TZ honoured, re-read on every query).
class SystemTimeZone : public TimeZone {
public:
    UtcOffsetInfo OffsetAtUtc(std::int64_t utcTicks) const override;
};

class DeviceClock {
public:
    virtual ~DeviceClock() = default;

    // The device's wall clock, UTC kind.
    virtual DateTime UtcNow() const = 0;
    // Time since the device booted, time asleep included.
    virtual TimeSpan UptimeSinceBoot() const = 0;
    virtual std::shared_ptr<const TimeZone> LocalZone() const = 0;

    // The installed clock (the system clock unless one was installed).
    static DeviceClock& Current() noexcept;
    static DeviceClock& System() noexcept;
    // Installs a clock the caller keeps alive; null restores the system
    // clock. Returns the previously installed one.
    static DeviceClock* SetCurrent(DeviceClock* clock) noexcept;
};

// CLOCK_REALTIME, CLOCK_BOOTTIME and the system zone.
class SystemDeviceClock : public DeviceClock {
public:
    SystemDeviceClock();
    DateTime UtcNow() const override;
    TimeSpan UptimeSinceBoot() const override;
    std::shared_ptr<const TimeZone> LocalZone() const override;

private:
    std::shared_ptr<const TimeZone> zone_;
};

// A clock that moves only when told to; for tests and tools.
class ManualDeviceClock : public DeviceClock {
public:
    // Starts at 2021-06-01 12:00 UTC, one hour after boot, in UTC.
    ManualDeviceClock();
    explicit ManualDeviceClock(DateTime utcNow, TimeSpan uptime = TimeSpan::FromHours(1),
                               std::shared_ptr<const TimeZone> zone = nullptr);

    DateTime UtcNow() const override;
    TimeSpan UptimeSinceBoot() const override;
    std::shared_ptr<const TimeZone> LocalZone() const override;

    // The ticks are taken as UTC whatever the kind.
    void SetUtcNow(DateTime utcNow);
    void SetUptime(TimeSpan uptime);
    // A running device: wall clock and uptime move together.
    void Advance(TimeSpan span);
    // Moves the wall clock only, as a player changing the device time.
    void ShiftWallClock(TimeSpan span);
    // A reboot: uptime starts again from the given value.
    void Reboot(TimeSpan uptimeAfterBoot = TimeSpan::Zero);
    // Null means UTC.
    void SetZone(std::shared_ptr<const TimeZone> zone);
    void SetFixedOffset(TimeSpan offset);

private:
    mutable std::mutex mutex_;
    DateTime utcNow_;
    TimeSpan uptime_;
    std::shared_ptr<const TimeZone> zone_;
};

// Installs a clock as current for its lifetime, then restores the one before.
class ScopedDeviceClock {
public:
    explicit ScopedDeviceClock(DeviceClock& clock) noexcept;
    ~ScopedDeviceClock();
    ScopedDeviceClock(const ScopedDeviceClock&) = delete;
    ScopedDeviceClock& operator=(const ScopedDeviceClock&) = delete;

private:
    DeviceClock* previous_;
};

}  // namespace Korv
