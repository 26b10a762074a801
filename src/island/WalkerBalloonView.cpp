/*
 * Connects one balloon to its bubble on screen. Setup wires the design objects and the tap, and
 * Initialize then attaches a balloon, which may happen again with another balloon on the same
 * view. A tap goes to the balloon's Collect, and what the balloon pays comes back through its
 * collection event, which the view turns into plings and passes on through its own event.
 * Interface parts are held weakly and looked up at each use, so any of them may be absent.
 */
#include "island/WalkerBalloonView.h"

#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/assets/UISpriteAssetCollection.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/IPlingManager.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "island/OverlayManager.h"
#include "island/WalkerBalloon.h"

namespace Korv {

void WalkerBalloonView::Setup(UI::Image* icon, UI::Button* button, CurrencyAnimationSource* currencyAnimationSource,
                              IPlingManager* plingManager) {
    _plingManager = plingManager;
    _icon = icon;
    _button = button;
    _currencyAnimationSource = currencyAnimationSource;
    // Drops the subscription to an earlier button, so a second Setup without a button leaves no
    // tap handler behind.
    _buttonClicked.Reset();
    if (button) _buttonClicked = button->OnClick.Subscribe([this] { OnIconClicked(); });
}

void WalkerBalloonView::Initialize(std::shared_ptr<WalkerBalloon> walkerBalloon, Timing* timing,
                                   OverlayManager* overlayManager) {
    // The old balloon is let go of first; otherwise its payouts would still pop at this bubble
    // after it shows another one.
    _currenciesCollected.Reset();
    _walkerBalloon = std::move(walkerBalloon);
    _plingParent = overlayManager;
    _timing = timing;
    if (_plingManager) _plingManager->Initialize(timing);
    // A tap switches the button off, so a reused bubble has to be made tappable again.
    if (UI::Button* button = _button.Get()) button->SetInteractable(true);
    if (!_walkerBalloon) return;
    _currenciesCollected = _walkerBalloon->CurrenciesCollectedEvent.Subscribe(
        [this](const Currency& c, const Decimal& m, Clip s) { OnCurrencyCollected(c, m, s); });
    // The reward kinds earn with the balloon as their source.
    if (CurrencyAnimationSource* source = _currencyAnimationSource.Get()) {
        // A bubble given another balloon moves its mark, not a second one.
        if (source->AnimationSource()) source->Deinitialize();
        source->Initialize(_walkerBalloon.get());
    }
    if (UI::Image* icon = _icon.Get()) icon->SetSprite(GetWalkerBalloonSprite(_walkerBalloon->BalloonType()));
    if (_balloonShown) _balloonShown(_walkerBalloon->BalloonType());
    // Comes last, so that the collection handler, the picture and the callback are in place before
    // the balloon learns that it is visible.
    _walkerBalloon->Shown();
}

SpritePtr WalkerBalloonView::GetWalkerBalloonSprite(WalkerBalloonType type) {
    auto currency = [](CurrencyType currencyType) -> SpritePtr {
        auto* sprites = CurrencySpriteAssetCollection::IsAvailable() ? CurrencySpriteAssetCollection::Instance() : nullptr;
        return sprites ? sprites->GetCurrencySprite(currencyType, CurrencySpriteSize::Large) : nullptr;
    };
    // There is no default case, so a value outside the enum, such as a bad cast, drops out of the
    // switch to the error log and a null sprite.
    switch (type) {
        case WalkerBalloonType::Cash: return currency(CurrencyType::Cash);
        case WalkerBalloonType::XP: return currency(CurrencyType::XP);
        case WalkerBalloonType::SilverKey: return currency(CurrencyType::SilverKey);
        case WalkerBalloonType::FishingRod: return currency(CurrencyType::FishingRod);
        case WalkerBalloonType::Present: return currency(CurrencyType::Present);
        case WalkerBalloonType::Upgrade:
        case WalkerBalloonType::Community:
        case WalkerBalloonType::Residential:
        case WalkerBalloonType::Unemployed:
        case WalkerBalloonType::Advisor: {
            auto* ui = UISpriteAssetCollection::IsAvailable() ? UISpriteAssetCollection::Instance() : nullptr;
            return ui ? ui->GetAsset(UISpriteType::ExclamationBalloonIcon) : nullptr;
        }
    }
    Log::Error(Fmt("No sprite available for {0} '{1}'.", "WalkerBalloonType", static_cast<int>(type)));
    return nullptr;
}

void WalkerBalloonView::OnIconClicked() {
    if (UI::Button* button = _button.Get()) {
        // Switching the button off before collecting is what makes a second tap do nothing.
        // Without a button only the balloon's expired state guards against a repeat.
        if (!button->IsInteractable()) return;
        button->SetInteractable(false);
    }
    if (!_walkerBalloon || _walkerBalloon->Expired()) return;
    // The balloon goes when it expires; keep it through the call.
    const auto balloon = _walkerBalloon;
    balloon->Collect();
}

void WalkerBalloonView::OnCurrencyCollected(const Currency& currency, const Decimal& multiplier, Clip sound) {
    // Plings need both the manager and an overlay object to hang from. The event below fires in
    // either case, so listeners hear of the payout even when nothing is popped here.
    GameObject* parent = _plingParent ? _plingParent->GetGameObject() : nullptr;
    if (_plingManager && parent)
        _plingManager->ShowCurrencyPlings(parent, Currencies(std::vector<Currency>{currency}), multiplier, multiplier,
                                          sound);
    CurrencyPlingsEvent.Fire(currency, multiplier, sound);
}

void WalkerBalloonView::OnDestroy() {
    // Both handlers capture this view, so they are unsubscribed before it goes; the balloon itself
    // may live on with other owners.
    _currenciesCollected.Reset();
    _buttonClicked.Reset();
    _walkerBalloon.reset();
}

}  // namespace Korv
