#pragma once
// The processes running now that must not be interrupted (an ad being
// shown, a purchase in flight): the session restart and the update
// install request wait until none is left. An object may be listed more
// than once.
#include <vector>

#include "core/Event.h"

namespace Korv {

class CriticalProcesses {
public:
    void RegisterCriticalProcess(const void* process) { _criticalProcesses.push_back(process); }
    // Removes one occurrence; whenever the list is empty afterwards raises
    // NoMoreCriticalProcessesEvent, even when the object was not listed.
    void UnregisterCriticalProcess(const void* process);
    bool HasCriticalProcess() const { return !_criticalProcesses.empty(); }

    Event<> NoMoreCriticalProcessesEvent;
    void FireNoMoreCriticalProcessesEvent() { NoMoreCriticalProcessesEvent.Fire(); }

private:
    std::vector<const void*> _criticalProcesses;
};

}  // namespace Korv
