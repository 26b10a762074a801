#pragma once
// A week's challenge slots and the pool they draw from. A slot holds one
// challenge at a time; discarding cools it down for hours taken from the
// week's cooldown list by how many challenges are still in play, then it
// draws by itself; a rewarded video ends the cooldown at once. The pool
// hands out challenges not drawn yet this week first, then those that have
// left their slots, never one that is in a slot.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DateTime.h"
#include "core/Event.h"
#include "core/LifeToken.h"
#include "core/storage/StorageDictionary.h"
#include "engine/Routine.h"
#include "quests/types/QuestType.h"

namespace Korv {

class BaseVideoAdsManager;
class PopupSequence;
class QuestFactory;
class RoutineRunner;
class WeeklyChallenge;
class WeeklyChallengesEventWeekBase;
class WeeklyChallengesEventWeekBaseProperties;

class WeeklyChallengesPool {
public:
    static constexpr const char* NewChallengesKey = "NewChallenges";
    static constexpr const char* ActiveChallengeIdentifiersKey = "ActiveChallengeIdentifiers";

    WeeklyChallengesPool(StorageDictionary storage, QuestFactory* questFactory,
                         const WeeklyChallengesEventWeekBaseProperties& weekProperties,
                         WeeklyChallengesEventWeekBase& week);

    // A new challenge, or none (the week has finished, or nothing is left).
    std::unique_ptr<WeeklyChallenge> PopChallenge();
    void PushChallenge(const std::string& identifier);
    std::unique_ptr<WeeklyChallenge> CreateChallenge(StorageDictionary storage, const std::string& identifier);
    double GetCooldownHours() const;
    StorageDictionary Serialize() const;

    const std::vector<std::string>& NewIdentifiers() const { return _newIdentifiers; }
    const std::vector<std::string>& ActiveIdentifiers() const { return _activeIdentifiers; }

private:
    static std::string PickAndRemove(std::vector<std::string>& list);

    StorageDictionary _storage;
    QuestFactory* _questFactory;
    const WeeklyChallengesEventWeekBaseProperties* _weekProperties;
    WeeklyChallengesEventWeekBase* _week;
    std::vector<std::string> _validIdentifiers;
    std::vector<std::string> _newIdentifiers;
    std::vector<std::string> _activeIdentifiers;
};

class WeeklyChallengeSlot {
public:
    static constexpr const char* CurrentChallengeIdentifierKey = "CurrentChallengeIdentifier";
    static constexpr const char* CurrentChallengeKey = "CurrentChallenge";
    static constexpr const char* CooldownEndDateTimeKey = "CooldownEndDateTime";

    WeeklyChallengeSlot(StorageDictionary storage, RoutineRunner* routineRunner, BaseVideoAdsManager* videoAdsManager,
                        WeeklyChallengesPool& weeklyChallengesPool);
    ~WeeklyChallengeSlot();
    WeeklyChallengeSlot(const WeeklyChallengeSlot&) = delete;
    WeeklyChallengeSlot& operator=(const WeeklyChallengeSlot&) = delete;

    WeeklyChallenge* CurrentChallenge() const { return _currentChallenge.get(); }
    bool IsOnCooldown() const;
    DateTime CooldownEndTime() const;
    const std::optional<DateTime>& CooldownEnd() const { return _cooldownEnd; }
    BaseVideoAdsManager* VideoAdsManager() const { return _videoAdsManager; }

    void TryRefreshChallenge();
    void RefreshChallenge();
    void SetChallenge(std::unique_ptr<WeeklyChallenge> challenge);
    void DiscardChallenge();
    void TrySkipChallenge();
    void SpeedupCooldown(const std::shared_ptr<PopupSequence>& popupSequence);
    void EndCooldown();
    void StartCooldownRoutine();
    void StopCooldownRoutine();
    void Release();
    StorageDictionary Serialize();

    Event<> ChallengeChangedEvent;
    Event<QuestState, QuestState> ChallengeStateChangedEvent;

private:
    Routine CooldownRoutine(DateTime end);
    void OnRewardCollected();

    StorageDictionary _storage;
    RoutineRunner* _routineRunner;
    BaseVideoAdsManager* _videoAdsManager;
    WeeklyChallengesPool* _pool;
    std::unique_ptr<WeeklyChallenge> _currentChallenge;
    // Challenges that left the slot while one of their own calls was still
    // running (a collect that draws the next one): kept until the slot goes.
    std::vector<std::unique_ptr<WeeklyChallenge>> _retired;
    std::optional<DateTime> _cooldownEnd;
    std::optional<Routine> _cooldownRoutine;
    EventToken _stateToken = 0;
    EventToken _collectedToken = 0;
    LifeToken _life;
};

}  // namespace Korv
