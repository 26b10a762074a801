#pragma once
// Static operations on island identifiers.
#include <vector>

#include "island/types/IslandId.h"

namespace Korv {

class IslandExtensions {
public:
    static constexpr int IslandCount = 9;

    // Island01 ... Island09 in ascending order.
    static const std::vector<IslandId>& AllIslandIds();

    // Only the nine real islands; None and Count are not.
    static constexpr bool IsValid(IslandId islandId) {
        const auto value = static_cast<int>(islandId);
        return value >= 0 && value < IslandCount;
    }
    static constexpr int GetIndex(IslandId islandId) { return IsValid(islandId) ? static_cast<int>(islandId) : -1; }
    static constexpr IslandId GetIsland(int index) {
        return index >= 0 && index < IslandCount ? static_cast<IslandId>(index) : IslandId::None;
    }
};

}  // namespace Korv
