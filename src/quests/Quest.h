#pragma once
// The quest of the daily, all-daily-quests, ongoing and timed quests; it
// reports to the game's own analytics and earns under the reason Quest.
#include <memory>

#include "quests/BaseQuest.h"

namespace Korv {

class GameEventSequenceManager;
class GameStats;
class IFacebookEvents;

class Quest : public BaseQuest<QuestProperties, QuestTarget> {
public:
    Quest(StorageDictionary storage, const QuestProperties& properties, std::unique_ptr<QuestTarget> target,
          std::unique_ptr<QuestProgressor> progressor, QuestDescription description, GameState& gameState,
          XPMultiplierSource xpMultiplier, GameStats& gameStats, GameEventSequenceManager& gameEventSequenceManager,
          IFacebookEvents* facebookEvents)
        : BaseQuest(std::move(storage), properties, std::move(target), std::move(progressor), std::move(description),
                    std::make_unique<QuestAnalytics>(gameEventSequenceManager, gameStats, facebookEvents), gameState,
                    std::move(xpMultiplier), CurrenciesEarnedReason::Quest) {}
};

}  // namespace Korv
