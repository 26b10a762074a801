#pragma once
// Fetches the live-ops schedule. Until the web service exists nothing is
// fetched; it shares the "LiveOpsEventsManager" entry, kept as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "liveops/LiveOpsEventsManager.h"

namespace Korv {

class User;

class LiveOpsEventsWebManager
    : public UntouchedEntry,
      public Givens<LiveOpsEventsManager, IAPStore, RequestableAssets, PopupManager, RoutineRunner,
                    GoldProfitBuildingIAPConsumer, GameStats, User, VIPGameManager, GameState, LocalNotificationManager,
                    Properties, TutorialIntermediary> {
public:
    LiveOpsEventsWebManager(StorageDictionary storage, LiveOpsEventsManager& liveOpsEventsManager, IAPStore& iapStore,
                            RequestableAssets& requestableAssets, PopupManager& popupManager,
                            RoutineRunner& routineRunner, GoldProfitBuildingIAPConsumer& goldProfitBuildingIAPConsumer,
                            GameStats& gameStats, User& user, VIPGameManager& vipGameManager, GameState& gameState,
                            LocalNotificationManager& localNotificationManager, Properties& properties,
                            TutorialIntermediary& tutorialIntermediary)
        : UntouchedEntry(std::move(storage)),
          Givens(liveOpsEventsManager, iapStore, requestableAssets, popupManager, routineRunner,
                 goldProfitBuildingIAPConsumer, gameStats, user, vipGameManager, gameState, localNotificationManager,
                 properties, tutorialIntermediary) {}
};

}  // namespace Korv
