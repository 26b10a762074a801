/*
 * Pairs each registration with one removal: an object registered twice is still listed after the
 * first call, so the event waits for the second.
 */
#include "game/services/CriticalProcesses.h"

#include <algorithm>

namespace Korv {

void CriticalProcesses::UnregisterCriticalProcess(const void* process) {
    auto it = std::find(_criticalProcesses.begin(), _criticalProcesses.end(), process);
    if (it != _criticalProcesses.end()) _criticalProcesses.erase(it);
    if (_criticalProcesses.empty()) FireNoMoreCriticalProcessesEvent();
}

}  // namespace Korv
