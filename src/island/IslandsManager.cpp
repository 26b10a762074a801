#include "island/IslandsManager.h"

namespace Korv {

bool IslandsManager::TryCloseCurrentIsland() {
    if (_currentIsland == nullptr) return false;
    _currentIsland = nullptr;
    return true;
}

void IslandsManager::CloseCurrentIsland() {
    if (TryCloseCurrentIsland()) FireIslandChangedEvent(nullptr);
}

}  // namespace Korv
