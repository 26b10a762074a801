#pragma once
// Base of the balancing classes of the two one-time offers: the level an
// offer waits for, the pause between two offers and the switch.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class OneTimeOfferBaseProperties : public BaseProperties {
public:
    static constexpr std::string_view MinimumLevelRequiredKey = "minimumLevelRequired";
    static constexpr std::string_view CooldownSecondsKey = "cooldownSeconds";
    static constexpr std::string_view EnabledKey = "enabled";

    int MinimumLevelRequired() const { return _minimumLevelRequired; }
    int CooldownSeconds() const { return _cooldownSeconds; }
    bool Enabled() const { return _enabled; }

protected:
    OneTimeOfferBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey);

private:
    int _minimumLevelRequired;
    int _cooldownSeconds;
    bool _enabled;
};

}  // namespace Korv
