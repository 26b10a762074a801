/*
 * Builds the list of island ids once, on the first call, and returns the same list afterwards.
 */
#include "island/types/IslandExtensions.h"

namespace Korv {

const std::vector<IslandId>& IslandExtensions::AllIslandIds() {
    static const std::vector<IslandId> ids = [] {
        std::vector<IslandId> all;
        for (int i = 0; i < IslandCount; ++i) all.push_back(static_cast<IslandId>(i));
        return all;
    }();
    return ids;
}

}  // namespace Korv
