/*
 * Keeps the pool's identifier lists in step with the slots that own the drawn challenges. A draw
 * puts an identifier on the active list; a discard takes it off and sets a cooldown, whose routine
 * leads to the next draw. SetChallenge is where an old challenge leaves and a new one enters, also
 * after a collect. The pool must exist before its slots, because a slot's constructor asks it to
 * rebuild the stored challenge.
 */
#include "liveops/weekly/WeeklyChallengeSlot.h"

#include <algorithm>
#include <utility>

#include "analytics/Analytics.h"
#include "analytics/BaseVideoAdsManager.h"
#include "core/Random.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "liveops/WeeklyChallengeQuestProperties.h"
#include "liveops/WeeklyChallengesEventWeekBaseProperties.h"
#include "liveops/weekly/WeeklyChallenge.h"
#include "liveops/weekly/WeeklyChallengeFactory.h"
#include "liveops/weekly/WeeklyChallengesEvent.h"

namespace Korv {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- Pool -------------------------------------------------------------------

WeeklyChallengesPool::WeeklyChallengesPool(StorageDictionary storage, QuestFactory* questFactory,
                                           const WeeklyChallengesEventWeekBaseProperties& weekProperties,
                                           WeeklyChallengesEventWeekBase& week)
    : _storage(std::move(storage)), _questFactory(questFactory), _weekProperties(&weekProperties), _week(&week) {
    // An identifier is kept once, so a section listed twice has no greater chance of being drawn.
    for (const auto& challenge : weekProperties.ChallengeProperties())
        if (!Contains(_validIdentifiers, challenge->Identifier())) _validIdentifiers.push_back(challenge->Identifier());
    _newIdentifiers = _storage.Contains(NewChallengesKey) ? _storage.GetList<std::string>(NewChallengesKey)
                                                           : _validIdentifiers;
    _activeIdentifiers = _storage.GetList<std::string>(ActiveChallengeIdentifiersKey);
    // Identifiers that the week's sections no longer contain are dropped from both lists; left on
    // the active list, they would raise the count that picks the cooldown.
    auto invalid = [this](const std::string& id) { return !Contains(_validIdentifiers, id); };
    std::erase_if(_newIdentifiers, invalid);
    std::erase_if(_activeIdentifiers, invalid);
    // Returned before the last save, or added to the balancing since: new again.
    for (const std::string& id : _validIdentifiers)
        if (!Contains(_newIdentifiers, id) && !Contains(_activeIdentifiers, id)) _newIdentifiers.push_back(id);
}

std::string WeeklyChallengesPool::PickAndRemove(std::vector<std::string>& list) {
    // Needs a non-empty list, which PopChallenge checks before both of its calls.
    const int at = Random::Range(0, static_cast<int>(list.size()));
    std::string picked = list[static_cast<std::size_t>(at)];
    list.erase(list.begin() + at);
    return picked;
}

std::unique_ptr<WeeklyChallenge> WeeklyChallengesPool::PopChallenge() {
    if (_week->HasFinished()) return nullptr;
    // Worked out before the loop: a new identifier that fails to build is on neither list
    // afterwards, and would otherwise look like one that left its slot and be tried again in this
    // call.
    std::vector<std::string> fallback;
    for (const std::string& id : _validIdentifiers)
        if (!Contains(_newIdentifiers, id) && !Contains(_activeIdentifiers, id)) fallback.push_back(id);
    // Ends even if nothing can be built, because a round that goes on has removed one identifier.
    // With A, B and C valid, A active and B new, B is tried first, then C, and A is not offered.
    while (true) {
        std::string id;
        if (!_newIdentifiers.empty()) {
            id = PickAndRemove(_newIdentifiers);
        } else if (!fallback.empty()) {
            id = PickAndRemove(fallback);
        } else {
            return nullptr;
        }
        if (auto challenge = CreateChallenge(StorageDictionary(), id)) {
            // Made active only once the challenge exists, so a failed build does not count towards
            // the cooldown.
            _activeIdentifiers.push_back(id);
            return challenge;
        }
    }
}

// The identifier does not return to the new list, so in this session it is drawn only as a
// fallback. After a save and load the constructor finds it on neither list and counts it as new.
void WeeklyChallengesPool::PushChallenge(const std::string& identifier) { std::erase(_activeIdentifiers, identifier); }

std::unique_ptr<WeeklyChallenge> WeeklyChallengesPool::CreateChallenge(StorageDictionary storage,
                                                                      const std::string& identifier) {
    if (!_questFactory) return nullptr;
    for (const auto& challenge : _weekProperties->ChallengeProperties())
        if (challenge->Identifier() == identifier)
            return CreateWeeklyChallenge(*_questFactory, std::move(storage), challenge.get(), _week);
    return nullptr;
}

double WeeklyChallengesPool::GetCooldownHours() const {
    return _week->GetCooldownDurationHours(static_cast<std::int32_t>(_activeIdentifiers.size()));
}

StorageDictionary WeeklyChallengesPool::Serialize() const {
    _storage.Set(NewChallengesKey, _newIdentifiers);
    _storage.Set(ActiveChallengeIdentifiersKey, _activeIdentifiers);
    return _storage;
}

// ---- Slot -------------------------------------------------------------------

WeeklyChallengeSlot::WeeklyChallengeSlot(StorageDictionary storage, RoutineRunner* routineRunner,
                                         BaseVideoAdsManager* videoAdsManager, WeeklyChallengesPool& weeklyChallengesPool)
    : _storage(std::move(storage)),
      _routineRunner(routineRunner),
      _videoAdsManager(videoAdsManager),
      _pool(&weeklyChallengesPool) {
    if (_storage.Contains(CooldownEndDateTimeKey)) _cooldownEnd = _storage.GetDateTime(CooldownEndDateTimeKey, DateTime::MinValue);
    if (_storage.Contains(CurrentChallengeIdentifierKey)) {
        const std::string id = _storage.Get<std::string>(CurrentChallengeIdentifierKey, std::string());
        if (auto challenge = _pool->CreateChallenge(_storage.GetStorageDict(CurrentChallengeKey), id)) {
            SetChallenge(std::move(challenge));
        } else {
            // Gives back a challenge that cannot be rebuilt; its identifier would otherwise stay
            // active and be kept out of later draws.
            _pool->PushChallenge(id);
        }
    }
    // Resumes a saved cooldown. After a restored challenge it does nothing, because SetChallenge
    // has cleared the end time.
    StartCooldownRoutine();
}

WeeklyChallengeSlot::~WeeklyChallengeSlot() {
    _life.End();
    // The routine works on this slot, so it is stopped before the slot's members go.
    StopCooldownRoutine();
}

bool WeeklyChallengeSlot::IsOnCooldown() const {
    // Only an empty slot can cool down, and at the exact end time the cooldown is already over.
    return !_currentChallenge && _cooldownEnd && AntiCheatDateTime::UtcNow() < *_cooldownEnd;
}

DateTime WeeklyChallengeSlot::CooldownEndTime() const {
    return _cooldownEnd ? *_cooldownEnd : AntiCheatDateTime::UtcNow();
}

void WeeklyChallengeSlot::TryRefreshChallenge() {
    if (!_currentChallenge && !IsOnCooldown()) RefreshChallenge();
}

// With nothing to draw the slot is left as it is: after a collect the collected challenge stays
// the current one, and no cooldown begins.
void WeeklyChallengeSlot::RefreshChallenge() {
    auto challenge = _pool->PopChallenge();
    if (!challenge) return;
    SetChallenge(std::move(challenge));
    ChallengeChangedEvent.Fire();
}

void WeeklyChallengeSlot::SetChallenge(std::unique_ptr<WeeklyChallenge> challenge) {
    // Discarding sets a cooldown for the old challenge, and the reset at the end of this method
    // cancels it, so a direct replacement has no wait. Given null, the method stops halfway and
    // the cooldown stands.
    DiscardChallenge();
    _currentChallenge = std::move(challenge);
    if (!_currentChallenge) return;
    _stateToken = _currentChallenge->StateChangedEvent.Add(
        [this](QuestState previous, QuestState state) { ChallengeStateChangedEvent.Fire(previous, state); }, this);
    _collectedToken = _currentChallenge->RewardCollectedEvent.Add([this] { OnRewardCollected(); }, this);
    _cooldownEnd.reset();
}

void WeeklyChallengeSlot::DiscardChallenge() {
    if (!_currentChallenge) return;
    // Counted while the challenge is still active.
    _cooldownEnd = AntiCheatDateTime::UtcNow() + TimeSpan::FromHours(_pool->GetCooldownHours());
    const std::string id = _currentChallenge->Identifier();
    _pool->PushChallenge(id);
    Analytics::WeeklyChallengesEventChallengeDiscarded(id);
    // Unhooked before Release, so that nothing the leaving challenge still fires can be passed on
    // or make this slot draw.
    _currentChallenge->StateChangedEvent.Remove(_stateToken);
    _currentChallenge->RewardCollectedEvent.Remove(_collectedToken);
    _stateToken = _collectedToken = 0;
    _currentChallenge->Release();
    _retired.push_back(std::move(_currentChallenge));
    ChallengeChangedEvent.Fire();
    StartCooldownRoutine();
}

void WeeklyChallengeSlot::StartCooldownRoutine() {
    if (!_cooldownEnd || !_routineRunner) return;
    // Stops the earlier routine first, so that a slot has at most one cooldown running.
    StopCooldownRoutine();
    _cooldownRoutine = CooldownRoutine(*_cooldownEnd);
    _routineRunner->StartRoutine(*_cooldownRoutine);
}

void WeeklyChallengeSlot::StopCooldownRoutine() {
    if (_cooldownRoutine && _routineRunner) _routineRunner->StopRoutine(*_cooldownRoutine);
    _cooldownRoutine.reset();
}

Routine WeeklyChallengeSlot::CooldownRoutine(DateTime end) {
    co_yield WaitUntilUTCDateTime(end);
    _cooldownRoutine.reset();
    EndCooldown();
}

void WeeklyChallengeSlot::EndCooldown() {
    // A replacement through SetChallenge clears the end time but not the routine started by the
    // discard. When that routine wakes, this check keeps the new challenge in place.
    if (_currentChallenge) return;
    StopCooldownRoutine();
    _cooldownEnd.reset();
    RefreshChallenge();
}

void WeeklyChallengeSlot::OnRewardCollected() { RefreshChallenge(); }

void WeeklyChallengeSlot::SpeedupCooldown(const std::shared_ptr<PopupSequence>& popupSequence) {
    if (_currentChallenge || !IsOnCooldown() || !_videoAdsManager) return;
    LifeWatch alive = _life.Watch();
    _videoAdsManager->ShowAd(
        [this, alive](bool success, bool) {
            // The slot may be gone when the ad closes, so the watch is asked before any member is
            // used. A failed ad leaves the cooldown running.
            if (!alive.Alive() || !success) return;
            EndCooldown();
        },
        VideoSource::WeeklyChallengeSpeedupCooldown, popupSequence);
}

void WeeklyChallengeSlot::TrySkipChallenge() {
    if (_currentChallenge) _currentChallenge->SkipChallenge();
}

void WeeklyChallengeSlot::Release() {
    StopCooldownRoutine();
    if (_currentChallenge) _currentChallenge->Release();
}

StorageDictionary WeeklyChallengeSlot::Serialize() {
    // The storage still holds what was loaded, so keys that no longer apply must be removed: a
    // leftover identifier would bring a discarded challenge back on the next load.
    if (_currentChallenge) {
        _storage.Set(CurrentChallengeIdentifierKey, _currentChallenge->Identifier());
        _storage.Set(CurrentChallengeKey, _currentChallenge->Serialize());
    } else {
        _storage.Remove(CurrentChallengeIdentifierKey);
        _storage.Remove(CurrentChallengeKey);
    }
    if (_cooldownEnd) {
        _storage.Set(CooldownEndDateTimeKey, *_cooldownEnd);
    } else {
        _storage.Remove(CooldownEndDateTimeKey);
    }
    return _storage;
}

}  // namespace Korv
