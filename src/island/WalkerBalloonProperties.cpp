/*
 * Turns one balloon kind's balancing entry into typed values at construction, with 30 seconds and
 * 1 minute as the defaults for the times.
 */
#include "island/WalkerBalloonProperties.h"

#include <utility>

#include "core/EnumExtensions.h"
#include "core/Log.h"
#include "core/StringFormat.h"

namespace Korv {

WalkerBalloonProperties::WalkerBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _balloonType(ReadType(BalloonTypeKey)),
      _groupType(ReadType(GroupTypeKey)),
      _showDurationSeconds(GetProperty<double>(ShowDurationKey, 30.0)),
      _cooldownAfterClickMinutes(GetProperty<int>(CooldownAfterClickMinutesKey, 1)),
      _cooldownAfterShowMinutes(GetProperty<int>(CooldownAfterShowMinutesKey, 1)) {}

// Usable from the initializer list because the BaseProperties part is already built. For text
// "Foo" under base key "cashBalloon" the warning names 'cashBalloon.Foo'.
WalkerBalloonType WalkerBalloonProperties::ReadType(std::string_view key) const {
    const std::string text = GetProperty<std::string>(key, std::string(UnknownString));
    WalkerBalloonType parsed = WalkerBalloonType::Upgrade;
    if (!EnumExtensions::TryParseEnum(text, parsed)) {
        Log::Warning(Fmt("Cannot parse '{2}.{0}' to {1}", text, "WalkerBalloonType", BaseKey()));
        return WalkerBalloonType::Upgrade;
    }
    return parsed;
}

}  // namespace Korv
