/*
 * Runs a balloon's life from its first show to its expiry. Shown records the show in the kind's
 * data and starts a timed routine; Collect or the end of that routine leads to Expire, which takes
 * effect once and tells the listeners. Subclasses add their reward or hint through the virtual
 * methods and use ShowPopup, Earn and LevelFactor for it. The data object is shared with later
 * balloons of the kind, so cooldowns and the group's visible count outlast this balloon.
 */
#include "island/WalkerBalloon.h"

#include <algorithm>
#include <utility>

#include "analytics/GameEventSequenceManager.h"
#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "core/services/RoutineRunner.h"
#include "core/services/WaitUntilUTCDateTime.h"
#include "economy/types/CurrenciesEarnedReason.h"
#include "economy/FlyingCurrenciesData.h"
#include "economy/GameState.h"
#include "economy/GameStats.h"
#include "ui/popups/GenericPopupRequest.h"
#include "ui/popups/PopupManager.h"

namespace Korv {

WalkerBalloon::WalkerBalloon(WalkerBalloonData* data, std::shared_ptr<const WalkerBalloonProperties> properties,
                             GameState* gameState, GameStats* gameStats, PopupManager* popupManager,
                             RoutineRunner* routineRunner, GameEventSequenceManager* gameEventSequenceManager,
                             Korv::WalkerType walkerType)
    : _data(data),
      _properties(std::move(properties)),
      _gameState(gameState),
      _gameStats(gameStats),
      _popupManager(popupManager),
      _routineRunner(routineRunner),
      _gameEventSequenceManager(gameEventSequenceManager),
      _walkerType(walkerType) {}

WalkerBalloon::~WalkerBalloon() {
    // The routine works on this object, so it must not run on after it.
    if (_expireRoutine && _routineRunner) _routineRunner->StopRoutine(_expireRoutine);
}

void WalkerBalloon::Shown() {
    // A set routine means the show time is already running; showing again must not count the
    // balloon twice in its group.
    if (_expireRoutine || _expired) return;
    _wasShown = true;
    _data->Shown();
    _expireRoutine = ExpireRoutine(_properties->ShowDurationSeconds());
    if (_routineRunner) _routineRunner->StartRoutine(_expireRoutine);
}

Routine WalkerBalloon::ExpireRoutine(double duration) {
    co_yield WaitUntilUTCDateTime(AntiCheatDateTime::UtcNow() + TimeSpan::FromSeconds(duration));
    // Cleared first, so that Expire does not stop the routine it is being called from.
    _expireRoutine = Routine();
    Expire();
}

void WalkerBalloon::Collect() {
    if (_expired) return;
    // The reward comes before the expiry, whose listeners let go of the balloon.
    OnCollected();
    Expire();
}

void WalkerBalloon::Expire() {
    if (_expired) return;
    // The listeners drop their references to the balloon.
    const auto keepAlive = weak_from_this().lock();
    if (_expireRoutine) {
        const Routine routine = std::exchange(_expireRoutine, Routine());
        if (_routineRunner) _routineRunner->StopRoutine(routine);
    }
    // This marks the balloon expired before the event fires, so a listener calling Expire or
    // Collect again changes nothing.
    OnExpired();
    ExpiredEvent.Fire(this);
}

// An override has to call this too, or the tap starts no cooldown and is missing from the
// statistics.
void WalkerBalloon::OnCollected() {
    _data->Collected();
    if (_gameEventSequenceManager) _gameEventSequenceManager->LogEvent("walker_balloon_collected", {});
    if (_gameStats) _gameStats->WalkerBalloonTapped(_walkerType);
}

void WalkerBalloon::OnExpired() {
    // Only a balloon that was shown counts among its group's visible ones;
    // one that goes unseen (its agent or building gone, its event over)
    // would otherwise drive the count below zero and lift the group limit.
    if (_wasShown) _data->GroupData().Hidden();
    // Set nowhere else, so an override that leaves out this method would let the balloon expire
    // again.
    _expired = true;
}

void WalkerBalloon::ShowPopup(const std::string& analyticsScreenName, const std::string& bodyKey, SpritePtr icon) {
    if (!_popupManager) return;
    auto request = GenericPopupRequest::Create(analyticsScreenName, false);
    request->SetTexts(Translation::Localization::Key("city_advisor"), Translation::Localization::Key(bodyKey), nullptr)
        .SetGreenOkButton([weak = weak_from_this()] {
            // The popup may outlive the balloon, which expires on the tap.
            if (auto balloon = weak.lock()) balloon->PopupAction();
        })
        .SetRedButton(Translation::Localization::Key("perhaps_later"), nullptr, nullptr, nullptr)
        .SetIcon(std::move(icon), nullptr, true, true);
    _popupManager->RequestSinglePopup(request);
}

void WalkerBalloon::Earn(const Currency& currency, int flyingIcons, float multiplier) {
    if (_gameState)
        _gameState->EarnCurrencies(currency, CurrenciesEarnedReason::WalkerBalloon,
                                   FlyingCurrenciesData(this, flyingIcons, multiplier));
}

// Integer division: level 9 gives 0, raised to 1; level 35 gives 3. Without a game state the
// factor is 1.
int WalkerBalloon::LevelFactor() const { return std::max(1, (_gameState ? _gameState->Level() : 0) / 10); }

}  // namespace Korv
