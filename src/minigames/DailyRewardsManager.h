/*
 * Gives the daily rewards their storage entry and their seven collaborators, and adds no behaviour
 * beyond the two base classes.
 */
#pragma once
// The daily reward streak. Until it exists nothing is offered.
#include "core/Givens.h"
#include "core/storage/UntouchedEntry.h"

namespace Korv {

class DailyRewardsProperties;
class GameEventSequenceManager;
class GameState;
class GameStats;
class LocalNotificationManager;
class PopupManager;
class VideoAds3Manager;

class DailyRewardsManager : public UntouchedEntry,
                            public Givens<GameState, LocalNotificationManager, PopupManager, GameStats,
                                          DailyRewardsProperties, VideoAds3Manager, GameEventSequenceManager> {
public:
    // The references reach Givens in the order of its template list, so a new collaborator has to
    // be added at the same position in the list, the parameters and the initializer.
    DailyRewardsManager(StorageDictionary storage, GameState& gameState,
                        LocalNotificationManager& localNotificationManager, PopupManager& popupManager,
                        GameStats& gameStats, DailyRewardsProperties& properties, VideoAds3Manager& videoAds3Manager,
                        GameEventSequenceManager& gameEventSequenceManager)
        : UntouchedEntry(std::move(storage)),
          Givens(gameState, localNotificationManager, popupManager, gameStats, properties, videoAds3Manager,
                 gameEventSequenceManager) {}
};

}  // namespace Korv
