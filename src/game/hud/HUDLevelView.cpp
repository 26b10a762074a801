/*
 * Drives the level bar as a small state machine whose steps are linked by callbacks, not by a
 * loop. UpdateTweening picks the next step by comparing the level shown with the one in GameState.
 * FinishedTweening, OnLevelUpAnimationFinished and OnPopupClosed each carry the round on until
 * UpdateTweening is reached again. The popups of one run share a sequence, and one input lock
 * spans the whole run. Setup has to come before Initialize, which reads the tweeners.
 */
#include "game/hud/HUDLevelView.h"

#include "game/hud/LevelExtraXPEventView.h"

#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "economy/city/LevelUpPopup.h"
#include "economy/LevelUpPopupRequest.h"
#include "economy/LevelUpPopupSequence.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "island/BaseIslandView.h"
#include "island/IslandInput.h"
#include "island/IslandsManagerView.h"
#include "privacy/AppleATTManager.h"
#include "shop/OneTimeOfferManager.h"
#include "shop/OneTimeOfferPopupRequest.h"
#include "ui/KorvText.h"
#include "ui/popups/PopupManager.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

void HUDLevelView::Setup(KorvText* levelLabel, UI::Image* levelProgressBar, Tweening::Tweener* iconTweener,
                         Tweening::Tweener* levelUpTweener) {
    _levelLabel = levelLabel;
    _levelProgressBar = levelProgressBar;
    _iconTweener = iconTweener;
    _levelUpTweener = levelUpTweener;
}

void HUDLevelView::SetXPNeededView(XPNeededView* view) { _xpNeededView = view; }

void HUDLevelView::Initialize(GameState* gameState, PopupManager* popupManager,
                              LiveOpsEventQueryManager* liveOpsEventQueryManager,
                              IslandsManagerView* islandsManagerView, OneTimeOfferManager* oneTimeOfferManager,
                              AppleATTManager* appleAttManager) {
    _gameState = gameState;
    _popupManager = popupManager;
    _islandsManagerView = islandsManagerView;
    _appleAttManager = appleAttManager;
    // The offer to show once the bar has caught up with the level reached.
    if (oneTimeOfferManager)
        _oneTimeOfferRequest = [oneTimeOfferManager](int level) -> PopupRequestPtr {
            OneTimeOfferBase* offer = oneTimeOfferManager->GetAvailableOffer(level, true);
            return offer ? std::make_shared<OneTimeOfferPopupRequest>(offer, true) : nullptr;
        };
    // The base takes the icon tweener here, so Setup must already have stored it.
    HUDCurrencyTweenHelper::Initialize(_iconTweener.Get());
    // Both levels start equal, so levels gained before this point are not played. Without a game
    // state the view shows level 1 with an empty bar.
    _shouldShowLevel = _currentlyShowingLevel = gameState ? gameState->Level() : 1;
    _currentProgress = Decimal::FromFloat(gameState ? gameState->LevelProgress() : 0.0f);
    if (XPNeededView* xpNeeded = _xpNeededView.Get()) xpNeeded->Initialize(gameState);
    if (auto* extraXP = GetGameObject()->GetComponent<LevelExtraXPEventView>())
        extraXP->Initialize(liveOpsEventQueryManager, AnimationTarget());

    // The own finished event is raised by the base's FinishedTweening.
    if (popupManager)
        _popupClosed = popupManager->PopupClosedEvent.Subscribe(
            [this](PopupRequestPtr request, bool) { OnPopupClosed(request); });
    if (Tweening::Tweener* levelUp = _levelUpTweener.Get())
        _levelUpFinishedToken = levelUp->FinishedPlaying.Add([this](Tweening::Tweener*) { OnLevelUpAnimationFinished(); }, this);
    if (islandsManagerView) {
        _islandChanged = islandsManagerView->IslandChangedEvent.Subscribe([this](BaseIslandView* view) { ApplyIslandView(view); });
        // The event reports only later changes, so the current island is applied by hand. This
        // replaces an input given through SetIslandInput.
        ApplyIslandView(islandsManagerView->CurrentIslandView());
    }
    TweenTo(_currentProgress, _currentProgress, 0.0f);
}

