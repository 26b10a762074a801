#pragma once
// Times the present balloons of every island during a presents event: each
// cycle from the event's start opens with a wave, then pauses; within one
// cycle at most a set number of presents may be collected from balloons.
// The count and the end of the current cycle are kept in the save.
#include <string_view>

#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"

namespace Korv {

class PresentsEventManager;

class PresentWalkerBalloonWaveController : public IStorable {
public:
    static constexpr std::string_view PresentsCollectedKey = "PresentsCollected";
    static constexpr std::string_view WaveEndTimeKey = "WaveEndTime";

    PresentWalkerBalloonWaveController(StorageDictionary storage, PresentsEventManager* presentsEventManager,
                                       int maxCollect, double waveDuration, double waveInterval, bool enabled);

    // On the trusted clock; a passed cycle end first resets the count.
    bool CanSpawnMoreBalloons();
    void PresentCollected() { ++_presentsCollected; }
    int PresentsCollected() const { return _presentsCollected; }
    DateTime WaveEndTime() const { return _waveEndTime; }

    StorageDictionary Serialize() const override;

private:
    static const StoredFields<PresentWalkerBalloonWaveController>& Fields();

    StorageDictionary _storage;
    PresentsEventManager* _presentsEventManager;
    int _maxCollect;
    double _waveDuration;
    double _waveInterval;
    bool _enabled;
    DateTime _waveEndTime = DateTime::MinValue;
    int _presentsCollected = 0;
};

}  // namespace Korv
