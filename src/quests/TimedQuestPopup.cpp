/*
 * Shows a timed quest and lets the player start it. Initialize supplies the managers, Open fills
 * the parts from the request and subscribes to the quest, and the start button leads to
 * StartQuest. The quest answers through its events: a start switches the window to the running
 * timer, and expiry closes it. Closed undoes what Open set up, so the two belong in pairs.
 */
#include "quests/TimedQuestPopup.h"

#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "quests/QuestPopup.h"
#include "quests/TimedQuest.h"
#include "ui/KorvButton.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupViewModel.h"

namespace Korv {

using Translation::Localization;

TimedQuestPopupRequest::TimedQuestPopupRequest(TimedQuest* timedQuest, Translation::ILocalizedStringPtr localizedTitle,
                                               SpritePtr icon, std::string analyticsScreenName)
    : PopupRequest(typeid(TimedQuestPopup), true, true, true, false, false, HiddenHudRegions),
      _timedQuest(timedQuest),
      _localizedTitle(std::move(localizedTitle)),
      _icon(std::move(icon)),
      _analyticsScreenName(std::move(analyticsScreenName)) {}

void TimedQuestPopup::Initialize(Model* model, PopupViewModel* popupViewModel) {
    Popup::Initialize(model, popupViewModel);
    // A popup manager that is already set is kept, while the game state is taken anew each time.
    if (!_popupManager && popupViewModel) _popupManager = popupViewModel->Get<PopupManager>();
    _gameState = popupViewModel ? popupViewModel->Get<GameState>() : nullptr;
}

void TimedQuestPopup::Open(const PopupRequestPtr& request) {
    Popup::Open(request);
    auto typed = GetRequest<TimedQuestPopupRequest>();
    // Without a quest the popup stays unbound: nothing is subscribed, and OnStartClicked returns
    // at once.
    if (!typed || !typed->GetTimedQuest()) return;
    _analyticsScreenName = "special_quest_" + typed->AnalyticsScreenName();
    if (_parts.popupTitle) _parts.popupTitle->SetLocalizedString(typed->LocalizedTitle());
    if (UI::Image* icon = _parts.icon) {
        icon->SetSprite(typed->Icon());
        // Hides the image object when the request brings no icon.
        icon->GetGameObject()->SetActive(typed->Icon() != nullptr);
    }
    _timedQuest = typed->GetTimedQuest();
    if (_parts.questItemView) _parts.questItemView->Initialize(&_timedQuest->Quest(), _popupManager, request->ParentPopupSequence());
    if (_parts.fishingRodsAmountText && _gameState)
        _parts.fishingRodsAmountText->SetLocalizedString(
            Localization::Integer(_gameState->Balance()->GetValue("FishingRod")));
    // An empty start cost shows no amount (there is no first currency).
    const CurrenciesPtr& cost = _timedQuest->StartCost();
    if (_parts.costText) {
        const bool hasCost = cost && cost->KeyCount() > 0;
        // Only the first currency of the cost is shown.
        _parts.costText->SetLocalizedString(hasCost ? Localization::Integer(cost->GetCurrency(0).Value)
                                                    : Localization::Literal(""));
    }
    // Judged here, at opening. Without a game state or a cost there is nothing to check, and the
    // button stays usable.
    if (_parts.startButton) _parts.startButton->SetInteractable(!_gameState || !cost || _gameState->CanAfford(cost));
    if (_parts.inactiveGroup) _parts.inactiveGroup->SetActive(!_timedQuest->IsActive());
    // A quest that is already running will not fire StartedEvent again, so its timer has to be
    // started here.
    if (_timedQuest->IsActive()) {
        StartTimer();
    } else if (_parts.timerText) {
        _parts.timerText->SetLocalizedString(
            Localization::TimeSpan(TimeSpan::FromSeconds(_timedQuest->DurationSeconds()), true));
    }
    // The tokens are kept because the handlers capture this popup and must be removed before it
    // goes away.
    _startedToken = _timedQuest->StartedEvent.Add([this] { OnQuestStarted(); }, this);
    _expiredToken = _timedQuest->ExpiredEvent.Add([this] { OnQuestExpired(); }, this);
}

void TimedQuestPopup::StartTimer() {
    // Stops a timer that is still running, so that two routines never write the same text.
    StopTimer();
    _timerRoutine = StartRoutine(TimerRoutine());
}

void TimedQuestPopup::StopTimer() {
    if (_timerRoutine) StopRoutine(*_timerRoutine);
    _timerRoutine.reset();
}

Routine TimedQuestPopup::TimerRoutine() {
    // The quest pointer is checked again after every wait, since Unsubscribe may have cleared it
    // meanwhile. With 2.5 seconds left the text is set at about 2.5, 1.5 and 0.5, then the loop
    // ends and zero is shown.
    while (_timedQuest && _timedQuest->TimeLeft() > TimeSpan::Zero) {
        if (_parts.timerText) _parts.timerText->SetLocalizedString(Localization::TimeSpan(_timedQuest->TimeLeft(), true));
        co_yield WaitForSecondsRealtime{1.0};
    }
    if (_parts.timerText) _parts.timerText->SetLocalizedString(Localization::TimeSpan(TimeSpan::Zero, true));
    // The routine clears its own handle at its end, so TimerRunning() turns false and StopTimer
    // has nothing left to stop.
    _timerRoutine.reset();
}

void TimedQuestPopup::OnStartClicked() {
    if (!IsOpen() || !_timedQuest) return;
    // Closes only if the quest is running after the call. Otherwise the window stays open, and a
    // payment that succeeds later arrives through OnQuestStarted.
    if (_timedQuest->StartQuest()) OnCloseClicked();
}

void TimedQuestPopup::OnQuestStarted() {
    if (_parts.inactiveGroup) _parts.inactiveGroup->SetActive(false);
    StartTimer();
}

void TimedQuestPopup::OnQuestExpired() { OnCloseClicked(); }

// Can run twice, as when Closed is followed by OnDestroy: the second call finds no quest and
// removes nothing. The pointer is cleared last because the events are reached through it.
void TimedQuestPopup::Unsubscribe() {
    if (_timedQuest) {
        _timedQuest->StartedEvent.Remove(_startedToken);
        _timedQuest->ExpiredEvent.Remove(_expiredToken);
    }
    _startedToken = _expiredToken = 0;
    _timedQuest = nullptr;
}

void TimedQuestPopup::Closed() {
    StopTimer();
    Unsubscribe();
    if (_parts.questItemView) _parts.questItemView->Deinitialize();
    Popup::Closed();
}

// Covers a popup destroyed without being closed, whose handlers would otherwise stay in the
// quest's events.
void TimedQuestPopup::OnDestroy() {
    Unsubscribe();
    Popup::OnDestroy();
}

}  // namespace Korv
