#pragma once
// Asks for the notification permission. Until the notifications exist it
// never asks.
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class LocalNotificationPermissionRequester : public UntouchedEntry {
public:
    using UntouchedEntry::UntouchedEntry;
};

}  // namespace Korv
