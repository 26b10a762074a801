#pragma once
// The copy of another player's islands fetched for a visit: their grids,
// one save text per island (empty for an island not yet built on), and who
// they belong to. The city figures, level and avatar come with the visiting
// HUD.
#include <array>
#include <string>

#include "core/storage/StorageDictionary.h"
#include "island/types/IslandId.h"

namespace Korv {

class IslandsVisitingData {
public:
    explicit IslandsVisitingData(std::string userId) : _userId(std::move(userId)) {}

    const std::string& UserId() const { return _userId; }

    // The island's grid as the backend sends it: the save text of its
    // "IsometricGrid" dictionary.
    void SetIslandText(IslandId islandId, std::string text);
    // The same from a dictionary (tests and tools).
    void SetIslandGrid(IslandId islandId, const StorageDictionary& grid);

    // True when the visited player has anything on that island.
    bool IsIslandUnlocked(IslandId islandId) const;
    // The island's grid; empty when absent, and empty with a warning when
    // its text cannot be read.
    StorageDictionary GetIsometricGridData(IslandId islandId) const;

private:
    std::string _userId;
    std::array<std::string, 9> _islands;
};

}  // namespace Korv
