#pragma once
// Device facts reported once to analytics. Nothing is collected yet.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DeviceAnalytics : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
