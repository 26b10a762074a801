/*
 * Fills and animates the overlays shown on island tiles: profit and multi-tap icons, the opening
 * banner, demolish and level icons, progress bars and titles. Most follow one pattern: Initialize
 * stores the source, draws once, then redraws on the source's event. The progress bar also polls
 * its process every frame, and the banner plays a timed routine before it reports itself removed.
 * Design parts are optional throughout, so each is checked before use and a missing one is
 * skipped.
 */
#include "buildings/BuildingIcons.h"

#include <algorithm>
#include <cmath>

#include "buildings/FullProfitCollectBehaviour.h"
#include "buildings/MultiTapProfitCollectBehaviour.h"
#include "content/assets/CurrencySpriteAssetCollection.h"
#include "content/localization/Localization.h"
#include "core/DateTime.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "economy/UpspeedableProcessBase.h"
#include "engine/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shop/types/VIPGameManager.h"
#include "ui/AnimatedSpriteBase.h"
#include "ui/KorvText.h"
#include "ui/LocalizedText.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

using Translation::Localization;

// ---- Profit icon ----

void ProfitGridTileIcon::Initialize(FullProfitCollectBehaviour* fullProfitCollectBehaviour, CurrencyType currencyType,
                                    std::function<void()> onClicked) {
    _behaviour = fullProfitCollectBehaviour;
    _currencyType = currencyType;
    ButtonGridTileIcon::Initialize(std::move(onClicked));
    UpdateVisuals();
    // An icon may be initialized again, so the subscription to the earlier behaviour goes before a
    // new one is made.
    _subscription.Reset();
    if (_behaviour)
        _subscription = _behaviour->CollectTimesRemainingChangedEvent.Subscribe([this] { UpdateVisuals(); });
}

void ProfitGridTileIcon::UpdateVisuals() {
    if (!_behaviour) return;
    // The green sprite marks a maxed profit, the red one anything below that.
    if (auto* icon = _design.icon) icon->SetSprite(GetCurrencyIcon(_currencyType, _behaviour->Maxed()));
    const int m = _behaviour->ProfitMultiplier();
    if (auto* root = _design.multiplierRoot) root->SetActive(m > 1);
    if (auto* text = _design.multiplierText)
        text->SetLocalizedString(Localization::Format(Localization::Key("Xtimes"), Localization::Integer(m)));
    // The large size makes room for the multiplier badge, so both depend on the same test: a
    // multiplier of 1 gives a small icon without a badge, 2 a large one with it.
    SetSize(m > 1);
}

// The first entry for the currency wins. A currency without an entry is logged and yields null,
// which the caller passes on to the image.
SpritePtr ProfitGridTileIcon::GetCurrencyIcon(CurrencyType currencyType, bool fullProfit) const {
    for (const ProfitIcon& entry : _design.profitIcons)
        if (entry.CurrencyType == currencyType) return fullProfit ? entry.GreenIcon : entry.RedIcon;
    Log::Warning(Fmt("Could not find icon for currency type '{0}'", EnumNames<CurrencyType>::Name(currencyType)));
    return nullptr;
}

void ProfitGridTileIcon::SetSize(bool large) {
    if (auto* root = _design.root) root->SetSizeDelta(large ? _design.largeSize : _design.smallSize);
}

void ProfitGridTileIcon::OnDestroy() {
    _subscription.Reset();
    _behaviour = nullptr;
    ButtonGridTileIcon::OnDestroy();
}

// ---- Multi-tap icon ----

