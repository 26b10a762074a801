/*
 * Supplies UTC time, uptime and local-zone offsets behind two interfaces, one for clocks and one
 * for zones. A zone has to implement just OffsetAtUtc(); the base class works out the offset of a
 * wall-clock reading by trying candidate offsets against it. The current clock is a process-wide
 * atomic pointer that owns nothing, and the system clock stands in while it is null. The manual
 * clock guards its readings with a mutex, so one thread may move time while another reads it.
 */
#include "core/DeviceClock.h"

#include <time.h>

#include <atomic>

namespace Korv {
namespace {

constexpr std::int64_t TicksPerDay = TimeSpan::TicksPerDay;

std::atomic<DeviceClock*> g_current{nullptr};

// A year for zone rules, from ticks that may lie a little outside the range.
int YearOf(std::int64_t ticks) {
    if (ticks < DateTime::MinTicks) ticks = DateTime::MinTicks;
    if (ticks > DateTime::MaxTicks) ticks = DateTime::MaxTicks;
    return DateTime(ticks).Year();
}

}  // namespace

// ---- TimeZone -----------------------------------------------------------------

LocalTimeInfo TimeZone::OffsetForLocal(std::int64_t localTicks) const {
    UtcOffsetInfo before = OffsetAtUtc(localTicks - TicksPerDay);
    UtcOffsetInfo after = OffsetAtUtc(localTicks + TicksPerDay);
    // A candidate fits when converting with it lands on an instant where that same offset is in
    // force. For 02:30 on 31 October 2021 in CentralEurope(), +02:00 gives 00:30 UTC and +01:00
    // gives 01:30 UTC; the change is at 01:00 UTC, so both fit.
    const auto fits = [&](const UtcOffsetInfo& candidate) {
        return OffsetAtUtc(localTicks - candidate.offset.Ticks()).offset == candidate.offset;
    };
    LocalTimeInfo info;
    if (before.offset == after.offset) {
        UtcOffsetInfo at = OffsetAtUtc(localTicks - before.offset.Ticks());
        info.offset = at.offset;
        info.isDaylight = at.isDaylight;
        return info;
    }
    bool beforeFits = fits(before);
    bool afterFits = fits(after);
    // Which of the two is the standard offset: the one without daylight
    // saving; for a plain change of offset, the one in force afterwards
    // when the hour repeats and the one before when it is skipped.
    if (beforeFits && afterFits) {
        const UtcOffsetInfo& standard = (before.isDaylight && !after.isDaylight) ? after
                                        : (!before.isDaylight && after.isDaylight) ? before
                                                                                   : after;
        // standard refers to before or after itself, not to a copy, so comparing addresses finds
        // the one left over.
        const UtcOffsetInfo& other = &standard == &after ? before : after;
        info.offset = standard.offset;
        info.isDaylight = standard.isDaylight;
        info.ambiguous = true;
        info.daylightOffset = other.offset;
        return info;
    }
    if (beforeFits || afterFits) {
        const UtcOffsetInfo& only = beforeFits ? before : after;
        info.offset = only.offset;
        info.isDaylight = only.isDaylight;
        return info;
    }
    // Neither fits in a skipped hour: 02:30 on 28 March 2021 in CentralEurope() gives 01:30 UTC
    // with +01:00, where +02:00 already holds, and 00:30 UTC with +02:00, where +01:00 still
    // holds. The result is +01:00.
    const UtcOffsetInfo& standard = (before.isDaylight && !after.isDaylight) ? after : before;
    info.offset = standard.offset;
    info.isDaylight = standard.isDaylight;
    info.invalid = true;
    return info;
}

TimeSpan TimeZone::UtcOffset(DateTime value) const {
    if (value.Kind() == DateTimeKind::Utc) return OffsetAtUtc(value.Ticks()).offset;
    LocalTimeInfo info = OffsetForLocal(value.Ticks());
    if (info.ambiguous && value.IsAmbiguousDaylight()) return info.daylightOffset;
    return info.offset;
}

// ---- SimpleTimeZone -------------------------------------------------------------

SimpleTimeZone::SimpleTimeZone(TimeSpan fixedOffset) : standard_(fixedOffset) {}

SimpleTimeZone::SimpleTimeZone(TimeSpan standardOffset, TimeSpan daylightDelta, Transition start, Transition end)
    : standard_(standardOffset), delta_(daylightDelta), hasDst_(daylightDelta != TimeSpan::Zero), start_(start),
      end_(end) {}

std::shared_ptr<const SimpleTimeZone> SimpleTimeZone::Fixed(TimeSpan offset) {
    return std::make_shared<const SimpleTimeZone>(offset);
}

// Both changes fall at 01:00 UTC: 02:00 less one hour in March, 03:00 less two hours in October.
std::shared_ptr<const SimpleTimeZone> SimpleTimeZone::CentralEurope() {
    return std::make_shared<const SimpleTimeZone>(TimeSpan::FromHours(1), TimeSpan::FromHours(1),
                                                  Transition{3, 5, DayOfWeek::Sunday, TimeSpan::FromHours(2)},
                                                  Transition{10, 5, DayOfWeek::Sunday, TimeSpan::FromHours(3)});
}

std::int64_t SimpleTimeZone::TransitionTicks(const Transition& t, int year) {
    int firstDow = static_cast<int>(DateTime(year, t.month, 1).DayOfWeek());
    // The modulo finds the first matching weekday, and whole weeks are added to it. In March 2021
    // the first Sunday is the 7th, week 5 gives 35, and stepping back seven days yields the 28th.
    int day = 1 + (static_cast<int>(t.dayOfWeek) - firstDow + 7) % 7 + (t.week - 1) * 7;
    int length = DateTime::DaysInMonth(year, t.month);
    while (day > length) day -= 7;
    return DateTime(year, t.month, day).Ticks() + t.timeOfDay.Ticks();
}

UtcOffsetInfo SimpleTimeZone::OffsetAtUtc(std::int64_t utcTicks) const {
    if (!hasDst_) return {standard_, false};
    // The rules are per local year, so the year is taken after adding the standard offset: 23:30
    // UTC on 31 December already belongs to the next year at +01:00.
    int year = YearOf(utcTicks + standard_.Ticks());
    std::int64_t startUtc = TransitionTicks(start_, year) - standard_.Ticks();
    std::int64_t endUtc = TransitionTicks(end_, year) - standard_.Ticks() - delta_.Ticks();
    // The start is inclusive and the end exclusive. When the start falls later in the year than
    // the end, daylight time is everything outside the stretch between them.
    bool dst = startUtc < endUtc ? (utcTicks >= startUtc && utcTicks < endUtc)
                                 : (utcTicks < endUtc || utcTicks >= startUtc);  // southern hemisphere
    return dst ? UtcOffsetInfo{standard_ + delta_, true} : UtcOffsetInfo{standard_, false};
}

// ---- SystemTimeZone -------------------------------------------------------------

UtcOffsetInfo SystemTimeZone::OffsetAtUtc(std::int64_t utcTicks) const {
    std::int64_t t = utcTicks - DateTime::UnixEpochTicks;
    std::int64_t seconds = t / TimeSpan::TicksPerSecond;
    // Division truncates towards zero, so instants before 1970 need rounding down: one tick before
    // the epoch gives 0 with remainder -1 and becomes second -1.
    if (t % TimeSpan::TicksPerSecond < 0) --seconds;
    time_t value = static_cast<time_t>(seconds);
    struct tm parts {};
    // POSIX does not require localtime_r() to read TZ itself, so this call has to come first.
    tzset();  // pick up a changed TZ
    if (localtime_r(&value, &parts) == nullptr) return {};
    return {TimeSpan(static_cast<std::int64_t>(parts.tm_gmtoff) * TimeSpan::TicksPerSecond), parts.tm_isdst > 0};
}

// ---- DeviceClock ------------------------------------------------------------------

DeviceClock& DeviceClock::System() noexcept {
    static SystemDeviceClock clock;
    return clock;
}

DeviceClock& DeviceClock::Current() noexcept {
    // Acquire pairs with the release in SetCurrent(), so a thread that sees the pointer also sees
    // the finished clock behind it.
    DeviceClock* clock = g_current.load(std::memory_order_acquire);
    return clock ? *clock : System();
}

DeviceClock* DeviceClock::SetCurrent(DeviceClock* clock) noexcept {
    return g_current.exchange(clock, std::memory_order_acq_rel);
}

SystemDeviceClock::SystemDeviceClock() : zone_(std::make_shared<const SystemTimeZone>()) {}

DateTime SystemDeviceClock::UtcNow() const {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::int64_t ticks = DateTime::UnixEpochTicks + static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond +
                         now.tv_nsec / 100;
    return DateTime(ticks, DateTimeKind::Utc);
}

TimeSpan SystemDeviceClock::UptimeSinceBoot() const {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return TimeSpan(static_cast<std::int64_t>(now.tv_sec) * TimeSpan::TicksPerSecond + now.tv_nsec / 100);
}

std::shared_ptr<const TimeZone> SystemDeviceClock::LocalZone() const { return zone_; }

// ---- ManualDeviceClock ----------------------------------------------------------

ManualDeviceClock::ManualDeviceClock()
    : ManualDeviceClock(DateTime(2021, 6, 1, 12, 0, 0, DateTimeKind::Utc)) {}

ManualDeviceClock::ManualDeviceClock(DateTime utcNow, TimeSpan uptime, std::shared_ptr<const TimeZone> zone)
    : utcNow_(DateTime::SpecifyKind(utcNow, DateTimeKind::Utc)),
      uptime_(uptime),
      zone_(zone ? std::move(zone) : SimpleTimeZone::Fixed(TimeSpan::Zero)) {}

DateTime ManualDeviceClock::UtcNow() const {
    std::lock_guard lock(mutex_);
    return utcNow_;
}

TimeSpan ManualDeviceClock::UptimeSinceBoot() const {
    std::lock_guard lock(mutex_);
    return uptime_;
}

std::shared_ptr<const TimeZone> ManualDeviceClock::LocalZone() const {
    std::lock_guard lock(mutex_);
    return zone_;
}

void ManualDeviceClock::SetUtcNow(DateTime utcNow) {
    std::lock_guard lock(mutex_);
    utcNow_ = DateTime::SpecifyKind(utcNow, DateTimeKind::Utc);
}

void ManualDeviceClock::SetUptime(TimeSpan uptime) {
    std::lock_guard lock(mutex_);
    uptime_ = uptime;
}

// The apparent boot moment, utcNow_ minus uptime_, stays the same here, whereas ShiftWallClock()
// and Reboot() can change it.
void ManualDeviceClock::Advance(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utcNow_ = utcNow_ + span;
    uptime_ = uptime_ + span;
}

void ManualDeviceClock::ShiftWallClock(TimeSpan span) {
    std::lock_guard lock(mutex_);
    utcNow_ = utcNow_ + span;
}

void ManualDeviceClock::Reboot(TimeSpan uptimeAfterBoot) {
    std::lock_guard lock(mutex_);
    uptime_ = uptimeAfterBoot;
}

void ManualDeviceClock::SetZone(std::shared_ptr<const TimeZone> zone) {
    std::lock_guard lock(mutex_);
    zone_ = zone ? std::move(zone) : SimpleTimeZone::Fixed(TimeSpan::Zero);
}

// No lock is taken here because SetZone() takes it, and mutex_ is not recursive.
void ManualDeviceClock::SetFixedOffset(TimeSpan offset) { SetZone(SimpleTimeZone::Fixed(offset)); }

// ---- ScopedDeviceClock ------------------------------------------------------------

ScopedDeviceClock::ScopedDeviceClock(DeviceClock& clock) noexcept : previous_(DeviceClock::SetCurrent(&clock)) {}

// Nested scopes must end in reverse order, or a later one would put back a clock whose scope has
// already ended.
ScopedDeviceClock::~ScopedDeviceClock() { DeviceClock::SetCurrent(previous_); }

}  // namespace Korv
