#pragma once
// Whoever wants local notifications scheduled while the game is away.
#include <vector>

#include "privacy/NotificationData.h"

namespace Korv {

class INotificationProvider {
public:
    virtual ~INotificationProvider() = default;
    // Asked each time notifications are scheduled; delays count from now.
    virtual std::vector<NotificationData> GetNotifications() const = 0;
};

}  // namespace Korv
