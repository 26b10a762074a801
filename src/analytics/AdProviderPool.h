#pragma once
// The pool of ad providers. Until the ads exist none is loaded, so no ad is
// ever shown.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class AdProviderPool : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
    bool IsVideoAvailable() const { return false; }
    void ApplicationPaused(bool) {}
};

}  // namespace Korv
