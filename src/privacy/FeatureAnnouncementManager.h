#pragma once
// Announcements of new features. Until they exist none is shown.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class FeatureAnnouncementManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
