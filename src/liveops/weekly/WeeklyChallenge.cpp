/*
 * Adds three things to the base quest: a paid skip, score for the week and the weekly analytics. A
 * skip spends the price through the game state, whose callback force-collects the challenge. On
 * collection EarnRewards hands the score to the week first and then lets the base give the
 * currency reward.
 */
#include "liveops/weekly/WeeklyChallenge.h"

#include <utility>

#include "analytics/Analytics.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"

namespace Korv {

void WeeklyChallengeAnalytics::QuestAchieved(const std::string& identifier, std::int64_t, const Currency&) {
    Analytics::WeeklyChallengesEventChallengeAchieved(identifier);
}

void WeeklyChallengeAnalytics::RewardCollected(const std::string& identifier) {
    Analytics::WeeklyChallengesEventChallengeRewardCollected(identifier);
}

WeeklyChallenge::WeeklyChallenge(StorageDictionary storage, const WeeklyChallengeQuestProperties& properties,
                                 std::unique_ptr<WeeklyChallengeQuestTarget> target,
                                 std::unique_ptr<QuestProgressor> progressor, QuestDescription description,
                                 GameState& gameState, XPMultiplierSource xpMultiplier,
                                 std::unique_ptr<QuestActions> questActions,
                                 WeeklyChallengesEventWeekBase* weeklyChallengesEventWeek)
    : BaseQuest(std::move(storage), properties, std::move(target), std::move(progressor), std::move(description),
                std::make_unique<WeeklyChallengeAnalytics>(), gameState, std::move(xpMultiplier),
                CurrenciesEarnedReason::WeeklyChallengesEventChallenge),
      _questActions(std::move(questActions)),
      _weeklyChallengesEventWeek(weeklyChallengesEventWeek) {}

// Ends the life token first, so a spend callback that arrives later sees the challenge gone and
// touches nothing.
WeeklyChallenge::~WeeklyChallenge() { _life.End(); }

void WeeklyChallenge::SkipChallenge() {
    if (State() != QuestState::InProgress || _skipping) return;
    // Raised before the spend, so that a callback run inside SpendCurrencies can lower it; raised
    // afterwards it would stay up and block later skips.
    _skipping = true;
    LifeWatch alive = _life.Watch();
    const bool spent = GameStateRef().SpendCurrencies(
        SkipPrice(), CurrenciesSpentReason::WeeklyChallengeSkip, [this, alive](bool success, CurrenciesPtr, StorePurchasePtr) {
            if (!alive.Alive()) return;
            _skipping = false;
            if (!success || State() != QuestState::InProgress) return;
            // Logged before the collect, which can make the slot release this challenge and draw
            // the next.
            Analytics::WeeklyChallengesEventChallengeSkipped(Identifier());
            ForceCollect();
        });
    // A refused spend that never calls back (an offer still open) lets the
    // player try again.
    if (!spent && alive.Alive()) _skipping = false;
}

void WeeklyChallenge::EarnRewards() {
    // The challenge passes itself as the source of the score; without a week only the base rewards
    // are given.
    if (_weeklyChallengesEventWeek) _weeklyChallengesEventWeek->EarnScore(EventReward(), this);
    BaseQuest::EarnRewards();
}

void WeeklyChallenge::Release() {
    if (_questActions) _questActions->Release();
    BaseQuest::Release();
}

}  // namespace Korv