void MultiTapCollectGridTileIcon::Initialize(std::function<void()> onClicked, PointerAction onPressDown,
                                             std::function<void()> onPressUp, PointerAction onDrag,
                                             MultiTapProfitCollectBehaviour* multiTapCollectProfitBehaviour) {
    ButtonGridTileIcon::Initialize(std::move(onClicked));
    // Clicks go through the base button; these handlers add press, release and drag, and each of
    // them may be empty.
    _onPressDown = std::move(onPressDown);
    _onPressUp = std::move(onPressUp);
    _onDrag = std::move(onDrag);
    _behaviour = multiTapCollectProfitBehaviour;
    _subscription.Reset();
    if (_behaviour) _subscription = _behaviour->CollectedEvent.Subscribe([this] { UpdateContent(); });
    UpdateContent();
}

void MultiTapCollectGridTileIcon::UpdateContent() {
    KorvText* text = _design.amountText;
    const CurrenciesPtr& remaining = _behaviour ? _behaviour->RemainingProfit() : nullptr;
    // With nothing left to collect only the amount is hidden; the currency icon keeps its last
    // sprite.
    if (!remaining || remaining->IsEmpty()) {
        if (text) text->GetGameObject()->SetActive(false);
        return;
    }
    if (text) text->GetGameObject()->SetActive(true);
    // Only the first currency is shown, even when the remaining profit holds several.
    const Currency first = remaining->GetCurrency(0);
    if (text) text->SetLocalizedString(Localization::Integer(first.Value));
    if (auto* icon = _design.currencyIcon; icon && CurrencySpriteAssetCollection::IsAvailable())
        icon->SetSprite(CurrencySpriteAssetCollection::Instance()->GetCurrencySprite(first, CurrencySpriteSize::Medium));
}

// Press and drag pass on the pointer position, while release passes nothing.
void MultiTapCollectGridTileIcon::OnPointerDown(UI::PointerEventData& data) {
    if (_onPressDown) _onPressDown(data.position);
}

void MultiTapCollectGridTileIcon::OnPointerUp(UI::PointerEventData&) {
    if (_onPressUp) _onPressUp();
}

void MultiTapCollectGridTileIcon::OnDrag(UI::PointerEventData& data) {
    if (_onDrag) _onDrag(data.position);
}

void MultiTapCollectGridTileIcon::OnDestroy() {
    _subscription.Reset();
    _behaviour = nullptr;
    ButtonGridTileIcon::OnDestroy();
}

// ---- Opening banner ----

void OpeningBannerGridTileIcon::Remove() {
    // An inactive banner has no opening to show, so it reports its removal at once instead of
    // starting the routine.
    if (!GetGameObject()->ActiveInHierarchy()) {
        OnOverlayRemoved();
        return;
    }
    // A second call during the opening restarts it from the beginning, so two routines never run
    // side by side.
    if (_grandOpeningRoutine.IsRunning()) StopRoutine(_grandOpeningRoutine);
    _grandOpeningRoutine = StartRoutine(GrandOpeningRoutine());
}

void OpeningBannerGridTileIcon::OnDisable() {
    // Hidden half-way through the opening: gone at once.
    if (_grandOpeningRoutine.IsRunning()) {
        // The handle is cleared before the removal is reported, so that being disabled again as a
        // result does not report it twice.
        _grandOpeningRoutine = RoutineHandle();
        OnOverlayRemoved();
    }
    ButtonGridTileIcon::OnDisable();
}

