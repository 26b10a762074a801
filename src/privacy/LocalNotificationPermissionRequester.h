/*
 * Takes the saved entry and five managers and hands them straight to its two bases, adding no
 * behaviour of its own.
 */
#pragma once
// Asks for the notification permission. Until the notifications exist it
// never asks.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DailyRewardsManager;
class IslandsManager;
class LocalNotificationManager;
class PopupManager;
class TreasureChestManager;

// The Givens arguments stand in the same order as the constructor passes them; a new dependency
// has to be added in both places, at the same position.
class LocalNotificationPermissionRequester
    : public UntouchedEntry,
      public Givens<LocalNotificationManager, PopupManager, DailyRewardsManager, TreasureChestManager,
                    IslandsManager> {
public:
    LocalNotificationPermissionRequester(StorageDictionary storage, LocalNotificationManager& localNotificationManager,
                                         PopupManager& popupManager, DailyRewardsManager& dailyRewardsManager,
                                         TreasureChestManager& treasureChestManager, IslandsManager& islandsManager)
        : UntouchedEntry(std::move(storage)),
          Givens(localNotificationManager, popupManager, dailyRewardsManager, treasureChestManager, islandsManager) {}
};

}  // namespace Korv
