#pragma once
// A weekly challenge: a one-step quest of a week's slot. Collecting it gives
// its currency reward and adds its score to the week; paying its skip price
// completes and collects it at once.
#include <cstdint>
#include <memory>

#include "core/LifeToken.h"
#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/weekly/WeeklyChallengeQuestTarget.h"
#include "quests/BaseQuest.h"
#include "quests/QuestActions.h"

namespace Korv {

class WeeklyChallengesEventWeekBase;

// Logs the "wc_…" events of achieved and collected challenges.
class WeeklyChallengeAnalytics : public IQuestAnalytics {
public:
    void QuestAchieved(const std::string& identifier, std::int64_t targetAmount, const Currency& reward) override;
    void RewardCollected(const std::string& identifier) override;
};

class WeeklyChallenge : public BaseQuest<WeeklyChallengeQuestProperties, WeeklyChallengeQuestTarget> {
public:
    WeeklyChallenge(StorageDictionary storage, const WeeklyChallengeQuestProperties& properties,
                    std::unique_ptr<WeeklyChallengeQuestTarget> target, std::unique_ptr<QuestProgressor> progressor,
                    QuestDescription description, GameState& gameState, XPMultiplierSource xpMultiplier,
                    std::unique_ptr<QuestActions> questActions, WeeklyChallengesEventWeekBase* weeklyChallengesEventWeek);
    ~WeeklyChallenge() override;

    WeeklyChallengesEventWeekBase* WeeklyChallengesEventWeek() const { return _weeklyChallengesEventWeek; }
    // The show-me action, or none.
    QuestActions* Actions() const { return _questActions.get(); }
    const Currency& SkipPrice() const { return Properties().SkipPrice(); }
    std::int64_t EventReward() const { return Target().EventReward(); }

    // Pays the skip price; once paid, a challenge still in progress is
    // collected. Anything but in progress is refused, also when the state
    // changed while the price was being paid (a double tap pays once).
    void SkipChallenge();
    void Release() override;

protected:
    void EarnRewards() override;

private:
    std::unique_ptr<QuestActions> _questActions;
    WeeklyChallengesEventWeekBase* _weeklyChallengesEventWeek;
    LifeToken _life;
    bool _skipping = false;
};

}  // namespace Korv
