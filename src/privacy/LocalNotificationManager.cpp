/*
 * Keeps the list of providers that ScheduleNotifications walks, in the order they registered. A
 * double registration or an unknown removal only logs a warning.
 */
#include "privacy/LocalNotificationManager.h"

#include <algorithm>

#include "core/Log.h"

namespace Korv {

void LocalNotificationManager::RegisterNotificationProvider(INotificationProvider* provider) {
    if (std::find(_notificationProviders.begin(), _notificationProviders.end(), provider) !=
        _notificationProviders.end()) {
        Log::Warning("[NotificationsManager] INotificationProvider implementation has already been registered");
        return;
    }
    // The list holds a bare pointer and does not own it, so a provider must unregister before it
    // is destroyed.
    _notificationProviders.push_back(provider);
}

void LocalNotificationManager::UnregisterNotificationProvider(INotificationProvider* provider) {
    auto it = std::find(_notificationProviders.begin(), _notificationProviders.end(), provider);
    if (it == _notificationProviders.end()) {
        Log::Warning("[NotificationsManager] INotificationProvider implementation was not registered");
        return;
    }
    _notificationProviders.erase(it);
}

}  // namespace Korv