// Plays in two stages: the scissors cut the whole banner, then the split halves, confetti and
// balloons take over. The overlay counts as removed only after the second stage.
Routine OpeningBannerGridTileIcon::GrandOpeningRoutine() {
    // Taps stop hitting the banner from the first moment of the opening.
    if (auto* target = _design.raycastTarget) target->SetRaycastTarget(false);
    double scissorsSeconds = 0;
    if (auto* scissors = _design.scissorsAnimation) {
        scissors->Play();
        // One pass of the animation: 12 sprites at 24 frames per second wait 0.5 seconds. Without
        // scissors or a frame rate the wait is zero, which also avoids dividing by zero.
        if (scissors->FPS() > 0) scissorsSeconds = static_cast<double>(scissors->Sprites().size()) / scissors->FPS();
    }
    if (auto* tweener = _design.scissorsTweener) tweener->Play();
    co_yield WaitForSeconds{scissorsSeconds};

    // The intact banner disappears just as the split one appears, so the two are not seen
    // together.
    for (GameObject* o : {_design.background, _design.banner, _design.leftBalloons, _design.rightBalloons})
        if (o) o->SetActive(false);
    if (auto* split = _design.splitBanner) split->SetActive(true);
    if (auto* confetti = _design.confetti) confetti->Play();
    if (auto* half = _design.leftBannerHalf) half->Play();
    if (auto* half = _design.rightBannerHalf) half->Play();
    if (auto* tweener = _design.splitTweener) tweener->Play();
    if (auto* p = _design.leftBalloonParticles) p->Play();
    if (auto* p = _design.rightBalloonParticles) p->Play();
    // Waits for both balloon effects and the split tween; a missing one counts as finished. The
    // confetti and the banner halves are not waited for.
    co_yield WaitWhile([this] {
        auto alive = [](ParticleSystem* p) { return p && p->IsAlive(); };
        return alive(_design.leftBalloonParticles) || alive(_design.rightBalloonParticles) ||
               (_design.splitTweener && _design.splitTweener->IsPlaying());
    });
    // Cleared first for the same reason as in OnDisable: if the removal disables this object, the
    // handle no longer looks like a running opening.
    _grandOpeningRoutine = RoutineHandle();
    OnOverlayRemoved();
}

// ---- Demolish icon ----

void DemolishGridTileIcon::OnOverlayShown() {
    if (auto* tweener = _idleTweener.Get()) {
        // Stopping first makes a repeated show start the idle animation afresh.
        tweener->StopIfPlaying();
        tweener->Play();
    }
}

void DemolishGridTileIcon::Hide() {
    // The idle animation is stopped before the base hides the icon; Remove keeps the same order.
    if (auto* tweener = _idleTweener.Get()) tweener->StopIfPlaying();
    ButtonGridTileIcon::Hide();
}

void DemolishGridTileIcon::Remove() {
    if (auto* tweener = _idleTweener.Get()) tweener->StopIfPlaying();
    ButtonGridTileIcon::Remove();
}

// ---- Level icon ----

const Color LevelLabelView::LabelColors[11] = {
    Color::FromBytes(237, 0, 61),   Color::FromBytes(243, 11, 0),  Color::FromBytes(255, 78, 0),
    Color::FromBytes(255, 114, 0),  Color::FromBytes(255, 189, 31), Color::FromBytes(255, 220, 28),
    Color::FromBytes(234, 226, 0),  Color::FromBytes(205, 229, 0), Color::FromBytes(160, 226, 0),
    Color::FromBytes(107, 216, 0),  Color::FromBytes(0, 183, 47),
};

void LevelLabelView::Initialize(int level) {
    // Levels up to 3 are red, 4 to 6 orange, and 7 or more green.
    _style = level <= 3 ? TextStyleType::RedShSt : level <= 6 ? TextStyleType::OrangeShSt : TextStyleType::GreenShSt;
    if (auto* label = _label.Get()) {
        label->SetLocalizedString(Localization::Integer(static_cast<std::int32_t>(level)));
        label->ApplyStyle(_style);
    }
    // The table has eleven entries, so the level is clamped to 0 to 10: level 12 takes the last
    // colour and a negative level the first.
    if (auto* balloon = _balloon.Get()) balloon->SetColor(LabelColors[std::clamp(level, 0, 10)]);
}

void LevelGridTileIcon::Initialize(int level) {
    if (auto* view = _labelView.Get()) view->Initialize(level);
}

void UnlockAtLevelOverlay::Initialize(int unlockLevel) {
    if (auto* text = _levelText.Get()) text->SetLocalizedString(Localization::Integer(static_cast<std::int32_t>(unlockLevel)));
}

// ---- Progress bar ----

