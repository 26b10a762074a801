#pragma once
// Balancing data of the player state (base key "gameState") with the level
// table: entry i describes level i + 1, in the order of the balancing data.

#include "content/properties/FixedSlot.h"
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/BaseProperties.h"
#include "core/Decimal.h"

namespace Korv {

class LevelProperties;

class GameStateProperties : public BaseProperties {
public:
    static constexpr std::string_view DiamondKeyToGoldKeyConversionRateKey = "diamondKeyToGoldKeyConversionRate";

    // An empty level table cannot give a highest level; it is refused with
    // one error and replaced by a single level reached at XP 0 without reward.
    GameStateProperties(const PropertiesDictionary& propsDict, std::string baseKey,
                        std::vector<std::shared_ptr<Korv::LevelProperties>> allLevelProperties);

    const std::vector<std::shared_ptr<Korv::LevelProperties>>& AllLevelProperties() const {
        return _allLevelProperties;
    }
    const std::vector<std::shared_ptr<Korv::LevelProperties>>& LevelProperties() const { return _allLevelProperties; }

    const Decimal& DiamondKeyToGoldKeyConversionRate() const { return _diamondKeyToGoldKeyConversionRate; }
    void SetDiamondKeyToGoldKeyConversionRate(const Decimal& rate) { _diamondKeyToGoldKeyConversionRate = rate; }

private:
    std::vector<std::shared_ptr<Korv::LevelProperties>> _allLevelProperties;
    Decimal _diamondKeyToGoldKeyConversionRate;
};

// Where the balancing table holds these objects (base keys) and which "type" values name them.
namespace BalancingKeys {
inline constexpr std::string_view GameStatePropertiesBaseKey = "gameState";
inline constexpr std::string_view LevelPropertiesTypeKey = "level";
}  // namespace BalancingKeys

// The fixed objects every session builds (Properties::Fixed).
namespace Slots {
struct GameStateProperties : FixedSlot<Korv::GameStateProperties> {};
}  // namespace Slots

}  // namespace Korv
