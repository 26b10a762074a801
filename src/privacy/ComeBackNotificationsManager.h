#pragma once
// The come-back notifications. Until the notifications exist none is
// planned, so it does not offer itself to the notification manager yet.
#include "core/Givens.h"

namespace Korv {

class LocalNotificationManager;

class ComeBackNotificationsManager : public Givens<LocalNotificationManager> {
public:
    explicit ComeBackNotificationsManager(LocalNotificationManager& localNotificationManager)
        : Givens(localNotificationManager) {}
};

}  // namespace Korv
