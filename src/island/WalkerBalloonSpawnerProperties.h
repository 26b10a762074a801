/*
 * Holds the spawn settings as values fixed at construction: there are no setters, and the getters
 * only hand out what the constructor stored. The key constants tie each member to its entry in the
 * balancing data, while the balloon kinds and groups arrive as finished shared objects. The two
 * namespaces at the end tell the properties store where the object sits, what type names its parts
 * carry, and that it belongs to the fixed set.
 */
#pragma once
// Balancing data of when walker balloons appear (base key "walkerBalloons"):
// the limits and pauses of the normal balloons and of the present waves,
// with every balloon kind and every balloon group of the balancing data.
#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

// Declarations are enough here because this header only stores shared pointers to these types;
// code that looks inside a balloon kind or group has to include its full header.
class WalkerBalloonGroupProperties;
class WalkerBalloonProperties;

class WalkerBalloonSpawnerProperties : public BaseProperties {
public:
    // These strings must match the balancing data letter for letter, since the constructor looks
    // the values up by them.
    static constexpr std::string_view MaxBalloonsKey = "maxBalloons";
    static constexpr std::string_view MinSpawnDelayKey = "minSpawnDelay";
    static constexpr std::string_view MaxSpawnDelayKey = "maxSpawnDelay";
    static constexpr std::string_view PresentWaveDurationSecondsKey = "presentWaveDurationSeconds";
    static constexpr std::string_view PresentWaveIntervalSecondsKey = "presentWaveIntervalSeconds";
    static constexpr std::string_view PresentWaveMaxCollectKey = "presentWaveMaxCollect";
    static constexpr std::string_view PresentWaveMaxPresentBalloonsKey = "presentWaveMaxPresentBalloons";
    static constexpr std::string_view PresentWaveMinSpawnDelayKey = "presentWaveMinSpawnDelay";
    static constexpr std::string_view PresentWaveMaxSpawnDelayKey = "presentWaveMaxSpawnDelay";
    static constexpr std::string_view PresentWaveEnabledKey = "presentWaveEnabled";

    WalkerBalloonSpawnerProperties(
        const PropertiesDictionary& propsDict, std::string baseKey,
        std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>> walkerBalloonProperties,
        std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>> walkerBalloonGroupProperties);

    // Inside the class this method's name hides the type of the same name, which is why the type
    // is written with Korv:: throughout. The reference points into this object and lives no longer
    // than it does; a caller that needs an entry for longer copies the shared pointer.
    const std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>>& WalkerBalloonProperties() const {
        return _walkerBalloonProperties;
    }
    const std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>>& WalkerBalloonGroupProperties() const {
        return _walkerBalloonGroupProperties;
    }

    int MaxBalloons() const { return _maxBalloons; }
    float MinSpawnDelay() const { return _minSpawnDelay; }
    float MaxSpawnDelay() const { return _maxSpawnDelay; }
    double PresentWaveDurationSeconds() const { return _presentWaveDurationSeconds; }
    double PresentWaveIntervalSeconds() const { return _presentWaveIntervalSeconds; }
    int PresentWaveMaxCollect() const { return _presentWaveMaxCollect; }
    int PresentWaveMaxPresentBalloons() const { return _presentWaveMaxPresentBalloons; }
    float PresentWaveMinSpawnDelay() const { return _presentWaveMinSpawnDelay; }
    float PresentWaveMaxSpawnDelay() const { return _presentWaveMaxSpawnDelay; }
    bool PresentWaveEnabled() const { return _presentWaveEnabled; }

private:
    std::vector<std::shared_ptr<Korv::WalkerBalloonProperties>> _walkerBalloonProperties;
    std::vector<std::shared_ptr<Korv::WalkerBalloonGroupProperties>> _walkerBalloonGroupProperties;
    // Members are initialised in the order they are declared here, whatever order the constructor
    // lists them in, so keep both in step when adding one.
    int _maxBalloons;
    float _minSpawnDelay;
    float _maxSpawnDelay;
    double _presentWaveDurationSeconds;
    double _presentWaveIntervalSeconds;
    int _presentWaveMaxCollect;
    int _presentWaveMaxPresentBalloons;
    float _presentWaveMinSpawnDelay;
    float _presentWaveMaxSpawnDelay;
    bool _presentWaveEnabled;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view WalkerBalloonSpawnerPropertiesBaseKey = "walkerBalloons";
inline constexpr std::string_view WalkerBalloonPropertiesTypeKey = "walkerBalloon";
inline constexpr std::string_view WalkerBalloonGroupPropertiesTypeKey = "walkerBalloonGroup";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
// The slot has the same name as the properties class, so without Korv:: the template argument
// would name the slot itself.
struct WalkerBalloonSpawnerProperties : FixedSlot<Korv::WalkerBalloonSpawnerProperties> {};
}  // namespace Slots

}  // namespace Korv
