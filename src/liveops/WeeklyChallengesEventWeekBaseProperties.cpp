/*
 * Reads a week's shared balancing fields once, at construction, and turns the stored challenge
 * keys into challenge sections afresh on every call. Absent lists read as empty and an absent
 * target as 0.
 */
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

#include <utility>

#include "content/properties/Properties.h"
#include "liveops/WeeklyChallengeQuestProperties.h"

namespace Korv {

WeeklyChallengesEventWeekBaseProperties::WeeklyChallengesEventWeekBaseProperties(const PropertiesDictionary& propsDict,
                                                                                 std::string baseKey,
                                                                                 Properties& properties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _properties(&properties),
      _challengeKeys(GetProperty<std::vector<std::string>>(ChallengeKeysKey, {})),
      _target(GetProperty<std::int64_t>(TargetKey, 0)),
      _cooldownDurationsHours(GetProperty<std::vector<double>>(CooldownDurationsHoursKey, {})) {}

std::vector<std::shared_ptr<WeeklyChallengeQuestProperties>> WeeklyChallengesEventWeekBaseProperties::ChallengeProperties()
    const {
    std::vector<std::shared_ptr<WeeklyChallengeQuestProperties>> found;
    // A key whose lookup gives null is skipped, so the result can be shorter than the key list; a
    // key listed twice gives its section twice.
    for (const std::string& key : _challengeKeys)
        if (auto challenge = _properties->GetProperties<WeeklyChallengeQuestProperties>(key)) found.push_back(challenge);
    return found;
}

}  // namespace Korv
