/*
 * Holds the data model that ties an event to its weeks. The event owns the weeks and an index into
 * them; each week owns its slots and pool, and the subclass decides which reward EarnReward hands
 * out. Score enters through EarnScore, and changes come back out through the Event members that
 * the button and other listeners subscribe to. The getters hand out raw pointers and references
 * into this ownership tree, so they are valid only while the event that owns the week lives.
 */
#pragma once
// The running state of one weekly challenges live-ops event: its weeks in
// 7-day steps from the live-ops start, each with a score target, three
// challenge slots fed from the week's pool, and one reward (a building, an
// amount of currency or a treasure chest) given once the score reaches the
// target. A timing routine walks the weeks in order and finishes the event
// after the last. Once built, a week keeps its target, end and reward even
// when the balancing changes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "chests/types/TreasureChestType.h"
#include "core/DateTime.h"
#include "core/Event.h"
#include "core/storage/StorageDictionary.h"
#include "core/storage/StoredFields.h"
#include "economy/money/Currency.h"
#include "engine/Routine.h"
#include "liveops/weekly/WeeklyChallengeSlot.h"
#include "liveops/weekly/WeeklyChallengesServices.h"
#include "quests/types/QuestType.h"

namespace Korv {

// Forward declarations are enough here because the header uses these types only by reference,
// pointer or shared_ptr. Code that reads their members needs the full definitions.
class WeeklyChallengesEventWeekBaseProperties;
class WeeklyChallengesEventWeekBuildingProperties;
class WeeklyChallengesEventWeekCurrencyProperties;
class WeeklyChallengesEventWeekTreasureChestProperties;
class WeeklyChallengesLiveOpsEvent;
class Reward;
class BuildingProperties;

class WeeklyChallengesEventWeekBase {
public:
    static constexpr std::int32_t ChallengeCount = 3;
    static constexpr const char* PropertiesBaseKeyKey = "PropertiesBaseKey";
    static constexpr const char* ChallengeSlotsKey = "ChallengeSlots";
    static constexpr const char* CurrentTargetKey = "CurrentTarget";
    static constexpr const char* CurrentProgressKey = "CurrentProgress";
    static constexpr const char* EndDateTimeKey = "EndDateTime";
    static constexpr const char* HasCollectedRewardKey = "HasCollectedReward";
    static constexpr const char* WeeklyChallengesPoolKey = "WeeklyChallengesPool";
    static constexpr const char* CurrencyRewardKey = "CurrencyReward";

    // Must stay virtual: the event holds its weeks as unique_ptr to this base, so each subclass is
    // destroyed through a base pointer.
    virtual ~WeeklyChallengesEventWeekBase();
    WeeklyChallengesEventWeekBase(const WeeklyChallengesEventWeekBase&) = delete;
    WeeklyChallengesEventWeekBase& operator=(const WeeklyChallengesEventWeekBase&) = delete;

    // Dereferences a pointer the week does not own. The properties passed to the constructor have
    // to outlive the week.
    const WeeklyChallengesEventWeekBaseProperties& Properties() const { return *_properties; }
    const std::vector<std::unique_ptr<WeeklyChallengeSlot>>& ChallengeSlots() const { return _slots; }
    // Has no null check, so it may be called only while the week holds a pool.
    WeeklyChallengesPool& Pool() { return *_pool; }
    std::int64_t Target() const { return _target; }
    std::int64_t Progress() const { return _progress; }
    DateTime EndDateTime() const { return _endDateTime; }
    bool HasCollectedReward() const { return _hasCollectedReward; }
    // Reaching the target exactly is enough: with a target of 100, progress 99 gives false and 100
    // gives true, until the reward is marked collected. Both numbers start at 0, where the
    // comparison already holds, so the target has to be set before this answer means anything.
    bool HasPendingReward() const { return _progress >= _target && !_hasCollectedReward; }
    bool HasEnded() const;
    // A waiting reward finishes the week even before its time is up. Once the reward is collected
    // the first half turns false, and HasEnded alone decides.
    bool HasFinished() const { return HasPendingReward() || HasEnded(); }

    void EarnScore(std::int64_t amount, const void* earnSource);
    void TryEarnReward();
    void OnRewardCollected();
    Routine ExpireRoutine();
    void GenerateChallengeSlots();
    double GetCooldownDurationHours(std::int32_t activeChallenges) const;
    void Release();
    virtual StorageDictionary Serialize();

