#pragma once
// Redeeming gift codes. Until the web service exists no code can be checked;
// the "GiftCodeIssuer" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GiftCodeIssuer : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
