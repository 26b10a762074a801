/*
 * Restores the stored end of the day and, when a derived class calls TryLapseDay, compares it with
 * the trusted clock and moves it on once it has passed.
 */
#include "core/services/DailyManager.h"

#include <cstdint>
#include <utility>

#include "core/services/AntiCheatDateTime.h"

namespace Korv {

DailyManager::DailyManager(StorageDictionary storage) : _storage(std::move(storage)) {
    if (auto ticks = _storage.GetIfPresent<std::int64_t>(EndTimeStampTicksKey)) {
        // Ticks outside the DateTime range are ignored, which leaves no end, so the next
        // TryLapseDay lapses at once.
        if (*ticks >= DateTime::MinTicks && *ticks <= DateTime::MaxTicks)
            _endTimestampUTC = DateTime(*ticks, DateTimeKind::Utc);
    }
}

TimeSpan DailyManager::TimeLeft() const {
    if (!_endTimestampUTC) return TimeSpan::Zero;
    return *_endTimestampUTC - AntiCheatDateTime::UtcNow();
}

bool DailyManager::HasDayLapsed() const {
    return !_endTimestampUTC || *_endTimestampUTC < AntiCheatDateTime::UtcNow();
}

void DailyManager::TryLapseDay() {
    if (!HasDayLapsed()) return;
    const TimeSpan timeSinceLapse =
        _endTimestampUTC ? AntiCheatDateTime::UtcNow() - *_endTimestampUTC : TimeSpan::Zero;
    // The new end is set before the callback, so OnDayLapsed already sees the new day.
    _endTimestampUTC = AntiCheatDateTime::TimeTillMidnightInUtc();
    OnDayLapsed(timeSinceLapse);
}

StorageDictionary DailyManager::Serialize() {
    if (_endTimestampUTC) {
        _storage.Set(EndTimeStampTicksKey, _endTimestampUTC->Ticks());
    } else {
        _storage.Remove(EndTimeStampTicksKey);
    }
    return _storage;
}

}  // namespace Korv
