#pragma once
// The notifications library's logger.
#include "privacy/routines/DebugUtility.h"

namespace LumivaneNotifications {

class NotificationsDebug {
public:
    static const DebugTools::DebugUtility& DebugUtility() {
        static const DebugTools::DebugUtility logger("LocalNotifications");
        return logger;
    }
};

}  // namespace LumivaneNotifications
