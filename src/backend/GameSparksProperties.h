#pragma once
// Balancing data of the backend connection (base key "gameSparks").
// The auto-syncer's two intervals.

#include <string_view>
#include "content/properties/FixedSlot.h"
#include <string>

#include "content/properties/BaseProperties.h"

namespace Korv {

class GameSparksProperties : public BaseProperties {
public:
    GameSparksProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    // Minutes between sync events while signed in, and between checks while not.
    double AuthenticatedSyncIntervalMinutes() const { return _authenticatedSyncIntervalMinutes; }
    double NotAuthenticatedSyncIntervalMinutes() const { return _notAuthenticatedSyncIntervalMinutes; }

private:
    double _authenticatedSyncIntervalMinutes;
    double _notAuthenticatedSyncIntervalMinutes;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view GameSparksPropertiesBaseKey = "gameSparks";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct GameSparksProperties : FixedSlot<Korv::GameSparksProperties> {};
}  // namespace Slots

}  // namespace Korv
