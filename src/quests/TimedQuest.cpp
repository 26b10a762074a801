/*
 * Follows a paid quest from creation through payment to expiry. Create has the factory make the
 * wrapped quest, and the constructor restores the saved flags and times. StartQuest pays and sets
 * the end time, and a routine waits for that moment and fires ExpiredEvent. A quest loaded while
 * it is running gets the same routine again, aimed at its stored end.
 */
#include "quests/TimedQuest.h"

#include <utility>

#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "core/storage/StoredFields.h"
#include "economy/GameState.h"
#include "economy/types/CurrenciesSpentReason.h"
#include "quests/QuestFactory.h"

namespace Korv {

// Ties each storage key to its member and default; the table is built once, on first use.
// Serialize writes the same keys by hand, so a new field has to be added in both places.
const StoredFields<TimedQuest>& TimedQuest::Fields() {
    static const StoredFields<TimedQuest> fields{
        Stored(IsActiveKey, &TimedQuest::_isActive, false),
        Stored(IsExpiredKey, &TimedQuest::_isExpired, false),
        Stored(StartTimeKey, &TimedQuest::_startTime, DateTime::MinValue),
        Stored(EndTimeKey, &TimedQuest::_endTime, DateTime::MinValue),
    };
    return fields;
}

std::unique_ptr<TimedQuest> TimedQuest::Create(StorageDictionary storage, const TimedQuestProperties& questProperties,
                                               QuestFactory& questFactory, GameState& gameState,
                                               RoutineRunner& routineRunner, VideoSource videoSource) {
    // The quest counts only what is gained after it was made.
    auto quest = questFactory.CreateQuest(storage.GetStorageDict(QuestKey), &questProperties,
                                          QuestProgressOriginType::Current, videoSource);
    if (!quest) return nullptr;
    // The wrapped quest has taken its part of the storage by now, so the rest can be moved. The
    // constructor is private, which rules out make_unique.
    return std::unique_ptr<TimedQuest>(
        new TimedQuest(std::move(storage), questProperties, gameState, routineRunner, std::move(quest)));
}

// The properties, game state and routine runner are kept as plain pointers and must outlive the
// quest.
TimedQuest::TimedQuest(StorageDictionary storage, const TimedQuestProperties& questProperties, GameState& gameState,
                       RoutineRunner& routineRunner, std::unique_ptr<Korv::Quest> quest)
    : _storage(std::move(storage)),
      _routineRunner(&routineRunner),
      _gameState(&gameState),
      _questProperties(&questProperties),
      _quest(std::move(quest)) {
    // Must come before the expiry check below, which relies on the restored flags and end time.
    Fields().Read(*this, _storage);
    _quest->StateChangedEvent.Add([this](QuestState, QuestState state) { QuestStateChangedEvent.Fire(state); });
    // A quest that ran out while the game was away expires at the first frame.
    if (_isActive && !_isExpired && !IsCompleted()) StartExpiry();
}

TimedQuest::~TimedQuest() {
    // Ending the life first makes a payment callback that arrives later return at once. The
    // routine uses this object too, so it is stopped as well.
    _life.End();
    if (_expiryRoutine) _routineRunner->StopRoutine(_expiryRoutine);
}

// For a quest that was never started the end is DateTime::MinValue, so the result is far below
// zero; check IsActive() first.
TimeSpan TimedQuest::TimeLeft() const { return _endTime - AntiCheatDateTime::UtcNow(); }

bool TimedQuest::StartQuest() {
    if (_isActive) return true;
    // The payment may be answered after this call, when the quest may be gone, so the callback
    // checks the watch before it touches any member.
    LifeWatch alive = _life.Watch();
    _gameState->SpendCurrencies(StartCost(), 0, true, CurrenciesSpentReason::SpecialQuest,
                                [this, alive](bool success, CurrenciesPtr, StorePurchasePtr) {
                                    if (!alive.Alive() || !success || _isActive) return;
                                    _isActive = true;
                                    _startTime = AntiCheatDateTime::UtcNow();
                                    // A start at 12:00:00 with 3600 seconds ends at 13:00:00. The
                                    // end is saved as a moment, so a later change of the balancing
                                    // duration does not move it.
                                    _endTime = _startTime + TimeSpan::FromSeconds(DurationSeconds());
                                    StartExpiry();
                                    // Fired last, so listeners already find the quest active and
                                    // TimeLeft() valid.
                                    StartedEvent.Fire();
                                });
    // True only if the payment succeeded before SpendCurrencies returned; if the answer comes
    // later this gives false, and StartedEvent tells of the start.
    return _isActive;
}

void TimedQuest::StartExpiry() {
    _expiryRoutine = ExpiryRoutine();
    _routineRunner->StartRoutine(_expiryRoutine);
}

Routine TimedQuest::ExpiryRoutine() {
    // A frame first: an end passed while the game was away expires after
    // the loading code has subscribed, not inside the constructor.
    co_yield nullptr;
    co_yield WaitUntilUTCDateTime(_endTime);
    // Set before the event so listeners see IsExpired() as true. The active flag stays set.
    _isExpired = true;
    ExpiredEvent.Fire();
}

StorageDictionary TimedQuest::Serialize() const {
    StorageDictionary storage;
    storage.Set(QuestKey, _quest->Serialize());
    storage.Set(IsActiveKey, _isActive);
    storage.Set(IsExpiredKey, _isExpired);
    storage.Set(StartTimeKey, _startTime);
    storage.Set(EndTimeKey, _endTime);
    return storage;
}

}  // namespace Korv
