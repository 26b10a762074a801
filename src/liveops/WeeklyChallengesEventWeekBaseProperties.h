#pragma once
// Base of the balancing classes of the three kinds of weekly-challenge week:
// the challenge sections the week's pool draws from, the score it needs and
// the slot cooldowns by how many challenges are still in play.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/properties/BaseProperties.h"

namespace Korv {

class Properties;
class WeeklyChallengeQuestProperties;

class WeeklyChallengesEventWeekBaseProperties : public BaseProperties {
public:
    static constexpr const char* ChallengeKeysKey = "challengeKeys";
    static constexpr const char* TargetKey = "target";
    static constexpr const char* CooldownDurationsHoursKey = "cooldownDurationsHours";

    const std::vector<std::string>& ChallengeKeys() const { return _challengeKeys; }
    // The challenge sections that exist, in the listed order.
    std::vector<std::shared_ptr<WeeklyChallengeQuestProperties>> ChallengeProperties() const;
    std::int64_t Target() const { return _target; }
    const std::vector<double>& CooldownDurationsHours() const { return _cooldownDurationsHours; }
    // The class name used in the week's errors.
    virtual std::string KindName() const = 0;

protected:
    WeeklyChallengesEventWeekBaseProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                            Properties& properties);

private:
    // The sections are looked up when asked: the registry may still be
    // building when the week's own section is read.
    Properties* _properties;
    std::vector<std::string> _challengeKeys;
    std::int64_t _target;
    std::vector<double> _cooldownDurationsHours;
};

}  // namespace Korv
