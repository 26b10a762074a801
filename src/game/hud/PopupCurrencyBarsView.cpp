/*
 * Keeps a popup's strip of currency, crane and level bars in step with the game. Initialize stores
 * the data source, takes a starting value and joins the bar to its animation target; Show then
 * stops running tweens and sets the display to the actual state. While shown, a bar bumps and
 * tweens when a flying currency lands. Currency bars also listen for balance drops, and the crane
 * bar for build count changes. Show must follow Initialize, because it reads the source stored
 * there.
 */
#include "game/hud/PopupCurrencyBarsView.h"

#include "game/hud/LevelExtraXPEventView.h"

#include <algorithm>

#include "buildings/CraneManager.h"
#include "content/localization/Localization.h"
#include "economy/GameState.h"
#include "engine/ui/Image.h"
#include "ui/KorvText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

void PopupCurrencyBarsTweenHelper::JoinTarget() {
    // Tried once, from each bar's Initialize, so the target has to be set before that. A bar
    // without one gets no landing calls through it. OnDestroy undoes the registration.
    if (CurrencyAnimationTarget* target = _currencyAnimationTarget.Get()) target->AddTarget(this);
}

void PopupCurrencyBarsTweenHelper::FlyingCurrencyFinishedPlaying(FlyingCurrency*, const Currency&, bool) {
    Tweening::Tweener* bump = _tweener.Get();
    // A bump on an inactive object is not started.
    if (!bump || !bump->GetGameObject()->ActiveInHierarchy()) return;
    // Stopped and reset before playing, so currencies landing in quick succession each restart the
    // bump from its beginning.
    bump->StopIfPlaying();
    bump->Reset(false);
    bump->Play();
}

void PopupCurrencyBarsTweenHelper::OnDestroy() {
    if (CurrencyAnimationTarget* target = _currencyAnimationTarget.Get()) target->RemoveTarget(this);
}

// ---- currency ----

void PopupCurrencyBarsCurrencyBarView::Initialize(GameState* gameState) {
    _gameState = gameState;
    // A missing game state or balance counts as 0.
    _currentValue = Decimal(gameState && gameState->Balance() ? gameState->Balance()->GetValue(_currencyType) : 0);
    JoinTarget();
}

void PopupCurrencyBarsCurrencyBarView::Show() {
    // Must come before the value is set, or a tween still running from earlier could overwrite it
    // with its next step.
    StopTweening();
    UpdateValue(Decimal(_gameState && _gameState->Balance() ? _gameState->Balance()->GetValue(_currencyType) : 0));
    if (_gameState)
        _balanceChanged = _gameState->BalanceChangedEvent.Subscribe(
            [this](CurrenciesPtr oldBalance, CurrenciesPtr newBalance, FlyingCurrenciesData) {
                const std::int64_t diff = (newBalance ? newBalance->GetValue(_currencyType) : 0) -
                                          (oldBalance ? oldBalance->GetValue(_currencyType) : 0);
                // Only drops are animated here: a balance going from 100 to 70 moves the shown
                // number down by 30. Gains are added when their flying currency lands, so reacting
                // to them here as well would count them twice.
                if (diff < 0) TweenTo(_currentValue, _currentValue + Decimal(diff));
            });
}

// Balance changes while hidden are not followed; the next Show reads the balance afresh.
void PopupCurrencyBarsCurrencyBarView::Hide() { _balanceChanged.Reset(); }

void PopupCurrencyBarsCurrencyBarView::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency,
                                                                     const Currency& earnedCurrency,
                                                                     bool animateHudElement) {
    // The base call plays the bump; the number then tweens up by the amount that landed.
    PopupCurrencyBarsTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
    TweenTo(_currentValue, _currentValue + Decimal(earnedCurrency.Value));
}

void PopupCurrencyBarsCurrencyBarView::UpdateValue(Decimal value) {
    _currentValue = value;
    // Fractions are cut off, so a tween on its way from 12 to 13 shows 12 until it reaches 13.
    if (KorvText* text = _amountText.Get()) text->SetLocalizedString(Localization::Integer(Decimal::Truncate(value).ToInt64()));
}

void PopupCurrencyBarsCurrencyBarView::OnDestroy() {
    // The subscribed callback holds a bare this, so it is dropped before the bar goes away; the
    // base call then leaves the animation target.
    _balanceChanged.Reset();
    _gameState = nullptr;
    PopupCurrencyBarsTweenHelper::OnDestroy();
}

// ---- cranes ----

void PopupCurrencyBarsCraneBarView::Initialize(CraneManager* craneManager) {
    _craneManager = craneManager;
    _currentValue = Decimal(craneManager ? craneManager->TotalCraneCount() : 0);
    JoinTarget();
}

void PopupCurrencyBarsCraneBarView::Show() {
    StopTweening();
    UpdateValue(Decimal(_craneManager ? _craneManager->TotalCraneCount() : 0));
    // The total is passed back unchanged on purpose: a build alters how many cranes are occupied,
    // and UpdateValue reads that count anew.
    if (_craneManager)
        _buildCountChanged = _craneManager->BuildCountChangedEvent.Subscribe([this](int, int) { UpdateValue(_currentValue); });
}

