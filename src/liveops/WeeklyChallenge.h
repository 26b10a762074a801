#pragma once
// A weekly challenge: a quest of the weekly challenges event, earned under
// its own reason. Until the weekly challenges are built it reports nothing
// and adds no event score; their issue makes it real in place.
#include <memory>

#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/WeeklyChallengeQuestTarget.h"
#include "quests/BaseQuest.h"
#include "quests/QuestActions.h"

namespace Korv {

class WeeklyChallengesEventWeekBase;

class WeeklyChallenge : public BaseQuest<WeeklyChallengeQuestProperties, WeeklyChallengeQuestTarget> {
public:
    WeeklyChallenge(StorageDictionary storage, const WeeklyChallengeQuestProperties& properties,
                    std::unique_ptr<WeeklyChallengeQuestTarget> target, std::unique_ptr<QuestProgressor> progressor,
                    QuestDescription description, GameState& gameState, XPMultiplierSource xpMultiplier,
                    std::unique_ptr<QuestActions> questActions, WeeklyChallengesEventWeekBase* weeklyChallengesEventWeek)
        : BaseQuest(std::move(storage), properties, std::move(target), std::move(progressor), std::move(description),
                    std::make_unique<Unreported>(), gameState, std::move(xpMultiplier),
                    CurrenciesEarnedReason::WeeklyChallengesEventChallenge),
          _questActions(std::move(questActions)),
          _weeklyChallengesEventWeek(weeklyChallengesEventWeek) {}

    WeeklyChallengesEventWeekBase* WeeklyChallengesEventWeek() const { return _weeklyChallengesEventWeek; }
    // The show-me action, or none.
    QuestActions* Actions() const { return _questActions.get(); }

    void Release() override {
        if (_questActions) _questActions->Release();
        BaseQuest::Release();
    }

private:
    class Unreported : public IQuestAnalytics {
    public:
        void QuestAchieved(const std::string&, std::int64_t, const Currency&) override {}
        void RewardCollected(const std::string&) override {}
    };

    std::unique_ptr<QuestActions> _questActions;
    WeeklyChallengesEventWeekBase* _weeklyChallengesEventWeek;
};

}  // namespace Korv
