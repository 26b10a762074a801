/*
 * Reads the balancing values of the walker balloons once, at construction, and keeps them as plain
 * members beside the two lists handed in ready built.
 */
#include "island/WalkerBalloonSpawnerProperties.h"

#include <utility>

namespace Korv {

// The base class is built first, so GetProperty can already be used by the member initialisers;
// baseKey has been moved from by then and must not be read again. Each lookup carries its own
// fallback, for example 5 balloons and a pause between 5 and 30 seconds, while present waves use 3
// balloons and 3 to 8.
WalkerBalloonSpawnerProperties::WalkerBalloonSpawnerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey,
    std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>> walkerBalloonProperties,
    std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>> walkerBalloonGroupProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _walkerBalloonProperties(std::move(walkerBalloonProperties)),
      _walkerBalloonGroupProperties(std::move(walkerBalloonGroupProperties)),
      _maxBalloons(GetProperty<int>(MaxBalloonsKey, 5, true)),
      _minSpawnDelay(GetProperty<float>(MinSpawnDelayKey, 5.0f, true)),
      _maxSpawnDelay(GetProperty<float>(MaxSpawnDelayKey, 30.0f, true)),
      _presentWaveDurationSeconds(GetProperty<double>(PresentWaveDurationSecondsKey, 30.0, true)),
      _presentWaveIntervalSeconds(GetProperty<double>(PresentWaveIntervalSecondsKey, 120.0, true)),
      _presentWaveMaxCollect(GetProperty<int>(PresentWaveMaxCollectKey, 5, true)),
      _presentWaveMaxPresentBalloons(GetProperty<int>(PresentWaveMaxPresentBalloonsKey, 3, true)),
      _presentWaveMinSpawnDelay(GetProperty<float>(PresentWaveMinSpawnDelayKey, 3.0f, true)),
      _presentWaveMaxSpawnDelay(GetProperty<float>(PresentWaveMaxSpawnDelayKey, 8.0f, true)),
      _presentWaveEnabled(GetProperty<bool>(PresentWaveEnabledKey, true, true)) {}

}  // namespace Korv
