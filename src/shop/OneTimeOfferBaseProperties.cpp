/*
 * Reads the settings that both one-time offers share, once at construction; each key carries a
 * fallback, such as 28800 seconds (eight hours).
 */
#include "shop/OneTimeOfferBaseProperties.h"

#include <utility>

namespace Korv {

OneTimeOfferBaseProperties::OneTimeOfferBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _minimumLevelRequired(GetProperty<int>(MinimumLevelRequiredKey, 10)),
      _cooldownSeconds(GetProperty<int>(CooldownSecondsKey, 28800)),
      _enabled(GetProperty<bool>(EnabledKey, true)) {}

}  // namespace Korv
