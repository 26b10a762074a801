#pragma once
// The age and gender the player gave. Until the about-you screen exists none
// was given; the "AboutYouData" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class AboutYouData : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
