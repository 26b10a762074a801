#pragma once
// Where a quest reports that it was achieved and that its reward was taken.
// QuestAnalytics is the sink of the game's own quests: the telemetry steps,
// the game statistics and the social network's app event.
#include <cstdint>
#include <string>

#include "economy/money/Currency.h"

namespace Korv {

class GameEventSequenceManager;
class GameStats;
class IFacebookEvents;

class IQuestAnalytics {
public:
    virtual ~IQuestAnalytics() = default;
    virtual void QuestAchieved(const std::string& identifier, std::int64_t targetAmount, const Currency& reward) = 0;
    virtual void RewardCollected(const std::string& identifier) = 0;
};

class QuestAnalytics : public IQuestAnalytics {
public:
    // The social network's events may be absent (none signed in, tests).
    QuestAnalytics(GameEventSequenceManager& gameEventSequenceManager, GameStats& gameStats,
                   IFacebookEvents* facebookEvents);

    void QuestAchieved(const std::string& identifier, std::int64_t targetAmount, const Currency& reward) override;
    void RewardCollected(const std::string& identifier) override;

private:
    GameEventSequenceManager* _gameEventSequenceManager;
    GameStats* _gameStats;
    IFacebookEvents* _facebookEvents;
};

}  // namespace Korv