void HUDLevelView::SetIslandInput(IslandInput* input) { _islandInput = input; }

void HUDLevelView::ApplyIslandView(BaseIslandView* view) {
    IslandInput* input = view ? view->GetGameObject()->GetComponentInChildren<IslandInput>(true) : nullptr;
    // A lock held on the old island's input moves to the new one.
    if (_isLevelingUp) {
        // The lock is known by the address of _disableInputRequest, so push and pop must pass the
        // same one. The old input has to be released before _islandInput is overwritten below.
        if (IslandInput* old = _islandInput.Get()) old->PopDisableIslandInteractionRequest(&_disableInputRequest);
        if (input) input->PushDisableIslandInteractionRequest(&_disableInputRequest);
    }
    _islandInput = input;
}

void HUDLevelView::SetLevelingUp(bool levelingUp) {
    if (_isLevelingUp == levelingUp) return;
    _isLevelingUp = levelingUp;
    IsLevelingUpChangedEvent.Fire(levelingUp);
}

// Takes one step and returns; the callbacks bring it back for the next. With level 3 shown and
// level 5 reached, the bar fills to 1 and 4 is played, then it fills from 0 again for 5, and the
// third call tweens to the real progress. The lock is pushed in the first of these calls and
// popped in the last.
void HUDLevelView::UpdateTweening() {
    if (Running() || _waitingForPopup || !_gameState) return;
    if (Tweening::Tweener* levelUp = _levelUpTweener.Get(); levelUp && levelUp->IsPlaying()) return;
    if (_currentlyShowingLevel < _gameState->Level()) {
        if (!_isLevelingUp) {
            if (IslandInput* input = _islandInput.Get()) input->PushDisableIslandInteractionRequest(&_disableInputRequest);
            SetLevelingUp(true);
        }
        // One level at a time, so that each gets its own animation and popup.
        _shouldShowLevel = _currentlyShowingLevel + 1;
        TweenTo(_currentProgress, Decimal(1));
        return;
    }
    TweenTo(_currentProgress, Decimal::FromFloat(_gameState->LevelProgress()));
    if (!_isLevelingUp) return;
    if (IslandInput* input = _islandInput.Get()) input->PopDisableIslandInteractionRequest(&_disableInputRequest);
    SetLevelingUp(false);
    // The offer joins the sequence before disposal on empty is allowed below, so it still belongs
    // to this run.
    if (_oneTimeOfferRequest && _popupManager)
        if (PopupRequestPtr offer = _oneTimeOfferRequest(_currentlyShowingLevel)) RequestInLevelUpSequence(offer);
    if (_levelUpPopupSequence) {
        // The run has caught up: the sequence may end once it is empty.
        _levelUpPopupSequence->SetAllowDisposeWhenEmpty();
        _levelUpPopupSequence->FireNextPopupRequestedEvent();
    }
}

void HUDLevelView::RequestInLevelUpSequence(const PopupRequestPtr& request) {
    // Later levels of a run join the open sequence; a new one is made only when there is none or
    // the last was disposed.
    if (_levelUpPopupSequence && !_levelUpPopupSequence->IsDisposed()) {
        _popupManager->RequestInSequence(_levelUpPopupSequence, request);
        return;
    }
    _levelUpPopupSequence = std::make_shared<Korv::LevelUpPopupSequence>();
    // Subscribed before the sequence is handed to the manager, so its end cannot be missed.
    _sequenceDisposed = _levelUpPopupSequence->SequenceDisposedEvent.Subscribe([this] { OnSequenceDisposed(); });
    _popupManager->RequestInSequence(_levelUpPopupSequence, request);
    _popupManager->RequestSequence(_levelUpPopupSequence);
}

