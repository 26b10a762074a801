#pragma once
// The live-ops events. Until their schedule can be fetched none is active:
// every query answers no event. It shares the "LiveOpsEventsManager" entry
// with the web manager; both keep it as saved.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"
#include "liveops/LiveOpsEventQueryManager.h"

namespace Korv {

class GameState;
class GameStats;
class GoldProfitBuildingIAPConsumer;
class IAPStore;
class LocalNotificationManager;
class PopupManager;
class Properties;
class RequestableAssets;
class RoutineRunner;
class TutorialIntermediary;
class VIPGameManager;

class LiveOpsEventsManager
    : public UntouchedEntry,
      public Givens<IAPStore, RequestableAssets, PopupManager, RoutineRunner, GoldProfitBuildingIAPConsumer, GameStats,
                    GameState, VIPGameManager, LocalNotificationManager, Properties, TutorialIntermediary> {
public:
    LiveOpsEventsManager(StorageDictionary storage, IAPStore& iapStore, RequestableAssets& requestableAssets,
                         PopupManager& popupManager, RoutineRunner& routineRunner,
                         GoldProfitBuildingIAPConsumer& goldProfitBuildingIAPConsumer, GameStats& gameStats,
                         GameState& gameState, VIPGameManager& vipGameManager,
                         LocalNotificationManager& localNotificationManager, Properties& properties,
                         TutorialIntermediary& tutorialIntermediary)
        : UntouchedEntry(std::move(storage)),
          Givens(iapStore, requestableAssets, popupManager, routineRunner, goldProfitBuildingIAPConsumer, gameStats,
                 gameState, vipGameManager, localNotificationManager, properties, tutorialIntermediary) {}

    LiveOpsEventQueryManager& QueryManager() { return _queryManager; }

private:
    LiveOpsEventQueryManager _queryManager;
};

}  // namespace Korv
