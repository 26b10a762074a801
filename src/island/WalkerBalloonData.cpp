/*
 * Decides whether a balloon kind may appear, from its group's visible count and its own two
 * cooldowns. Shown and Collected stamp the current minutes of play, which IsAvailable later
 * subtracts from the total. The stamps are read from storage on construction and written back by
 * Serialize; the visible count starts at 0 each session.
 */
#include "island/WalkerBalloonData.h"

#include <utility>

#include "economy/GameState.h"
#include "island/WalkerBalloonGroupProperties.h"
#include "island/WalkerBalloonProperties.h"

namespace Korv {

WalkerBalloonGroupData::WalkerBalloonGroupData(std::shared_ptr<const WalkerBalloonGroupProperties> properties)
    : _properties(std::move(properties)) {}

bool WalkerBalloonGroupData::IsAvailable() const {
    const int max = _properties->MaxSimultaneousVisible();
    return max == 0 || _currentVisible < max;
}

// One table serves both reading and writing, so the two cannot differ in their keys.
const StoredFields<WalkerBalloonData>& WalkerBalloonData::Fields() {
    static const StoredFields<WalkerBalloonData> fields{
        Stored(MinutesPlayedAtLastCollectKey, &WalkerBalloonData::_minutesPlayedAtLastCollect, std::int64_t{0}),
        Stored(MinutesPlayedAtLastShownKey, &WalkerBalloonData::_minutesPlayedAtLastShown, std::int64_t{0}),
    };
    return fields;
}

WalkerBalloonData::WalkerBalloonData(StorageDictionary storage, WalkerBalloonGroupData* groupData,
                                     const GameState* gameState,
                                     std::shared_ptr<const WalkerBalloonProperties> properties)
    : _storage(std::move(storage)), _groupData(groupData), _gameState(gameState), _properties(std::move(properties)) {
    Fields().Read(*this, _storage);
}

std::int64_t WalkerBalloonData::MinutesPlayed() const {
    return _gameState ? _gameState->TotalMinutesPlayed().Value() : 0;
}

bool WalkerBalloonData::IsAvailable() const {
    if (!_groupData->IsAvailable()) return false;
    const std::int64_t played = MinutesPlayed();
    // Cooldowns run in minutes played, not clock time: with a tap at minute 100 and a cooldown of
    // 30, the kind is back from minute 130. A kind with stamps of 0 waits out its cooldowns from
    // the start of play.
    return played - _minutesPlayedAtLastCollect >= _properties->CooldownAfterClickMinutes() &&
           played - _minutesPlayedAtLastShown >= _properties->CooldownAfterShowMinutes();
}

void WalkerBalloonData::Shown() {
    _minutesPlayedAtLastShown = MinutesPlayed();
    // Balanced by the Hidden call when a shown balloon expires.
    _groupData->Shown();
}

void WalkerBalloonData::Collected() { _minutesPlayedAtLastCollect = MinutesPlayed(); }

StorageDictionary WalkerBalloonData::Serialize() const {
    Fields().Write(*this, _storage);
    return _storage;
}

}  // namespace Korv
