#pragma once
// The read-only counterpart of any building on a visited island: it shows
// its level and nothing can be done with it but collecting the one piece of
// visiting currency it may carry.
#include <memory>
#include <optional>

#include "core/Event.h"
#include "economy/money/Currency.h"
#include "island/GridTile.h"

namespace Korv {

class VisitingBuilding : public GridTile {
public:
    static constexpr std::string_view LevelKey = "level";

    VisitingBuilding(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                     IsometricGrid& isometricGrid, GridIndex index);

    // The highest level of its building entry; 0 for another kind of entry.
    int MaximumLevel() const { return _maximumLevel; }
    int Level() const { return _level; }
    bool IsCommercialBuilding() const { return _isCommercialBuilding; }

    // The piece it carries, if any.
    const std::optional<Currency>& Reward() const { return _reward; }
    bool HasReward() const { return _reward.has_value(); }
    void SetReward(const Currency& reward) { _reward = reward; }
    // Takes the piece (none when it carries none) and raises RewardCollectedEvent.
    std::optional<Currency> CollectReward();
    Event<VisitingBuilding&> RewardCollectedEvent;

private:
    std::optional<Currency> _reward;
    int _maximumLevel = 0;
    int _level = 0;
    bool _isCommercialBuilding = false;
};

}  // namespace Korv
