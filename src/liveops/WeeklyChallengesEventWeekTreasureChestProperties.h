/*
 * Adds a chest type, read once at construction, to the fields shared by the week kinds.
 */
#pragma once
// Balancing data of a week of type "weeklyChallengesEventWeekTreasureChest": "reward", the chest given.
#include <string>

#include "chests/types/TreasureChestType.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"

namespace Korv {

class Properties;

// WeeklyChallengesEvent::CreateWeek recognises this class by dynamic_cast, so the object's class,
// not a type string, decides that a treasure chest week is built.
class WeeklyChallengesEventWeekTreasureChestProperties : public WeeklyChallengesEventWeekBaseProperties {
public:
    static constexpr const char* RewardKey = "reward";

    WeeklyChallengesEventWeekTreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties);

    const TreasureChestType& TreasureChestReward() const { return _reward; }
    std::string KindName() const override { return "WeeklyChallengesEventWeekTreasureChestProperties"; }

private:
    TreasureChestType _reward;
};

}  // namespace Korv
