/*
 * Decides whether present balloons may spawn, from the running event's age and a stored count of
 * collected presents. The phase within the cycle is worked out from the event's start on each
 * check that finds the event enabled, while the stored end time only tells when the count belongs
 * to an earlier cycle. The reset happens inside that check, so a count read before it can still be
 * the old cycle's.
 */
#include "island/PresentWalkerBalloonWaveController.h"

#include <cmath>
#include <utility>

#include "core/services/AntiCheatDateTime.h"
#include "minigames/PresentsEventManager.h"

namespace Korv {

const StoredFields<PresentWalkerBalloonWaveController>& PresentWalkerBalloonWaveController::Fields() {
    static const StoredFields<PresentWalkerBalloonWaveController> fields{
        Stored(PresentsCollectedKey, &PresentWalkerBalloonWaveController::_presentsCollected, 0),
        Stored(WaveEndTimeKey, &PresentWalkerBalloonWaveController::_waveEndTime, DateTime::MinValue),
    };
    return fields;
}

PresentWalkerBalloonWaveController::PresentWalkerBalloonWaveController(StorageDictionary storage,
                                                                       PresentsEventManager* presentsEventManager,
                                                                       int maxCollect, double waveDuration,
                                                                       double waveInterval, bool enabled)
    : _storage(std::move(storage)),
      _presentsEventManager(presentsEventManager),
      _maxCollect(maxCollect),
      _waveDuration(waveDuration),
      _waveInterval(waveInterval),
      _enabled(enabled) {
    Fields().Read(*this, _storage);
}

bool PresentWalkerBalloonWaveController::CanSpawnMoreBalloons() {
    if (!_enabled || !_presentsEventManager) return false;
    const auto event = _presentsEventManager->CurrentPresentsEvent();
    if (!event || !event->AssetsLoaded() || event->CurrentState() != PresentsEvent::State::Enabled) return false;
    const DateTime now = AntiCheatDateTime::UtcNow();
    const double elapsed = (now - event->StartTime()).TotalSeconds();
    const double cycle = _waveDuration + _waveInterval;
    // With a wave of 60 s and a pause of 240 s, 700 s elapsed gives t = 100: no spawning, and a
    // reset now would set the end 200 s ahead.
    const double t = std::fmod(elapsed, cycle);
    // The default end time, MinValue, lies in the past, so the first check without a stored end
    // starts a cycle here.
    if (now > _waveEndTime) {
        _presentsCollected = 0;
        _waveEndTime = now + TimeSpan::FromSeconds(cycle - t);
    }
    return t < _waveDuration && _presentsCollected < _maxCollect;
}

StorageDictionary PresentWalkerBalloonWaveController::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
