#pragma once
// The bubble over a road agent that carries a walker balloon, an icon of the
// agent's icon holder: it shows the balloon's picture, starts the balloon's
// show time when it is made, and collects the balloon when tapped (a second
// tap is ignored).
#include <functional>
#include <memory>

#include "core/Decimal.h"
#include "core/Event.h"
#include "economy/money/Currency.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "island/GridTileIcon.h"
#include "island/WalkerBalloonType.h"
#include "ui/audio/Clip.h"

namespace Korv {

class CurrencyAnimationSource;
class IPlingManager;
class OverlayManager;
class Timing;
class WalkerBalloon;
namespace UI {
class Button;
class Image;
}  // namespace UI

class WalkerBalloonView : public GridTileIcon {
public:
    // Design data: the picture, the button over it and, at the bubble, where
    // the icons of what the balloon pays start their flight.
    // The pling manager pops what the balloon pays over the bubble.
    void Setup(UI::Image* icon, UI::Button* button, CurrencyAnimationSource* currencyAnimationSource = nullptr,
               IPlingManager* plingManager = nullptr);
    IPlingManager* PlingManager() const { return _plingManager; }
    CurrencyAnimationSource* GetCurrencyAnimationSource() const { return _currencyAnimationSource.Get(); }

    void Initialize(std::shared_ptr<WalkerBalloon> walkerBalloon, Timing* timing, OverlayManager* overlayManager);
    void OnIconClicked();
    static SpritePtr GetWalkerBalloonSprite(WalkerBalloonType walkerBalloonType);

    const std::shared_ptr<WalkerBalloon>& Balloon() const { return _walkerBalloon; }
    // Design data: a bubble drawn without an interface image learns the kind here.
    void SetBalloonShownCallback(std::function<void(WalkerBalloonType)> callback) {
        _balloonShown = std::move(callback);
    }
    // What a collection pops at the bubble (the amounts with their
    // multiplier and sound), as the pling manager is asked for it.
    Event<const Currency&, const Decimal&, Clip> CurrencyPlingsEvent;

protected:
    void OnDestroy() override;

private:
    void OnCurrencyCollected(const Currency& currency, const Decimal& multiplier, Clip sound);

    WeakRef<UI::Image> _icon;
    WeakRef<UI::Button> _button;
    WeakRef<CurrencyAnimationSource> _currencyAnimationSource;
    IPlingManager* _plingManager = nullptr;
    Subscription _buttonClicked;
    std::shared_ptr<WalkerBalloon> _walkerBalloon;
    Subscription _currenciesCollected;
    OverlayManager* _plingParent = nullptr;
    Timing* _timing = nullptr;
    std::function<void(WalkerBalloonType)> _balloonShown;
};

}  // namespace Korv
