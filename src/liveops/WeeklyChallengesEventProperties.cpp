/*
 * Reads the week keys of the weekly challenges event and resolves them to week sections on
 * request.
 */
#include "liveops/WeeklyChallengesEventProperties.h"

#include <utility>

#include "content/properties/Properties.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

// Keeps a pointer to properties for later lookups, so that object must outlive this one.
WeeklyChallengesEventProperties::WeeklyChallengesEventProperties(const PropertiesDictionary& propsDict,
                                                                 std::string baseKey, Properties& properties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _properties(&properties),
      _weekKeys(GetProperty<std::vector<std::string>>(WeekKeysKey, {})) {}

std::vector<std::shared_ptr<WeeklyChallengesEventWeekBaseProperties>> WeeklyChallengesEventProperties::WeekProperties()
    const {
    std::vector<std::shared_ptr<WeeklyChallengesEventWeekBaseProperties>> weeks;
    // Null results are kept, so position 2 still belongs to the third key.
    for (const std::string& key : _weekKeys)
        weeks.push_back(_properties->GetProperties<WeeklyChallengesEventWeekBaseProperties>(key));
    return weeks;
}

}  // namespace Korv
