#pragma once
// Puts a friend's visiting currency on a visited island's buildings when it
// is built: as many pieces as the draw and the day's caps leave, preferring
// buildings that did not show one before and then commercial ones, and
// reports every piece shown and collected to the manager.
#include <string>
#include <vector>

#include "core/Event.h"
#include "island/types/IslandId.h"

namespace Korv {

class IslandVisitingCurrencyManager;
class IsometricGrid;
class VisitingBuilding;

class IslandVisitingCurrencySpawner {
public:
    IslandVisitingCurrencySpawner(IslandVisitingCurrencyManager& manager, IsometricGrid& isometricGrid,
                                  IslandId islandId, std::string userId);

    void SpawnCurrencies();

private:
    void OnCollected(VisitingBuilding& building);

    IslandVisitingCurrencyManager& _manager;
    IsometricGrid& _isometricGrid;
    IslandId _islandId;
    std::string _userId;
    // One per building carrying a piece; dropped when it is collected.
    std::vector<std::pair<VisitingBuilding*, Subscription>> _followed;
};

}  // namespace Korv
