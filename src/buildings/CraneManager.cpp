#include "buildings/CraneManager.h"

#include "core/Log.h"

namespace Korv {

void CraneManager::CheckCraneAvailable(CraneAvailableAction craneAvailableAction, std::function<void()> cancelAction,
                                       int requiredCraneCount,
                                       const std::shared_ptr<PopupSequence>& linkedPopupSequence) {
    (void)linkedPopupSequence;
    if (AvailableCraneCount() >= requiredCraneCount) {
        if (craneAvailableAction) craneAvailableAction(Currency::Invalid);
        return;
    }
    Log::Info("[CraneManager] No free crane; the hire offer is not available yet.");
    if (cancelAction) cancelAction();
}

}  // namespace Korv
