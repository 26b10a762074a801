/*
 * Builds the player state's balancing object: it takes over the level table, reads the key
 * conversion rate and makes sure the table ends up without null entries and never empty.
 */
#include "economy/GameStateProperties.h"

#include <utility>

#include "content/properties/PropertiesDictionary.h"
#include "content/properties/PropertiesParser.h"
#include "core/Log.h"
#include "economy/LevelProperties.h"

namespace Korv {

GameStateProperties::GameStateProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                                         std::vector<std::shared_ptr<Korv::LevelProperties>> allLevelProperties)
    : BaseProperties(propsDict, std::move(baseKey)),
      _allLevelProperties(std::move(allLevelProperties)),
      _diamondKeyToGoldKeyConversionRate(GetProperty<Decimal>(DiamondKeyToGoldKeyConversionRateKey, Decimal::Zero)) {
    // Nulls go first, so a table holding only nulls also counts as empty and gets the fallback.
    std::erase(_allLevelProperties, nullptr);
    if (_allLevelProperties.empty()) {
        Log::Error("[GameState] The balancing data holds no level; playing with one level reached at 0 XP.");
        // Static, so the dictionary outlives this constructor along with the level built from it.
        static const PropertiesDictionary fallback(
            PropertiesTable{{"levelFallback.xpNeeded", "0"}, {"levelFallback.reward", "[]"}});
        _allLevelProperties.push_back(std::make_shared<Korv::LevelProperties>(fallback, "levelFallback"));
    }
}

}  // namespace Korv
