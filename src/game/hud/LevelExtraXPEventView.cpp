/*
 * Switches the level bar between its regular and extra-XP look, and pops a multiplier pling when
 * boosted XP lands. Setup has to run before Initialize, because Initialize applies a fill at once
 * and needs the bar, sprites and regular colour. After that, two independent inputs drive the
 * view: the event query changes the fill, while the animation target reports landed icons. The
 * pling depends on the icon's own multiplier, not on whether the event is still active.
 */
#include "game/hud/LevelExtraXPEventView.h"

#include "content/assets/PlingAssetCollection.h"
#include "content/localization/Localization.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/FlyingCurrency.h"
#include "game/hud/Pling.h"
#include "liveops/LiveOpsEventQuery.h"
#include "liveops/LiveOpsEventQueryManager.h"
#include "ui/ParticleType.h"

namespace Korv {

using Translation::Localization;

void LevelExtraXPEventView::Setup(UI::Image* levelProgressBar, SpritePtr regularFillSprite, SpritePtr extraXPFillSprite) {
    _levelProgressBar = levelProgressBar;
    _regularFillSprite = std::move(regularFillSprite);
    _extraXPFillSprite = std::move(extraXPFillSprite);
    // Remembers the scene's tint so it can return after an event. Calling this while the event
    // fill shows would store the event's colour as the regular one.
    if (levelProgressBar) _regularColor = levelProgressBar->GetColor();
}

void LevelExtraXPEventView::Initialize(LiveOpsEventQueryManager* liveOpsEventQueryManager,
                                       CurrencyAnimationTarget* currencyAnimationTarget) {
    // Leaves the former target and query first, so a repeated call doesn't register this view
    // twice.
    Unsubscribe();
    if (currencyAnimationTarget) {
        currencyAnimationTarget->AddTarget(this);
        _target = currencyAnimationTarget;
    }
    if (!liveOpsEventQueryManager) return OnActiveEventChanged(nullptr);
    _extraXpEventQuery = &liveOpsEventQueryManager->GetQuery(LiveOpsEventType::ExtraXP);
    _activeChanged = _extraXpEventQuery->ActiveEventChangedEvent.Subscribe(
        [this](const LiveOpsEventPtr& e) { OnActiveEventChanged(e); });
    // The subscription reports changes, so an event that is already running is applied here by
    // hand.
    OnActiveEventChanged(_extraXpEventQuery->ActiveEvent());
}

void LevelExtraXPEventView::OnActiveEventChanged(const LiveOpsEventPtr& liveOpsEvent) {
    // Set before the bar check, so ShowsExtraXPFill stays correct even when the bar is gone.
    _showsExtraXPFill = liveOpsEvent != nullptr;
    UI::Image* bar = _levelProgressBar.Get();
    if (!bar) return;
    bar->SetSprite(_showsExtraXPFill ? _extraXPFillSprite : _regularFillSprite);
    // The regular bar is a tinted plain fill; the event's picture shows as
    // painted, or as a violet fill where there is no picture.
    const Color extraColor = _extraXPFillSprite ? Color::White() : Color(0.62f, 0.36f, 0.95f, 1);
    bar->SetColor(_showsExtraXPFill ? extraColor : _regularColor);
}

void LevelExtraXPEventView::FlyingCurrencyFinishedPlaying(FlyingCurrency* flyingCurrency, const Currency&, bool) {
    // Only the first icon of a multiplied batch.
    if (!flyingCurrency || !(flyingCurrency->Multiplier() > 1.0f) || flyingCurrency->Index() != 0) return;
    if (!PlingAssetCollection::IsAvailable()) return;
    const PlingTemplate& make = PlingAssetCollection::Instance()->GetAsset(PlingType::ExtraXP);
    Pling* pling = make ? make(GetGameObject()) : nullptr;
    if (!pling) return;
    // One pling per batch, rarely: it goes when it has faded.
    pling->SetRelease([](Pling* faded) { GameObject::Destroy(faded->GetGameObject()); });
    if (auto* rect = UI::RectTransform::Of(pling->GetGameObject())) rect->SetAnchoredPosition({0, 0});
    pling->Initialize(Localization::Format(Localization::Key("Xtimes"),
                                           {Localization::Float(flyingCurrency->Multiplier(), 2, false)}),
                      TextStyleType::None, ParticleType::ExtraXPStars, GetGameObject());
    pling->Show();
    _lastPling = pling;
}

void LevelExtraXPEventView::Unsubscribe() {
    _activeChanged.Reset();
    _extraXpEventQuery = nullptr;
    // The target is held weakly, so one destroyed earlier is skipped here.
    if (CurrencyAnimationTarget* target = _target.Get()) target->RemoveTarget(this);
    _target = nullptr;
}

void LevelExtraXPEventView::OnDestroy() {
    Unsubscribe();
    Component::OnDestroy();
}

}  // namespace Korv
