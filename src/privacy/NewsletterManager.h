#pragma once
// The newsletter sign-up. Until the web service exists it is never offered.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class NewsletterManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
