#pragma once
// The fishing event. Until it exists it is never active.
#include "core/Event.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FishingEvent : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool IsActive() const { return false; }
    Event<bool> IsActiveChangedEvent;
};

}  // namespace Korv
