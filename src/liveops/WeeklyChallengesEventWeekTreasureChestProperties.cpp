/*
 * Builds the chest week's data: the base reads the shared fields, and a section without a reward
 * gets the gold chest.
 */
#include "liveops/WeeklyChallengesEventWeekTreasureChestProperties.h"

#include <utility>

namespace Korv {

WeeklyChallengesEventWeekTreasureChestProperties::WeeklyChallengesEventWeekTreasureChestProperties(const PropertiesDictionary& propsDict, std::string baseKey, Properties& properties)
    : WeeklyChallengesEventWeekBaseProperties(propsDict, std::move(baseKey), properties),
      _reward(GetProperty<TreasureChestType>(RewardKey, TreasureChestType::Gold)) {}

}  // namespace Korv
