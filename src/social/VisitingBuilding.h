#pragma once
// The read-only counterpart of any building on a visited island: it shows
// its level and nothing can be done with it but collecting the one piece of
// visiting currency it may carry, which is paid once.
#include <memory>
#include <optional>
#include <vector>
#include <string>

#include "core/Event.h"
#include "economy/money/Currency.h"
#include "island/GridTile.h"

namespace Korv {

class GameState;
template <typename Model>
class StoredFields;

class VisitingBuilding : public GridTile {
public:
    static constexpr std::string_view LevelKey = "level";

    VisitingBuilding(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                     IsometricGrid& isometricGrid, GameState* gameState, GridIndex index);

    // The highest level of its building entry; 0 for another kind of entry.
    int MaximumLevel() const { return _maximumLevel; }
    int Level() const { return _level; }
    bool IsCommercialBuilding() const { return _isCommercialBuilding; }

    // The piece it carries, if any.
    const std::optional<Currency>& AvailableReward() const { return _reward; }
    bool HasReward() const { return _reward.has_value(); }
    // A change raises RewardChangedEvent; the same piece again does not.
    void SetReward(std::optional<Currency> reward);
    // Pays the carried piece to the player (flying from earnSource), drops
    // it and raises RewardCollectedEvent; nothing without a piece.
    void CollectReward(const void* earnSource);

    Event<> RewardChangedEvent;
    Event<VisitingBuilding&, const Currency&, float> RewardCollectedEvent;
    void FireRewardChangedEvent() { RewardChangedEvent.Fire(); }
    void FireRewardCollectedEvent(const Currency& reward, float multiplier) {
        RewardCollectedEvent.Fire(*this, reward, multiplier);
    }

private:
    GameState* _gameState;
    std::optional<Currency> _reward;
    int _maximumLevel = 0;
    int _level = 0;
    bool _isCommercialBuilding = false;
};

// A landmark of a visited island, with the buildings it boosts.
class VisitingLandmarkBuilding : public VisitingBuilding {
public:
    static constexpr std::string_view BoostedBuildingsIDsKey = "BoostedBuildingsIDs";

    VisitingLandmarkBuilding(StorageDictionary storage, std::shared_ptr<const GridTileProperties> properties,
                             IsometricGrid& isometricGrid, GameState* gameState, GridIndex index);
    const std::vector<std::string>& BoostedBuildingsIDs() const { return _boostedBuildingsIDs; }

private:
    template <typename Model>
    friend class StoredFields;
    static const StoredFields<VisitingLandmarkBuilding>& Fields();
    std::vector<std::string> _boostedBuildingsIDs;
};

}  // namespace Korv
