#pragma once
// The HUD's rewarded-video offer. Until the ads exist nothing is offered; the
// model the game root stores under "HUDVideoManager" is the entry as saved.
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class HUDVideoButtonManager : public UntouchedEntry, public IStorable {
public:
    using UntouchedEntry::UntouchedEntry;
    // The entry as it was loaded.
    StorageDictionary Serialize() const override { return _storage; }
    bool IsOfferAvailable() const { return false; }
};

}  // namespace Korv
