#pragma once
// Owner of the player's islands and of which one is shown now. Only the
// closing of the current island lives here so far; opening, unlocking and
// visiting come with the islands themselves.
#include <string_view>
#include <vector>

#include "core/Event.h"

namespace Korv {

class BaseIsland;
class Island;

class IslandsManager {
public:
    // The new current island, or null when the game leaves the island view.
    Event<BaseIsland*> IslandChangedEvent;

    IslandsManager() = default;
    IslandsManager(const IslandsManager&) = delete;
    IslandsManager& operator=(const IslandsManager&) = delete;

    // The island shown now, or null while the world map is up.
    BaseIsland* CurrentIsland() const { return _currentIsland; }

    // Stand-in for opening an island until the islands are built: makes the
    // given island current without any event.
    void SetCurrentIsland(BaseIsland* island) { _currentIsland = island; }

    // Closes the island shown now; raises IslandChangedEvent with null only
    // when there was one to close.
    void CloseCurrentIsland();

    // Stand-in until the manager creates the player's islands itself: an
    // island whose buildings count in the totals below.
    void AddIsland(Island& island) { _islands.push_back(&island); }
    const std::vector<Island*>& Islands() const { return _islands; }

    // Sums over all own islands, locked ones included; each island keeps
    // its counts as tiles come and go, so these never scan a grid.
    int GetTotalBuildingCount() const;
    int GetTotalBuildingCount(std::string_view baseKey) const;
    int GetCashBuildingCount(std::string_view baseKey) const;

    void FireIslandChangedEvent(BaseIsland* island) { IslandChangedEvent.Fire(island); }

private:
    // True when an island was current and is now closed.
    bool TryCloseCurrentIsland();

    BaseIsland* _currentIsland = nullptr;
    std::vector<Island*> _islands;
};

}  // namespace Korv