void ProgressOverlay::Initialize(std::shared_ptr<UpspeedableProcessBase> process, VIPGameManager* vipGameManager) {
    _process = std::move(process);
    _vipGameManager = vipGameManager;
    // Both are drawn at once, so the bar does not show template content until the first Update.
    UpdateVisuals();
    UpdateTimer();
    _vipSubscription.Reset();
    if (_vipGameManager) _vipSubscription = _vipGameManager->IsVIPChangedEvent.Subscribe([this](bool) { UpdateVisuals(); });
}

void ProgressOverlay::Initialize(std::shared_ptr<UpspeedableProcessBase> process, VIPGameManager* vipGameManager,
                                 float overlayOffset) {
    // The shorter overload does all the setup; this one then moves the bar, setting its horizontal
    // offset to 0.
    Initialize(std::move(process), vipGameManager);
    if (auto* root = _design.barRoot) root->SetAnchoredPosition({0, overlayOffset});
}

void ProgressOverlay::UpdateVisuals() {
    // The VIP look needs both an active VIP status and a process of the VIP kind. The cast gives
    // null for a null process too, so that case gets the normal look.
    const bool vipLook = _vipGameManager && _vipGameManager->IsVIP() &&
                         dynamic_cast<const VIPUpspeedableProcess*>(_process.get()) != nullptr;
    if (auto* icon = _design.vipFastForwardIcon) icon->SetActive(vipLook);
    if (auto* filler = _design.filler) filler->SetSprite(vipLook ? _design.vipFillSprite : _design.nonVipFillSprite);
}

void ProgressOverlay::UpdateTimer() {
    if (!_process) return;
    // The fill is set on every call, ahead of the early return below, so the bar moves smoothly
    // while the text changes once a second.
    if (auto* progress = _design.progress) progress->SetFillAmount(_process->CompletionPercentage());
    const TimeSpan left = TimeSpan::FromSeconds(_process->TimeLeft());
    // The text shows whole seconds; between two of them it would read the same.
    const std::int64_t second = left.Ticks() / TimeSpan::TicksPerSecond;
    // With 89.7 and then 89.2 seconds left the whole second is 89 both times and the text is left
    // alone; at 88.9 it is set again.
    if (second == _shownSecond) return;
    _shownSecond = second;
    ++_timerTextUpdates;
    if (auto* timer = _design.timer) timer->SetLocalizedString(Localization::TimeSpan(left, false));
}

void ProgressOverlay::Update() { UpdateTimer(); }

void ProgressOverlay::OnDestroy() {
    // Only the VIP event needs releasing, as the process is polled and not subscribed to.
    _vipSubscription.Reset();
    Overlay::OnDestroy();
}

// ---- Title overlay ----

void TitleOverlay::Initialize(Translation::ILocalizedStringPtr titleText, Translation::ILocalizedStringPtr subtitleText,
                              Translation::ILocalizedStringPtr boostText) {
    if (auto* title = _design.title) title->SetLocalizedString(std::move(titleText));
    // Decided before the text is moved into the label, since the parameter can no longer be tested
    // after that.
    const bool hasSubtitle = !Localization::IsNullOrEmpty(subtitleText);
    if (auto* subtitle = _design.subtitle) {
        // The label is hidden rather than given an empty text, and an overlay used again gets it
        // back once there is a subtitle.
        subtitle->GetGameObject()->SetActive(hasSubtitle);
        if (hasSubtitle) subtitle->SetLocalizedString(std::move(subtitleText));
    }
    const bool hasBoost = !Localization::IsNullOrEmpty(boostText);
    // The whole container is switched, so whatever frames the boost text disappears with it.
    if (auto* container = _design.boostContainer) container->SetActive(hasBoost);
    if (hasBoost)
        if (auto* boost = _design.boostText) boost->SetLocalizedString(std::move(boostText));
}

}  // namespace Korv
