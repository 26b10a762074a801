#pragma once
// The offer-decision service. Until it exists it decides nothing; its
// implementation keeps the "GameTuneManager" entry as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameTuneManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    const GameTuneManager& Implementation() const { return *this; }
};

}  // namespace Korv