    // The second argument is the earnSource type of EarnScore, an untyped address, so a listener
    // can compare it but cannot learn from it what kind of object it points to.
    Event<std::int64_t, const void*> ScoreEarnedEvent;
    Event<> RewardCollectedEvent;
    // Passes the week itself, unlike the event's own WeekStartedEvent, which carries no argument
    // and leaves its listeners to ask for CurrentWeek.
    Event<WeeklyChallengesEventWeekBase*> WeekStartedEvent;
    Event<QuestState, QuestState> AnyChallengeSlotStateChangedEvent;

protected:
    WeeklyChallengesEventWeekBase(StorageDictionary storage, const WeeklyChallengesEventWeekBaseProperties& properties,
                                  const WeeklyChallengesServices& services, DateTime endTime);
    // Pure virtual, so it cannot reach the subclass while the base constructor is still running.
    // That is why the reward is read and tested through ReadReward, which a subclass can call once
    // its own part exists.
    virtual void EarnReward() = 0;
    const WeeklyChallengesServices& Services() const { return _services; }
    StorageDictionary& Storage() { return _storage; }
    // The subclass's reward read from its field table, then, when it is
    // one to give, the test of TryEarnReward: a week restored at its target
    // hands the reward out again.
    template <typename Week, typename Valid>
    void ReadReward(Week& week, const StoredFields<Week>& fields, Valid valid) {
        // The fields have to be read before the test below, since valid may look at the reward
        // just loaded, and EarnReward needs it in place.
        fields.Read(week, _storage);
        if (valid()) TryEarnReward();
    }
    template <typename Week>
    void ReadReward(Week& week, const StoredFields<Week>& fields) {
        // For rewards that need no check of their own: the predicate is always true, so
        // TryEarnReward runs after each read.
        ReadReward(week, fields, [] { return true; });
    }
    // The building and currency weeks' reward: the receive-reward popup,
    // whose collect marks the reward collected.
    void RequestRewardPopup(std::shared_ptr<Reward> reward);

private:
    void CreateChallengeSlot(StorageDictionary storage);

    // Members are destroyed in reverse order, so the slots go first, then the pool, the services
    // and the storage. Keep the slots declared after the pool that feeds them.
    StorageDictionary _storage;
    const WeeklyChallengesEventWeekBaseProperties* _properties;
    WeeklyChallengesServices _services;
    std::unique_ptr<WeeklyChallengesPool> _pool;
    std::vector<std::unique_ptr<WeeklyChallengeSlot>> _slots;
    std::int64_t _target = 0;
    std::int64_t _progress = 0;
    DateTime _endDateTime;
    bool _hasCollectedReward = false;
    // HasPendingReward does not look at this flag, so a week with it set still counts as pending
    // until _hasCollectedReward is true.
    bool _isCollectingReward = false;
};

class WeeklyChallengesEventWeekBuilding : public WeeklyChallengesEventWeekBase {
public:
    static constexpr const char* BuildingRewardKey = "BuildingReward";
    WeeklyChallengesEventWeekBuilding(StorageDictionary storage,
                                      const WeeklyChallengesEventWeekBuildingProperties& properties,
                                      const WeeklyChallengesServices& services, DateTime endTime);
    // The building's base key; empty when the building is unknown.
    const std::string& BuildingReward() const { return _buildingReward; }
    // The building given; none when it is unknown.
    const std::shared_ptr<const BuildingProperties>& Building() const { return _building; }
    StorageDictionary Serialize() override;

protected:
    void EarnReward() override;

private:
    static const StoredFields<WeeklyChallengesEventWeekBuilding>& Fields();
    std::string _buildingReward;
    // Shared ownership keeps the building's properties alive for as long as the week holds them,
    // whatever happens to other owners.
    std::shared_ptr<const BuildingProperties> _building;
};

class WeeklyChallengesEventWeekCurrency : public WeeklyChallengesEventWeekBase {
public:
    WeeklyChallengesEventWeekCurrency(StorageDictionary storage,
                                      const WeeklyChallengesEventWeekCurrencyProperties& properties,
                                      const WeeklyChallengesServices& services, DateTime endTime);
    const Currency& CurrencyReward() const { return _currencyReward; }
    StorageDictionary Serialize() override;

protected:
    void EarnReward() override;

private:
    static const StoredFields<WeeklyChallengesEventWeekCurrency>& Fields();
    Currency _currencyReward;
};

class WeeklyChallengesEventWeekTreasureChest : public WeeklyChallengesEventWeekBase {
public:
    WeeklyChallengesEventWeekTreasureChest(StorageDictionary storage,
                                           const WeeklyChallengesEventWeekTreasureChestProperties& properties,
                                           const WeeklyChallengesServices& services, DateTime endTime);
    TreasureChestType TreasureChestReward() const { return _treasureChestReward; }
    StorageDictionary Serialize() override;

protected:
    void EarnReward() override;

private:
    static const StoredFields<WeeklyChallengesEventWeekTreasureChest>& Fields();
    // Gold is only the value the member has before the stored fields are read.
    TreasureChestType _treasureChestReward = TreasureChestType::Gold;
};

class WeeklyChallengesEvent {
public:
    static constexpr const char* AvailableWeeksKey = "AvailableWeeks";
    static constexpr const char* RequiresAttentionKey = "RequiresAttention";
    // The event's name in every text of the feature.
    static constexpr const char* TitleLocalizationKey = "presents_event_winter_title";

