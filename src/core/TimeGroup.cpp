/*
 * Runs a scaled clock on top of AntiCheatDateTime: ticks since a start, times the scale, plus a
 * base. Ticks are 1e-7 seconds, and the three values load from and save to the storage dictionary.
 */
#include "core/TimeGroup.h"

#include <algorithm>

#include "core/AntiCheatDateTime.h"

namespace Korv {

TimeGroup::TimeGroup(StorageDictionary storage) : _storage(std::move(storage)) {
    _baseTime = _storage.Get<std::int64_t>(BaseTimeKey, 0);
    _startTicks = _storage.Contains(StartTicksKey) ? _storage.Get<std::int64_t>(StartTicksKey, 0)
                                                   : AntiCheatDateTime::UtcNow().Ticks();
    _scale = _storage.Get<double>(ScaleKey, 1.0);
}

double TimeGroup::GetTime() const {
    const std::int64_t now = AntiCheatDateTime::UtcNow().Ticks();
    return (_scale * static_cast<double>(now - _startTicks) + static_cast<double>(_baseTime)) * 1e-7;
}

void TimeGroup::SetScale(double scale) {
    // The base must be taken before start and scale change, or the time would jump. Ten seconds at
    // scale 2 from base 0 become a base of 20 seconds.
    _baseTime = static_cast<std::int64_t>(GetTime() * 1e7);
    _startTicks = AntiCheatDateTime::UtcNow().Ticks();
    // Scales below 1 are raised to 1.
    _scale = std::max(1.0, scale);
}

StorageDictionary TimeGroup::Serialize() const {
    _storage.Set(BaseTimeKey, _baseTime);
    _storage.Set(StartTicksKey, _startTicks);
    _storage.Set(ScaleKey, _scale);
    return _storage;
}

}  // namespace Korv
