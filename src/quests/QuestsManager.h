#pragma once
// The daily and ongoing quests. Until they exist there is none; the
// "QuestsManager" entry stays as saved.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class QuestsManager : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
