#pragma once
// The minigames: the wheel of fortune. Until it exists it cannot be played;
// the "MinigamesManager" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class ArcadeManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool CanPlay() const { return false; }
};

}  // namespace Korv
