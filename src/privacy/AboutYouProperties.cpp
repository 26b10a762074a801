/*
 * Reads the two screen choices once, at construction. Without usable values they are Numpad1 and
 * Buttons, so CombineAgeAndGenderPopup starts out false.
 */
#include "privacy/AboutYouProperties.h"

#include <utility>

namespace Korv {

AboutYouProperties::AboutYouProperties(const PropertiesDictionary& propsDict, std::string baseKey)
    : BaseProperties(propsDict, std::move(baseKey)),
      _ageScreenType(GetProperty<Korv::AgeScreenType>(AgeScreenTypeKey, Korv::AgeScreenType::Numpad1)),
      _genderScreenType(GetProperty<Korv::GenderScreenType>(GenderScreenTypeKey, Korv::GenderScreenType::Buttons)) {}

}  // namespace Korv
