#include "island/IslandsManager.h"

#include "island/Island.h"

namespace Korv {

bool IslandsManager::TryCloseCurrentIsland() {
    if (_currentIsland == nullptr) return false;
    _currentIsland = nullptr;
    return true;
}

void IslandsManager::CloseCurrentIsland() {
    if (TryCloseCurrentIsland()) FireIslandChangedEvent(nullptr);
}

int IslandsManager::GetTotalBuildingCount() const {
    int count = 0;
    for (const Island* island : _islands) count += island->GetTotalBuildingCount();
    return count;
}

int IslandsManager::GetTotalBuildingCount(std::string_view baseKey) const {
    int count = 0;
    for (const Island* island : _islands) count += island->GetTotalBuildingCount(baseKey);
    return count;
}

int IslandsManager::GetCashBuildingCount(std::string_view baseKey) const {
    int count = 0;
    for (const Island* island : _islands) count += island->GetCashBuildingCount(baseKey);
    return count;
}

}  // namespace Korv