void PopupCurrencyBarsCraneBarView::Hide() { _buildCountChanged.Reset(); }

void PopupCurrencyBarsCraneBarView::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency,
                                                                  const Currency& earnedCurrency, bool animateHudElement) {
    PopupCurrencyBarsTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
    TweenTo(_currentValue, _currentValue + Decimal(earnedCurrency.Value));
}

void PopupCurrencyBarsCraneBarView::UpdateValue(Decimal value) {
    _currentValue = value;
    KorvText* text = _amountText.Get();
    if (!text) return;
    const std::int64_t total = Decimal::Truncate(value).ToInt64();
    const std::int64_t occupied = _craneManager ? _craneManager->OccupiedCraneCount() : 0;
    // Shows free cranes over the total: 5 cranes with 2 occupied read "3/5". While the total is
    // still tweening up it can be below the occupied count, and the lower bound keeps the free
    // part at 0 instead of negative.
    text->SetLocalizedString(Localization::Format("{0}/{1}", Localization::Integer(std::max<std::int64_t>(total - occupied, 0)),
                                                  Localization::Integer(total)));
}

void PopupCurrencyBarsCraneBarView::OnDestroy() {
    _buildCountChanged.Reset();
    _craneManager = nullptr;
    PopupCurrencyBarsTweenHelper::OnDestroy();
}

// ---- level ----

void PopupCurrencyBarsLevelView::Initialize(GameState* gameState, LiveOpsEventQueryManager*) {
    _gameState = gameState;
    // Without a game state the view starts at level 1 with an empty bar.
    _currentLevel = gameState ? gameState->Level() : 1;
    _currentProgress = Decimal::FromFloat(gameState ? gameState->LevelProgress() : 0.0f);
    JoinTarget();
}

void PopupCurrencyBarsLevelView::Show() {
    // With no game state, the text and fill stay as they were.
    if (!_gameState) return;
    // This stored level is what later landings are compared with to notice a level gained since
    // the popup was shown.
    _currentLevel = _gameState->Level();
    if (KorvText* text = _levelText.Get()) text->SetLocalizedString(Localization::Integer(_currentLevel));
    StopTweening();
    UpdateValue(Decimal::FromFloat(_gameState->LevelProgress()));
}

void PopupCurrencyBarsLevelView::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency,
                                                               const Currency& earnedCurrency, bool animateHudElement) {
    PopupCurrencyBarsTweenHelper::FlyingCurrencyFinishedPlaying(flyingCurrency, earnedCurrency, animateHudElement);
    // If level 4 is shown and the state is already at level 5 with 0.2 progress, the bar runs to
    // 1; heading for 0.2 could make it move backwards.
    if (!_gameState) return;
    // A level gained fills the bar; the number changes at the next Show.
    TweenTo(_currentProgress, _gameState->Level() > _currentLevel ? Decimal(1) : Decimal::FromFloat(_gameState->LevelProgress()));
}

void PopupCurrencyBarsLevelView::UpdateValue(Decimal value) {
    _currentProgress = value;
    if (UI::Image* fill = _fill.Get()) fill->SetFillAmount(value.ToFloat());
}

// ---- the strip ----

void PopupCurrencyBarsView::Setup(PopupCurrencyBarsCurrencyBarView* cash, PopupCurrencyBarsCurrencyBarView* gold,
                                  PopupCurrencyBarsCraneBarView* cranes, PopupCurrencyBarsLevelView* level) {
    _cashCurrencyBarView = cash;
    _goldCurrencyBarView = gold;
    _craneCurrencyBarView = cranes;
    _levelView = level;
}

void PopupCurrencyBarsView::Initialize(GameState* gameState, CraneManager* craneManager,
                                       LiveOpsEventQueryManager* liveOpsEventQueryManager) {
    // Each part is tested for null, here and in Show and Hide, so a strip may lack some of its
    // bars.
    if (auto* bar = CashBar()) bar->Initialize(gameState);
    if (auto* bar = GoldBar()) bar->Initialize(gameState);
    if (auto* bar = CraneBar()) bar->Initialize(craneManager);
    if (auto* view = LevelView()) {
        view->Initialize(gameState, liveOpsEventQueryManager);
        // The extra XP view is optional and is looked up on the level view's own object; it shares
        // that view's animation target.
        if (auto* extraXP = view->GetGameObject()->GetComponent<LevelExtraXPEventView>())
            extraXP->Initialize(liveOpsEventQueryManager, view->AnimationTarget());
    }
}

void PopupCurrencyBarsView::Show() {
    // The list names the base type explicitly because the accessors return different bar classes,
    // from which no common element type could be deduced.
    for (PopupCurrencyBarsTweenHelper* bar : std::initializer_list<PopupCurrencyBarsTweenHelper*>{CashBar(), GoldBar(), CraneBar(), LevelView()})
        if (bar) bar->Show();
}

void PopupCurrencyBarsView::Hide() {
    // Ends the event subscriptions of the currency and crane bars; their places at the animation
    // targets remain until OnDestroy.
    for (PopupCurrencyBarsTweenHelper* bar : std::initializer_list<PopupCurrencyBarsTweenHelper*>{CashBar(), GoldBar(), CraneBar(), LevelView()})
        if (bar) bar->Hide();
}

}  // namespace Korv
