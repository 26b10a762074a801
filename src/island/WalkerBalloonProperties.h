#pragma once
// Balancing data of one kind of walker balloon (objects of type
// "walkerBalloon"): its kind, its group, how long it shows and how many
// minutes of play must pass after a tap or a show before it comes again.
#include <cstdint>
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "island/WalkerBalloonType.h"

namespace Korv {

class WalkerBalloonProperties : public BaseProperties {
public:
    static constexpr std::string_view BalloonTypeKey = "balloonType";
    static constexpr std::string_view GroupTypeKey = "groupType";
    static constexpr std::string_view ShowDurationKey = "showDuration";
    static constexpr std::string_view CooldownAfterClickMinutesKey = "cooldownAfterClickMinutes";
    static constexpr std::string_view CooldownAfterShowMinutesKey = "cooldownAfterShowMinutes";

    WalkerBalloonProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    WalkerBalloonType BalloonType() const { return _balloonType; }
    WalkerBalloonType GroupType() const { return _groupType; }
    double ShowDurationSeconds() const { return _showDurationSeconds; }
    int CooldownAfterClickMinutes() const { return _cooldownAfterClickMinutes; }
    int CooldownAfterShowMinutes() const { return _cooldownAfterShowMinutes; }

private:
    // Text parsed ignoring case; a bad text warns and reads as Upgrade.
    WalkerBalloonType ReadType(std::string_view key) const;

    WalkerBalloonType _balloonType;
    WalkerBalloonType _groupType;
    double _showDurationSeconds;
    int _cooldownAfterClickMinutes;
    int _cooldownAfterShowMinutes;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view SilverKeyWalkerBalloonPropertiesBaseKey = "silverKeyBalloon";
inline constexpr std::string_view PresentWalkerBalloonPropertiesBaseKey = "presentBalloon";
}  // namespace BalancingKeys

}  // namespace Korv
