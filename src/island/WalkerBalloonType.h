#pragma once
// The kinds of walker balloon; a value also names a balloon group. The names
// are storage keys and analytics values.
#include <cstdint>

#include "core/EnumNames.h"

namespace Korv {

enum class WalkerBalloonType : std::int32_t {
    Upgrade = 0,
    Community = 1,
    Residential = 2,
    Unemployed = 3,
    Cash = 4,
    XP = 5,
    Advisor = 6,
    SilverKey = 7,
    FishingRod = 8,
    Present = 9,
};

KORV_ENUM_NAMES(WalkerBalloonType, {WalkerBalloonType::Upgrade, "Upgrade"},
                {WalkerBalloonType::Community, "Community"}, {WalkerBalloonType::Residential, "Residential"},
                {WalkerBalloonType::Unemployed, "Unemployed"}, {WalkerBalloonType::Cash, "Cash"},
                {WalkerBalloonType::XP, "XP"}, {WalkerBalloonType::Advisor, "Advisor"},
                {WalkerBalloonType::SilverKey, "SilverKey"}, {WalkerBalloonType::FishingRod, "FishingRod"},
                {WalkerBalloonType::Present, "Present"})

}  // namespace Korv
