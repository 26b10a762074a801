#pragma once
// Balancing data of the rating request (base key "ratingRequester"): how far
// a player must have come before being asked, and how long to wait after a
// rating.
#include "content/properties/FixedSlot.h"
#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"

namespace Korv {

class RatingRequesterProperties : public BaseProperties {
public:
    static constexpr std::string_view MinimumLevelKey = "minimumLevel";
    static constexpr std::string_view MinimumSessionLengthSecondsKey = "minimumSessionLengthSeconds";
    static constexpr std::string_view DelayAfterRatingDaysKey = "delayAfterRatingDays";

    RatingRequesterProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    int MinimumLevel() const { return _minimumLevel; }
    int MinimumSessionLengthSeconds() const { return _minimumSessionLengthSeconds; }
    int DelayAfterRatingDays() const { return _delayAfterRatingDays; }

private:
    int _minimumLevel;
    int _minimumSessionLengthSeconds;
    int _delayAfterRatingDays;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view RatingRequesterPropertiesBaseKey = "ratingRequester";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct RatingRequesterProperties : FixedSlot<Korv::RatingRequesterProperties> {};
}  // namespace Slots

}  // namespace Korv
