#pragma once
// The level bar while an extra-XP event runs: the bar takes the extra-XP
// fill, and the first icon of each multiplied XP batch that lands pops an
// "x2" pling with stars. The HUD's level view and the popup currency bars'
// level view each carry one.
#include "core/Event.h"
#include "engine/Component.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/render/Sprite.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "liveops/LiveOpsEvent.h"

namespace Korv {

namespace UI { class Image; }
class LiveOpsEventQuery;
class LiveOpsEventQueryManager;
class Pling;

class LevelExtraXPEventView : public Component, public ICurrencyAnimationTarget {
public:
    // Scene data.
    void Setup(UI::Image* levelProgressBar, SpritePtr regularFillSprite, SpritePtr extraXPFillSprite);

    void Initialize(LiveOpsEventQueryManager* liveOpsEventQueryManager, CurrencyAnimationTarget* currencyAnimationTarget);
    void OnActiveEventChanged(const LiveOpsEventPtr& liveOpsEvent);

    void FlyingCurrencyStartedPlaying(FlyingCurrency*) override {}
    void FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency& earnedCurrency,
                                       bool animateHudElement) override;

    bool ShowsExtraXPFill() const { return _showsExtraXPFill; }
    // The pling of the last multiplied batch, for tests.
    Pling* LastPling() const { return _lastPling.Get(); }

protected:
    void OnDestroy() override;

private:
    void Unsubscribe();

    WeakRef<UI::Image> _levelProgressBar;
    SpritePtr _regularFillSprite;
    SpritePtr _extraXPFillSprite;
    Color _regularColor = Color::White();
    LiveOpsEventQuery* _extraXpEventQuery = nullptr;
    WeakRef<CurrencyAnimationTarget> _target;
    Subscription _activeChanged;
    bool _showsExtraXPFill = false;
    WeakRef<Pling> _lastPling;
};

}  // namespace Korv
