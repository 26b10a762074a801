/*
 * Reads the two sync intervals from the balancing data once, at construction, with 30 and 5
 * minutes as the default values.
 */
#include "backend/GameSparksProperties.h"

#include <utility>

namespace Korv {

GameSparksProperties::GameSparksProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _authenticatedSyncIntervalMinutes(GetProperty<double>("authenticatedSyncIntervalMinutes", 30.0)),
      _notAuthenticatedSyncIntervalMinutes(GetProperty<double>("notAuthenticatedSyncIntervalMinutes", 5.0)) {}

}  // namespace Korv
