#pragma once
// The backend connection. Until it exists the sign-in never happens: sync
// ends at once, and the cloud save has nothing to pull or push. The
// "GameSparksServer" entry stays as saved.
#include "backend/CloudStorage.h"
#include "core/storage/UntouchedEntry.h"
#include "engine/Routine.h"

namespace Korv {

class GameSparksServer : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;

    Routine SyncWithServer() { co_return; }
    bool IsSignedIn() const { return false; }
    Korv::CloudStorage& CloudStorage() { return _cloudStorage; }
    void ApplicationPaused(bool) {}

private:
    Korv::CloudStorage _cloudStorage;
};

}  // namespace Korv
