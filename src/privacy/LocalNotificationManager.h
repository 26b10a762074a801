#pragma once
// The game's local notifications. So far only the providers' registry;
// channels and scheduling come with the notifications themselves.
#include <vector>

#include "core/Givens.h"
#include "privacy/INotificationProvider.h"

namespace Korv {

class Settings;

class LocalNotificationManager : public Givens<Settings> {
public:
    // Outside a session (tests): no settings to ask.
    LocalNotificationManager() = default;
    // settings: the device's, which say whether notifications are on.
    explicit LocalNotificationManager(Settings& settings) : Givens(settings) {}
    LocalNotificationManager(const LocalNotificationManager&) = delete;
    LocalNotificationManager& operator=(const LocalNotificationManager&) = delete;

    // A provider registered twice is kept once, with a warning.
    void RegisterNotificationProvider(INotificationProvider* provider);
    void UnregisterNotificationProvider(INotificationProvider* provider);
    const std::vector<INotificationProvider*>& Providers() const { return _notificationProviders; }

    // Going away plans the providers' notifications, coming back drops them;
    // until the platform scheduler exists planning only asks the providers.
    void ApplicationPaused(bool paused) {
        if (paused) ScheduleNotifications();
    }
    void ApplicationQuit() { ScheduleNotifications(); }

private:
    void ScheduleNotifications() {
        for (INotificationProvider* provider : _notificationProviders) provider->GetNotifications();
    }

    std::vector<INotificationProvider*> _notificationProviders;
};

}  // namespace Korv