void HUDLevelView::FinishedTweening() {
    HUDCurrencyTweenHelper::FinishedTweening();
    // The two levels differ only after a fill started for a level gain. After the closing tween to
    // the current progress they are equal, and only the label is refreshed.
    if (_currentlyShowingLevel < _shouldShowLevel) {
        // The run goes on when the animation reports its end, so an inactive tweener is passed
        // over.
        if (Tweening::Tweener* levelUp = _levelUpTweener.Get(); levelUp && levelUp->GetGameObject()->ActiveInHierarchy()) {
            levelUp->StopAndReset(false);
            levelUp->Play();
            _currentlyShowingLevel = _shouldShowLevel;
            ShowLabel();
            return;
        }
        _currentlyShowingLevel = _shouldShowLevel;
        ShowLabel();
        // Without a level-up animation the popup follows at once.
        OnLevelUpAnimationFinished();
        return;
    }
    ShowLabel();
}

void HUDLevelView::ShowLabel() {
    if (KorvText* label = _levelLabel.Get()) label->SetLocalizedString(Localization::Integer(_currentlyShowingLevel));
}

void HUDLevelView::OnLevelUpAnimationFinished() {
    if (!_gameState) return;
    if (!_popupManager) {
        // No popups in this scene: the level counts as shown now.
        _gameState->VisuallyLevelledUp(_currentlyShowingLevel);
        _currentProgress = Decimal();
        UpdateTweening();
        return;
    }
    // Set before the request, and holds UpdateTweening back until OnPopupClosed clears it.
    _waitingForPopup = true;
    RequestInLevelUpSequence(std::make_shared<LevelUpPopupRequest>(_currentlyShowingLevel,
                                                                   _gameState->GetLevelReward(_currentlyShowingLevel)));
}

void HUDLevelView::OnPopupClosed(const PopupRequestPtr& request) {
    // The event covers other popups too, such as the one-time offer; only a level-up popup moves
    // the run on.
    if (!_waitingForPopup || !std::dynamic_pointer_cast<LevelUpPopupRequest>(request)) return;
    _waitingForPopup = false;
    if (_gameState) _gameState->VisuallyLevelledUp(_currentlyShowingLevel);
    // The next fill starts from 0, as a new level begins empty.
    _currentProgress = Decimal();
    UpdateTweening();
}

void HUDLevelView::OnSequenceDisposed() {
    _sequenceDisposed.Reset();
    _levelUpPopupSequence.reset();
    // Asked only now, so it does not compete with the level-up popups.
    if (_appleAttManager) _appleAttManager->TryShowATTGamePopup();
}

void HUDLevelView::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                                 bool animateHudElement) {
    HUDCurrencyTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
    if (animateHudElement) {
        UpdateTweening();
    } else if (_gameState) {
        // Without animation the bar jumps straight to the current progress.
        StopTweening();
        UpdateValue(Decimal::FromFloat(_gameState->LevelProgress()));
    }
}

void HUDLevelView::UpdateValue(Decimal value) {
    // Kept in step with the bar, so the next tween starts from the fill on screen.
    _currentProgress = value;
    if (UI::Image* bar = _levelProgressBar.Get()) bar->SetFillAmount(value.ToFloat());
}

void HUDLevelView::OnEnable() {
    // While currencies are in flight, their arrival updates the bar instead.
    if (!IsInitialized() || !_gameState || FlyingCurrenciesPlaying() > 0) return;
    if (_waitingForPopup || Running()) return;
    // With a level still to be played the bar is put at full, so the run resumes at the level-up
    // and not with another fill.
    UpdateValue(_currentlyShowingLevel < _gameState->Level() ? Decimal(1) : Decimal::FromFloat(_gameState->LevelProgress()));
    UpdateTweening();
}

void HUDLevelView::OnDestroy() {
    if (Tweening::Tweener* levelUp = _levelUpTweener.Get(); levelUp && _levelUpFinishedToken)
        levelUp->FinishedPlaying.Remove(_levelUpFinishedToken);
    _popupClosed.Reset();
    _islandChanged.Reset();
    _sequenceDisposed.Reset();
    // Releases the island if the view goes in the middle of a run, since no later step would pop
    // the lock.
    if (_isLevelingUp)
        if (IslandInput* input = _islandInput.Get()) input->PopDisableIslandInteractionRequest(&_disableInputRequest);
    _gameState = nullptr;
    _popupManager = nullptr;
    HUDCurrencyTweenHelper::OnDestroy();
}

}  // namespace Korv
