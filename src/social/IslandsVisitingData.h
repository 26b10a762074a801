#pragma once
// The copy of another player's islands fetched for a visit: their grids,
// one save text per island (empty for an island not yet built on), who they
// belong to, and that player's level and city figures. Kept in memory only.
#include <array>
#include <cstddef>
#include <memory>
#include <string>

#include "backend/types/GSData.h"
#include "core/DateTime.h"
#include "core/storage/StorageDictionary.h"
#include "island/types/IslandId.h"

namespace Korv {

class LikeTotals;

class IslandsVisitingData {
public:
    // No grid of any layout needs a longer text; a longer one is another
    // player's junk and leaves its island empty.
    static constexpr std::size_t MaxIslandTextBytes = 4 * 1024 * 1024;

    explicit IslandsVisitingData(std::string userId) : _userId(std::move(userId)) {}

    // From a visiting record the backend client checked: its "Likes" go to
    // the like totals (may be none), the rest into the record; the time is
    // the trusted UTC now.
    static std::shared_ptr<IslandsVisitingData> CreateFromResponseData(LikeTotals* likes, const std::string& userId,
                                                                       const GSData& record);

    const std::string& UserId() const { return _userId; }
    DateTime Timestamp;
    std::string DisplayName;
    int Level = 0;
    float LevelProgress = 0.0f;
    int Happiness = 0;
    int Population = 0;
    int Housing = 0;
    int Employees = 0;
    int Jobs = 0;
    std::string AvatarIdentifier;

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
