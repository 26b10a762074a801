#pragma once
// Owner of the player's islands and of which one is shown now. Only the
// closing of the current island lives here so far; opening, unlocking and
// visiting come with the islands themselves.
#include "core/Event.h"

namespace Korv {

class BaseIsland;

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

    void FireIslandChangedEvent(BaseIsland* island) { IslandChangedEvent.Fire(island); }

private:
    // True when an island was current and is now closed.
    bool TryCloseCurrentIsland();

    BaseIsland* _currentIsland = nullptr;
};

}  // namespace Korv
