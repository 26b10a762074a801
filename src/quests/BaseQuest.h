/*
 * Drives one quest from progress to payout. The progressor's change event enters
 * OnQuestProgressChanged, which latches the achieved flag, works out the state from target and
 * flag, and then passes the progress on to listeners. Collecting pays through EarnRewards, clears
 * the flag and works out the state afresh. The stored flag has to be read before the first state
 * is determined, and the subscription has to end before the progressor is destroyed.
 */
#pragma once
// A quest: a progressor raising one statistic towards its target's amount,
// and a reward paid when the player collects. States InProgress -> Achieved
// (sticky: a falling statistic does not undo it) -> collected, then
// Completed or, on a ladder, the next rung. No state event is raised while
// the quest is being built; a quest found achieved then is reported once.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>

#include "core/Decimal.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "quests/QuestAnalytics.h"
#include "quests/QuestDescription.h"
#include "quests/QuestProgressor.h"
#include "quests/QuestProperties.h"
#include "quests/QuestTarget.h"
#include "quests/types/QuestType.h"

namespace Korv {

// The XP multiplier of a running live-ops event (1 when none runs); game/
// hands the live-ops query in.
using XPMultiplierSource = std::function<Decimal()>;

// Owns its target, progressor and analytics, but keeps only pointers to the properties and the
// game state, so both must outlive the quest. Target and progressor must not be null: the
// constructor already uses them.
template <typename TProperties, typename TTarget>
class BaseQuest {
    static_assert(std::is_base_of_v<QuestProperties, TProperties>);
    static_assert(std::is_base_of_v<QuestTarget, TTarget>);

public:
    static constexpr const char* ProgressorKey = "Progressor";
    static constexpr const char* TargetKey = "Target";
    static constexpr const char* IsAchievedKey = "IsAchieved";

    BaseQuest(StorageDictionary storage, const TProperties& properties, std::unique_ptr<TTarget> target,
              std::unique_ptr<QuestProgressor> progressor, QuestDescription description,
              std::unique_ptr<IQuestAnalytics> questAnalytics, GameState& gameState,
              XPMultiplierSource xpMultiplier, CurrenciesEarnedReason earnReason)
        : _gameState(&gameState),
          _progressor(std::move(progressor)),
          _target(std::move(target)),
          _description(std::move(description)),
          _xpMultiplier(std::move(xpMultiplier)),
          _earnReason(earnReason),
          _questAnalytics(std::move(questAnalytics)),
          _properties(&properties) {
        _isAchieved = storage.Get<bool>(IsAchievedKey, false);
        // The handler captures this, so the quest must stay at one address (hence no copying) and
        // unsubscribe in its destructor.
        _progressToken = _progressor->ProgressChangedEvent.Add(
            [this](std::int64_t oldProgress, std::int64_t newProgress) { OnQuestProgressChanged(oldProgress, newProgress); });
        _state = DetermineState();
        // A flag loaded as true skips this block, so an achievement recorded in an earlier session
        // is not sent to analytics again.
        if (_state == QuestState::Achieved && !_isAchieved) {
            _isAchieved = true;
            ReportAchieved();
        }
    }
    virtual ~BaseQuest() { Unfollow(); }
    BaseQuest(const BaseQuest&) = delete;
    BaseQuest& operator=(const BaseQuest&) = delete;

    const TProperties& Properties() const { return *_properties; }
    const std::string& Identifier() const { return _properties->Identifier(); }
    QuestState State() const { return _state; }
    std::int64_t TargetAmount() const { return _target->TargetAmount(); }
    VideoMultipliedReward& Reward() const { return _target->Reward(); }
    // With the flag set the full target is shown whatever the statistic does: for a target of 10,
    // a count of 12 or 4 both give 10.
    std::int64_t Progress() const { return _isAchieved ? TargetAmount() : _progressor->Progress(); }
    // A target of 0 or less counts as reached: no 0/0 reaches the views.
    float ProgressPercent() const {
        if (_isAchieved) return 1.0f;
        const std::int64_t target = TargetAmount();
        if (target <= 0) return 1.0f;
        const float percent = static_cast<float>(Progress()) / static_cast<float>(target);
        return std::clamp(percent, 0.0f, 1.0f);
    }
    // A completed target is excluded, or a finished quest whose statistic stays above the amount
    // would count as achieved once more.
    bool Achieved() const {
        return _isAchieved || (!_target->Completed() && _progressor->Progress() >= TargetAmount());
    }
    Translation::ILocalizedStringPtr Description() const { return _description.Translate(TargetAmount()); }
    const QuestDescription& DescriptionData() const { return _description; }
    const TTarget& Target() const { return *_target; }
    const QuestProgressor& Progressor() const { return *_progressor; }

