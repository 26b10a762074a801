/*
 * Reads the announcement's asset key once, at construction, with an empty string as the default;
 * the base comes first because GetProperty depends on it.
 */
#include "liveops/DiamondKeysCurrencyExchangeEventTriggerProperties.h"

#include <utility>

namespace Korv {

DiamondKeysCurrencyExchangeEventTriggerProperties::DiamondKeysCurrencyExchangeEventTriggerProperties(
    const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _announcementKey(GetProperty<std::string>("announcementKey", std::string())) {}

}  // namespace Korv
