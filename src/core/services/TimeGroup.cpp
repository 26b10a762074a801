/*
 * Keeps a scalable clock as a base time plus scaled ticks since a start, and stores those three
 * values. With scale 2, base 50,000,000 and 30,000,000 ticks elapsed, GetTime gives 110,000,000 *
 * 1e-7 = 11 seconds.
 */
#include "core/services/TimeGroup.h"

#include <algorithm>

#include "core/services/AntiCheatDateTime.h"
#include "core/storage/StoredFields.h"

namespace Korv {

const StoredFields<TimeGroup>& TimeGroup::Fields() {
    static const StoredFields<TimeGroup> fields{
        Stored(BaseTimeKey, &TimeGroup::_baseTime, std::int64_t{0}),
        // A group never stored starts now.
        Stored(StartTicksKey, &TimeGroup::_startTicks, [] { return AntiCheatDateTime::UtcNow().Ticks(); }),
        Stored(ScaleKey, &TimeGroup::_scale, 1.0),
    };
    return fields;
}

TimeGroup::TimeGroup(StorageDictionary storage) : _storage(std::move(storage)) { Fields().Read(*this, _storage); }

// The result is reused while the clock generation is unchanged; generation 0 never counts as
// cached.
double TimeGroup::GetTime() const {
    const std::uint64_t generation = AntiCheatDateTime::ClockGeneration();
    if (generation != 0 && generation == _cachedGeneration) return _cachedTime;
    const std::int64_t now = AntiCheatDateTime::UtcNow().Ticks();
    _cachedTime = (_scale * static_cast<double>(now - _startTicks) + static_cast<double>(_baseTime)) * 1e-7;
    // Read after UtcNow(): the first reading may initialise the clock.
    _cachedGeneration = AntiCheatDateTime::ClockGeneration();
    return _cachedTime;
}

void TimeGroup::SetScale(double scale) {
    // Banks the time reached under the old scale before start and scale change, so the clock does
    // not jump. A scale below 1, such as 0.5, becomes 1.
    _baseTime = static_cast<std::int64_t>(GetTime() * 1e7);
    _startTicks = AntiCheatDateTime::UtcNow().Ticks();
    _scale = std::max(1.0, scale);
    _cachedGeneration = 0;
}

StorageDictionary TimeGroup::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
