/*
 * Passes a quest's two milestones on to the reporting services, adding only the text of the app
 * event.
 */
#include "quests/QuestAnalytics.h"

#include "analytics/GameEventSequenceManager.h"
#include "analytics/IFacebookEvents.h"
#include "core/StringFormat.h"
#include "economy/GameStats.h"

namespace Korv {

QuestAnalytics::QuestAnalytics(GameEventSequenceManager& gameEventSequenceManager, GameStats& gameStats,
                               IFacebookEvents* facebookEvents)
    : _gameEventSequenceManager(&gameEventSequenceManager), _gameStats(&gameStats), _facebookEvents(facebookEvents) {}

void QuestAnalytics::QuestAchieved(const std::string& identifier, std::int64_t targetAmount, const Currency& reward) {
    _gameEventSequenceManager->LogQuestCompleted(identifier);
    _gameStats->QuestCompleted(identifier, targetAmount, reward);
    // The app event takes one string, so identifier "build" with target 5 is sent as "build: 5".
    // The reward is not part of it; only the game statistics receive that.
    if (_facebookEvents) _facebookEvents->AchievedQuest(Fmt("{0}: {1}", identifier, targetAmount));
}

void QuestAnalytics::RewardCollected(const std::string& identifier) {
    _gameStats->QuestRewardClaimed(identifier);
    _gameEventSequenceManager->LogQuestCollected(identifier);
}

}  // namespace Korv
