#pragma once
// Balancing data of the age and gender questions (base key "aboutYou").
// Which age and gender screens the about-you popup shows; a value that does
// not parse (by member name in any case, or number) leaves the default.

#include <string>
#include <string_view>

#include "content/properties/BaseProperties.h"
#include "content/properties/FixedSlot.h"
#include "privacy/types/AboutYouScreenTypes.h"

namespace Korv {

class AboutYouProperties : public BaseProperties {
public:
    static constexpr std::string_view AgeScreenTypeKey = "ageScreenType";
    static constexpr std::string_view GenderScreenTypeKey = "genderScreenType";

    AboutYouProperties(const PropertiesDictionary& propsDict, std::string baseKey);

    Korv::AgeScreenType AgeScreenType() const { return _ageScreenType; }
    Korv::GenderScreenType GenderScreenType() const { return _genderScreenType; }
    // The slider and the carousel share one window and one confirm button.
    bool CombineAgeAndGenderPopup() const {
        return _ageScreenType == Korv::AgeScreenType::Slider && _genderScreenType == Korv::GenderScreenType::Carousel;
    }
    // Overwrite the balancing at run time (a cheat menu's).
    void CheaterAgeScreenType(Korv::AgeScreenType type) { _ageScreenType = type; }
    void CheaterGenderScreenType(Korv::GenderScreenType type) { _genderScreenType = type; }

private:
    Korv::AgeScreenType _ageScreenType;
    Korv::GenderScreenType _genderScreenType;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view AboutYouPropertiesBaseKey = "aboutYou";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct AboutYouProperties : FixedSlot<Korv::AboutYouProperties> {};
}  // namespace Slots

}  // namespace Korv
