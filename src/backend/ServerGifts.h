#pragma once
// Gifts the maker's server sends. Until the web service exists none arrive;
// the "ServerGifts" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class ServerGifts : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
