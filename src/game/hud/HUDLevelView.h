#pragma once
// The level star and XP bar. It receives the flying XP and plays each level
// gained in turn: the bar fills, the level-up animation plays, the label
// counts one up, the level-up popup opens, and after it closes the bar runs
// again from 0; after the last level it tweens to the current progress and
// may offer a one-time offer. While it levels up, the HUD and the island
// ignore touches and the tutorials wait.
#include <functional>
#include <memory>

#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "game/hud/HUDCurrencyTweenHelper.h"
#include "ui/popups/PopupRequest.h"
#include "ui/popups/PopupSequence.h"

namespace Korv {

namespace UI {
class Image;
}
class AppleATTManager;
class BaseIslandView;
class GameState;
class IslandInput;
class IslandsManagerView;
class KorvText;
class LevelUpPopupSequence;
class LiveOpsEventQueryManager;
class OneTimeOfferManager;
class PopupManager;
class XPNeededView;

class HUDLevelView : public HUDCurrencyTweenHelper {
public:
    // The one-time offer after a run for the level reached (none: no
    // offer); the offer manager's choice comes with the shop.
    using OneTimeOfferRequestFactory = std::function<PopupRequestPtr(int level)>;

    void Initialize(GameState* gameState, PopupManager* popupManager, LiveOpsEventQueryManager* liveOpsEventQueryManager,
                    IslandsManagerView* islandsManagerView, OneTimeOfferManager* oneTimeOfferManager,
                    AppleATTManager* appleAttManager);

    bool IsLevelingUp() const { return _isLevelingUp; }
    Event<bool> IsLevelingUpChangedEvent;

    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void UpdateValue(Decimal value) override;

    int CurrentlyShowingLevel() const { return _currentlyShowingLevel; }
    Decimal CurrentProgress() const { return _currentProgress; }
    const std::shared_ptr<Korv::LevelUpPopupSequence>& CurrentLevelUpPopupSequence() const { return _levelUpPopupSequence; }

    // Scene data.
    void Setup(KorvText* levelLabel, UI::Image* levelProgressBar, Tweening::Tweener* iconTweener,
               Tweening::Tweener* levelUpTweener);
    // The tooltip a tap on the level badge opens.
    void SetXPNeededView(XPNeededView* view);
    XPNeededView* GetXPNeededView() const { return _xpNeededView.Get(); }
    void SetOneTimeOfferRequests(OneTimeOfferRequestFactory factory) { _oneTimeOfferRequest = std::move(factory); }
    // The island input while no islands view is given (a test scene).
    void SetIslandInput(IslandInput* input);

protected:
    void FinishedTweening() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void UpdateTweening();
    void OnLevelUpAnimationFinished();
    void OnPopupClosed(const PopupRequestPtr& request);
    void OnSequenceDisposed();
    void ApplyIslandView(BaseIslandView* view);
    void SetLevelingUp(bool levelingUp);
    void ShowLabel();
    void RequestInLevelUpSequence(const PopupRequestPtr& request);

    WeakRef<Tweening::Tweener> _iconTweener;
    WeakRef<KorvText> _levelLabel;
    WeakRef<UI::Image> _levelProgressBar;
    WeakRef<Tweening::Tweener> _levelUpTweener;
    WeakRef<XPNeededView> _xpNeededView;
    const int _disableInputRequest = 0;  // its address identifies the input lock
    GameState* _gameState = nullptr;
    PopupManager* _popupManager = nullptr;
    IslandsManagerView* _islandsManagerView = nullptr;
    AppleATTManager* _appleAttManager = nullptr;
    std::shared_ptr<Korv::LevelUpPopupSequence> _levelUpPopupSequence;
    WeakRef<IslandInput> _islandInput;
    int _shouldShowLevel = 0;
    int _currentlyShowingLevel = 0;
    Decimal _currentProgress;
    bool _waitingForPopup = false;
    bool _isLevelingUp = false;
    OneTimeOfferRequestFactory _oneTimeOfferRequest;
    EventToken _levelUpFinishedToken = 0;
    Subscription _popupClosed, _islandChanged, _sequenceDisposed;
};

}  // namespace Korv
