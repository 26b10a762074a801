#pragma once
// The backend's automatic re-sync. Until the backend connection exists there is
// no sign-in to keep fresh; its "GameSparksAutoSyncer" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameSparksAutoSyncer : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
