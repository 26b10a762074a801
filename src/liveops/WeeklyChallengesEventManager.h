#pragma once
// The weekly-challenges event. So far only the score grant other features
// call, and no event ever runs; the model the game root stores under
// "WeeklyChallengesEventManager" is the entry as saved. The event itself
// comes with the live-ops feature.
#include <cstdint>

#include "core/Givens.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class GameStats;
class LiveOpsEventQueryManager;
class LocalNotificationManager;
class PopupManager;
class Properties;
class QuestFactory;
class RoutineRunner;
class TreasureChestManager;
class VideoAds3Manager;

class WeeklyChallengesEventManager
    : public UntouchedEntry,
      public IStorable,
      public Givens<LiveOpsEventQueryManager, QuestFactory, PopupManager, RoutineRunner, VideoAds3Manager, Properties,
                    TreasureChestManager, LocalNotificationManager, GameStats> {
public:
    // Outside a session (tests): no event on no entry.
    WeeklyChallengesEventManager() = default;
    WeeklyChallengesEventManager(StorageDictionary storage, LiveOpsEventQueryManager& liveOpsEventQueryManager,
                                 QuestFactory& questFactory, PopupManager& popupManager, RoutineRunner& routineRunner,
                                 VideoAds3Manager& videoAdsManager, Properties& properties,
                                 TreasureChestManager& treasureChestManager,
                                 LocalNotificationManager& localNotificationManager, GameStats& gameStats)
        : UntouchedEntry(std::move(storage)),
          Givens(liveOpsEventQueryManager, questFactory, popupManager, routineRunner, videoAdsManager, properties,
                 treasureChestManager, localNotificationManager, gameStats) {}
    virtual ~WeeklyChallengesEventManager() = default;
    // Adds score to the running event; nothing when none runs.
    virtual void EarnScore(std::int64_t) {}
    bool HasCurrentWeeklyChallengesEvent() const { return false; }

    StorageDictionary Serialize() const override { return _storage; }
};

}  // namespace Korv
