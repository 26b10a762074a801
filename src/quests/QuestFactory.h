#pragma once
// Builds quests from their balancing data. Until the quests exist it builds
// none.
#include "core/Givens.h"

namespace Korv {

class FacebookManager;
class GameEventSequenceManager;
class GameState;
class GameStats;
class IslandsManager;
class LiveOpsEventQueryManager;
class PopupManager;
class Properties;
class RoutineRunner;
class VideoAds3Manager;
class WorldMap;

class QuestFactory
    : public Givens<GameState, GameStats, GameEventSequenceManager, VideoAds3Manager, LiveOpsEventQueryManager,
                    FacebookManager, IslandsManager, RoutineRunner, PopupManager, Properties, WorldMap> {
public:
    QuestFactory(GameState& gameState, GameStats& gameStats, GameEventSequenceManager& gameEventSequenceManager,
                 VideoAds3Manager& videoAds3Manager, LiveOpsEventQueryManager& liveOpsEventQueryManager,
                 FacebookManager& facebookManager, IslandsManager& islandsManager, RoutineRunner& routineRunner,
                 PopupManager& popupManager, Properties& properties, WorldMap& worldMap)
        : Givens(gameState, gameStats, gameEventSequenceManager, videoAds3Manager, liveOpsEventQueryManager,
                 facebookManager, islandsManager, routineRunner, popupManager, properties, worldMap) {}
};

}  // namespace Korv