    static std::unique_ptr<WeeklyChallengesEvent> CreateNew(const WeeklyChallengesServices& services,
                                                            const WeeklyChallengesLiveOpsEvent& liveOpsEvent);
    static std::unique_ptr<WeeklyChallengesEvent> FromStorage(StorageDictionary storage,
                                                              const WeeklyChallengesServices& services);
    // A week of the class its properties ask for; none for another class.
    static std::unique_ptr<WeeklyChallengesEventWeekBase> CreateWeek(
        StorageDictionary storage, const std::shared_ptr<WeeklyChallengesEventWeekBaseProperties>& properties,
        const WeeklyChallengesServices& services, DateTime endTime);

    static std::int32_t GetWeekIndex(DateTime startTime, DateTime time);
    static DateTime GetWeekEndTime(DateTime startTime, std::int32_t weekIndex);
    static DateTime GetEventEndTime(DateTime startTime, std::int32_t weeks);

    // Takes over the weeks. Their order in the vector is the order of play, because
    // _currentWeekIndex counts through it.
    WeeklyChallengesEvent(StorageDictionary storage, const WeeklyChallengesServices& services,
                          std::vector<std::unique_ptr<WeeklyChallengesEventWeekBase>> weeks);
    ~WeeklyChallengesEvent();
    WeeklyChallengesEvent(const WeeklyChallengesEvent&) = delete;
    WeeklyChallengesEvent& operator=(const WeeklyChallengesEvent&) = delete;

    const std::vector<std::unique_ptr<WeeklyChallengesEventWeekBase>>& Weeks() const { return _weeks; }
    std::int32_t CurrentWeekIndex() const { return _currentWeekIndex; }
    // Returns a pointer the event keeps owning. Callers treat null as no week to show and check
    // for it before use.
    WeeklyChallengesEventWeekBase* CurrentWeek() const;
    std::int32_t TotalWeeks() const { return static_cast<std::int32_t>(_weeks.size()); }
    bool HasEnded() const;
    // The size is cast to a signed type first, so an empty event gives 0 < -1, which is false,
    // instead of wrapping round. With three weeks, indexes 0 and 1 have a next week and index 2
    // has none.
    bool HasNextWeek() const { return _currentWeekIndex < TotalWeeks() - 1; }
    bool RequiresAttention() const { return _requiresAttention; }
    // Tells only whether a routine is held, so the optional has to be emptied for this to turn
    // false again.
    bool IsTimingRoutineRunning() const { return _timingRoutine.has_value(); }

    void EarnScore(std::int64_t score);
    // May return null, and callers need their own fallback for that case.
    WeeklyChallengesEventWeekBase* GetNextWeekIfAvailable() const;
    void CheckRequiresAttention();
    void ResetRequireAttention();
    void FinishEvent();
    // Takes the same path as a normal finish, so a change to FinishEvent applies to forced ends as
    // well.
    void ForceEnd() { FinishEvent(); }
    void Release();
    StorageDictionary Serialize();

    Event<std::int64_t, const void*> ScoreEarnedEvent;
    Event<> EventFinishedEvent;
    Event<> WeekStartedEvent;
    Event<bool> RequiresAttentionChangedEvent;

private:
    Routine TimingRoutine();
    void OnWeekStarted(WeeklyChallengesEventWeekBase* week);
    void OnAnyChallengeSlotStateChanged(QuestState previousState, QuestState newState);
    void OnRewardCollected();
    void UnfollowSlots(WeeklyChallengesEventWeekBase* week);

    StorageDictionary _storage;
    WeeklyChallengesServices _services;
    std::vector<std::unique_ptr<WeeklyChallengesEventWeekBase>> _weeks;
    std::int32_t _currentWeekIndex = 0;
    bool _requiresAttention = false;
    // Declared after _weeks, so it is destroyed before them and the routine does not outlast the
    // weeks it walks.
    std::optional<Routine> _timingRoutine;
    // A token has meaning only on the week that issued it, so each one is kept beside a pointer to
    // that week. Change the two together. The pointers do not own anything; the weeks belong to
    // _weeks.
    EventToken _slotsToken = 0;
    WeeklyChallengesEventWeekBase* _slotsWeek = nullptr;
    EventToken _weekStartedToken = 0;
    WeeklyChallengesEventWeekBase* _weekStartedWeek = nullptr;
};

}  // namespace Korv
