/*
 * Declares the bars of the strip and the view that groups them. Each bar is both a TweenHelper and
 * a receiver of flying currency, so a landing reaches it through FlyingCurrencyFinishedPlaying,
 * while a new figure to display goes through UpdateValue. A bar keeps the figure it shows in a
 * field of its own, apart from the game state or crane manager it is initialized with. Scene parts
 * are held as weak references and are handed in through the setters and Setup methods; the
 * managers are plain pointers that must outlive the bars.
 */
#pragma once
// The strip of bars along the top of a full-screen popup that covers the
// HUD while the player earns in it (the shop, the wheel of fortune): cash,
// gold, cranes and the level. They catch the icons the popup's finder sends
// them, bump, and count; spending counts down while the strip is shown.
#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/types/CurrencyType.h"
#include "engine/WeakRef.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "ui/TweenHelper.h"

namespace Tweening {
class Tweener;
}

namespace Korv {

namespace UI {
class Image;
}
class CraneManager;
class GameState;
class KorvText;
class LiveOpsEventQueryManager;

// The shared base of the bars. Show and Hide are empty here, not pure, so a bar overrides just the
// ones it needs, and the start of a flight is ignored because a bar reacts to landings.
class PopupCurrencyBarsTweenHelper : public TweenHelper, public ICurrencyAnimationTarget {
public:
    virtual void Show() {}
    virtual void Hide() {}
    void FlyingCurrencyStartedPlaying(FlyingCurrency*) override {}
    // Every landing bumps, whatever animateHudElement says.
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void SetBump(Tweening::Tweener* tweener) { _tweener = tweener; }
    void SetAnimationTarget(CurrencyAnimationTarget* target) { _currencyAnimationTarget = target; }
    CurrencyAnimationTarget* AnimationTarget() const { return _currencyAnimationTarget.Get(); }

protected:
    void JoinTarget();
    void OnDestroy() override;

private:
    WeakRef<Tweening::Tweener> _tweener;
    // CurrencyAnimationTarget lists its receivers as raw pointers, so a bar that has joined must
    // be taken off that list before it is destroyed.
    WeakRef<CurrencyAnimationTarget> _currencyAnimationTarget;
};

// One class serves both cash and gold; the currency given to Setup is what tells the two apart.
class PopupCurrencyBarsCurrencyBarView : public PopupCurrencyBarsTweenHelper {
public:
    void Initialize(GameState* gameState);
    void Show() override;
    void Hide() override;
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void UpdateValue(Decimal value) override;
    // This is the bar's own figure, not the balance held by GameState, so the two can differ.
    Decimal ShownValue() const { return _currentValue; }
    void Setup(CurrencyType currencyType, KorvText* amountText) {
        _currencyType = currencyType;
        _amountText = amountText;
    }

protected:
    void OnDestroy() override;

private:
    // Cash is the default, so a gold bar depends on Setup having been called.
    CurrencyType _currencyType = CurrencyType::Cash;
    WeakRef<KorvText> _amountText;
    GameState* _gameState = nullptr;
    Decimal _currentValue;
    Subscription _balanceChanged;
};

class PopupCurrencyBarsCraneBarView : public PopupCurrencyBarsTweenHelper {
public:
    void Initialize(CraneManager* craneManager);
    void Show() override;
    void Hide() override;
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void UpdateValue(Decimal value) override;
    void SetAmountText(KorvText* amountText) { _amountText = amountText; }
    KorvText* AmountText() const { return _amountText.Get(); }

protected:
    void OnDestroy() override;

private:
    WeakRef<KorvText> _amountText;
    CraneManager* _craneManager = nullptr;
    Decimal _currentValue;
    Subscription _buildCountChanged;
};

// Shows two figures, a level number and the progress towards the fill, though UpdateValue takes a
// single Decimal. Unlike the other bars it holds no Subscription and overrides neither Hide nor
// OnDestroy, so the base versions run for it.
class PopupCurrencyBarsLevelView : public PopupCurrencyBarsTweenHelper {
public:
    // The class has a field for gameState but none for the query manager.
    void Initialize(GameState* gameState, LiveOpsEventQueryManager* liveOpsEventQueryManager);
    void Show() override;
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;
    void UpdateValue(Decimal value) override;
    int ShownLevel() const { return _currentLevel; }
    Decimal ShownProgress() const { return _currentProgress; }
    void Setup(KorvText* levelText, UI::Image* fill) {
        _levelText = levelText;
        _fill = fill;
    }

private:
    WeakRef<KorvText> _levelText;
    WeakRef<UI::Image> _fill;
    GameState* _gameState = nullptr;
    Decimal _currentProgress;
    int _currentLevel = 0;
};

// Groups the bars without owning them. The accessors return null for a bar that was not set or has
// been destroyed, so callers must check.
class PopupCurrencyBarsView : public Component {
public:
    void Initialize(GameState* gameState, CraneManager* craneManager, LiveOpsEventQueryManager* liveOpsEventQueryManager);
    void Show();
    void Hide();
    void Setup(PopupCurrencyBarsCurrencyBarView* cash, PopupCurrencyBarsCurrencyBarView* gold,
               PopupCurrencyBarsCraneBarView* cranes, PopupCurrencyBarsLevelView* level);
    PopupCurrencyBarsCurrencyBarView* CashBar() const { return _cashCurrencyBarView.Get(); }
    PopupCurrencyBarsCurrencyBarView* GoldBar() const { return _goldCurrencyBarView.Get(); }
    PopupCurrencyBarsCraneBarView* CraneBar() const { return _craneCurrencyBarView.Get(); }
    PopupCurrencyBarsLevelView* LevelView() const { return _levelView.Get(); }

private:
    WeakRef<PopupCurrencyBarsCurrencyBarView> _cashCurrencyBarView, _goldCurrencyBarView;
    WeakRef<PopupCurrencyBarsCraneBarView> _craneCurrencyBarView;
    WeakRef<PopupCurrencyBarsLevelView> _levelView;
};

}  // namespace Korv