    void Collect() {
        if (_state == QuestState::Achieved) ForceCollect();
    }

    // Stops following the progressor, which stops following its statistic.
    virtual void Release() {
        // Unsubscribing comes first, so nothing the progressor raises while releasing can reach
        // this quest.
        Unfollow();
        _progressor->Release();
    }

    virtual StorageDictionary Serialize() const {
        StorageDictionary storage;
        storage.Set(ProgressorKey, _progressor->Serialize());
        storage.Set(TargetKey, _target->Serialize());
        storage.Set(IsAchievedKey, _isAchieved);
        return storage;
    }

    Event<QuestState, QuestState> StateChangedEvent;
    Event<std::int64_t, std::int64_t> ProgressChangedEvent;
    Event<> RewardCollectedEvent;

protected:
    // Pays without checking the state; that check is left to the caller, as in Collect.
    // RewardCollectedEvent listeners run before the state changes, so they still read the old one.
    void ForceCollect() {
        EarnRewards();
        _questAnalytics->RewardCollected(Identifier());
        FireRewardCollectedEvent();
        // Left set, the flag would make the next amount count as reached whatever the progress.
        _isAchieved = false;
        // The step through InProgress makes each reached amount a change of its own. If the target
        // now asks for 20 and progress is 25, the state goes Achieved, InProgress, Achieved and is
        // reported again; without the step SetState would see no change and return.
        SetState(QuestState::InProgress);
        SetState(DetermineState());
    }

    virtual void EarnRewards() {
        const Currency currency = _target->Collect();
        Decimal multiplier = Decimal::One;
        // Only XP is scaled, and an empty source leaves the factor at one. A factor of 2.5 hands 3
        // (lround rounds halves away from zero) and 2.5 to the flying currencies, while the earned
        // amount uses the Decimal itself.
        if (currency.IsMatchingName("XP") && _xpMultiplier) multiplier = _xpMultiplier();
        const float shown = multiplier.ToFloat();
        _gameState->EarnCurrencies(currency * multiplier, _earnReason,
                                   FlyingCurrenciesData(this, static_cast<std::int32_t>(std::lround(shown)), shown));
    }

    void FireStateChangedEvent(QuestState previousState) { StateChangedEvent.Fire(previousState, _state); }
    void FireProgressChangedEvent(std::int64_t oldProgress, std::int64_t newProgress) {
        ProgressChangedEvent.Fire(oldProgress, newProgress);
    }
    void FireRewardCollectedEvent() { RewardCollectedEvent.Fire(); }
    GameState& GameStateRef() const { return *_gameState; }
    TTarget& TargetRef() { return *_target; }

private:
    QuestState DetermineState() const {
        if (_target->Completed()) return QuestState::Completed;
        return Achieved() ? QuestState::Achieved : QuestState::InProgress;
    }
    // Stores the new state before analytics and listeners run, so a handler that reads State()
    // sees the new value.
    void SetState(QuestState state) {
        if (state == _state) return;
        const QuestState previous = _state;
        _state = state;
        if (state == QuestState::Achieved) ReportAchieved();
        FireStateChangedEvent(previous);
    }
    void OnQuestProgressChanged(std::int64_t oldProgress, std::int64_t newProgress) {
        // Latched before the state is worked out, so a later fall cannot lower it; state listeners
        // then hear of the change before progress listeners do.
        _isAchieved = _isAchieved || Achieved();
        SetState(DetermineState());
        FireProgressChangedEvent(oldProgress, newProgress);
    }
    void ReportAchieved() { _questAnalytics->QuestAchieved(Identifier(), TargetAmount(), Reward().GetCurrency()); }
    // Token 0 means no subscription, so Release followed by the destructor removes the handler
    // just once.
    void Unfollow() {
        if (_progressToken) _progressor->ProgressChangedEvent.Remove(_progressToken);
        _progressToken = 0;
    }

    GameState* _gameState;
    std::unique_ptr<QuestProgressor> _progressor;
    std::unique_ptr<TTarget> _target;
    QuestDescription _description;
    XPMultiplierSource _xpMultiplier;
    CurrenciesEarnedReason _earnReason;
    std::unique_ptr<IQuestAnalytics> _questAnalytics;
    QuestState _state = QuestState::InProgress;
    bool _isAchieved = false;
    const TProperties* _properties;
    EventToken _progressToken = 0;
};

}  // namespace Korv
