/*
 * Shows the trader's state on the island and the world map: a boat that sails while no offer
 * stands, a dock with badge and countdown, and a map marker. The views get the trader through
 * Initialize, read its present state and then follow its events through subscriptions that
 * OnDestroy resets. The boat's place is not advanced step by step but computed from the clock, the
 * refresh time and the end of the previous offer, so it does not depend on the frame rate. Dock
 * and marker hand the trader on to a boat view of their own.
 */
#include "economy/CurrenciesTraderViews.h"

#include <cmath>

#include "content/localization/Localization.h"
#include "core/AntiCheatDateTime.h"
#include "economy/CurrenciesTrader.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Image.h"
#include "island/IslandsManager.h"
#include "ui/KorvText.h"

namespace Korv {

using Translation::Localization;

namespace {
constexpr float MinSegmentLength = 1e-6f;
Vector3 Lerp(Vector3 a, Vector3 b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f}; }
float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vector3 Minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// A reference without a live object is skipped, so callers can switch parts without checking them
// first.
void SetActive(const WeakRef<GameObject>& ref, bool active) {
    if (GameObject* o = ref.Get()) o->SetActive(active);
}
}  // namespace

// ---- the boat ----------------------------------------------------------------------------

float CurrenciesTraderBoatBaseView::AngleOf(Vector3 direction) {
    // From up (0, 1) to the direction, counter-clockwise positive about the forward axis.
    return static_cast<float>(std::atan2(-direction.x, direction.y) * 180.0 / M_PI);
}

// Places the boat by the time left: speed x t is the distance still to go, measured back from the
// last point, so the boat gets there just as t reaches 0. From (0, 0) to (0, 10) at speed 2 with t
// = 1, d is 2, f is 0.8 and the boat is at (0, 8). Fewer than two points, or only repeated ones,
// give no placement.
std::optional<CurrenciesTraderBoatBaseView::Placement> CurrenciesTraderBoatBaseView::Arriving(
    const std::vector<Vector3>& pathIn, float speed, double t) {
    if (pathIn.size() < 2) return std::nullopt;
    double d = speed * t;
    std::optional<Placement> first;
    for (std::size_t k = pathIn.size() - 1; k >= 1; --k) {
        const Vector3 direction = Minus(pathIn[k], pathIn[k - 1]);
        const float m = Length(direction);
        // A repeated point is no segment: d / m would be NaN.
        if (m < MinSegmentLength) {
            if (k == 1) break;
            continue;
        }
        // The sign follows AngleOf: a segment towards (1, 0) gives -90 degrees, one towards (-1,
        // 0) gives 90.
        const float angle = AngleOf(direction);
        if (d < m) {
            // With an overdue refresh t and d are negative and 1 - d / m exceeds 1; the clamp then
            // holds the boat at the end point.
            const float f = std::clamp(static_cast<float>(1.0 - d / m), 0.0f, 1.0f);
            return Placement{Lerp(pathIn[k - 1], pathIn[k], f), angle};
        }
        // Kept for a distance longer than the path: the last value stored is the start of the
        // earliest real segment, where the boat waits until the time left is short enough.
        first = Placement{pathIn[k - 1], angle};
        if (k == 1) break;
        d -= m;
    }
    return first;
}

// Counterpart of Arriving, measured forward from the first point by the time since the offer
// ended. With (0, 0), (0, 4), (3, 4), speed 1 and t = 5, the first segment uses up 4 and the boat
// is 1 into the second, at (1, 4) with angle -90.
std::optional<CurrenciesTraderBoatBaseView::Placement> CurrenciesTraderBoatBaseView::Leaving(
    const std::vector<Vector3>& pathOut, float speed, double t) {
    if (pathOut.size() < 2) return std::nullopt;
    double d = speed * t;
    std::optional<Placement> last;
    for (std::size_t i = 0; i + 1 < pathOut.size(); ++i) {
        const Vector3 direction = Minus(pathOut[i + 1], pathOut[i]);
        const float m = Length(direction);
        if (m < MinSegmentLength) continue;
        const float angle = AngleOf(direction);
        if (d < m) return Placement{Lerp(pathOut[i], pathOut[i + 1], static_cast<float>(d / m)), angle};
        last = Placement{pathOut[i + 1], angle};
        d -= m;
    }
    // Beyond the path the boat rests at its end, keeping the heading of the last real segment.
    return last;
}

void CurrenciesTraderBoatBaseView::Initialize(CurrenciesTrader* currenciesTrader) {
    _currenciesTrader = currenciesTrader;
    // Starts switched off and hidden, so the early return for a missing or disabled trader, and
    // the wait for the unlock, leave no boat on show.
    SetEnabled(false);
    SetActive(_boatObject, false);
    if (!_currenciesTrader || !_currenciesTrader->IsCurrenciesTraderEnabled()) return;
    if (_currenciesTrader->IsUnlocked())
        OnUnlocked();
    else
        _unlocked = _currenciesTrader->UnlockedEvent.Subscribe([this] { OnUnlocked(); });
}

// Runs straight from Initialize or later from the unlock event. Offer changes are subscribed to
// only here, so they cannot move a boat that is still locked; the closing ApplyOffer picks up the
// state from before the subscription.
void CurrenciesTraderBoatBaseView::OnUnlocked() {
    _unlocked.Reset();
    SetActive(_boatObject, true);
    _offerChanged = _currenciesTrader->CurrentOfferChangedEvent.Subscribe(
        [this](CurrenciesTraderOfferPtr offer) { ApplyOffer(offer); });
    ApplyOffer(_currenciesTrader->CurrentOffer());
}

void CurrenciesTraderBoatBaseView::ApplyOffer(const CurrenciesTraderOfferPtr& offer) {
    // Per-frame updates are needed only while sailing, so the view is disabled while an offer
    // keeps the boat at the dock. Once the offer is gone, Update is called directly to place the
    // boat at once.
    SetEnabled(offer == nullptr);
    if (offer) Place({_boatDockPoint, DockAngle});
    else Update();
}

void CurrenciesTraderBoatBaseView::Update() {
    if (!_currenciesTrader || _currenciesTrader->CurrentOffer()) return;
    const DateTime now = AntiCheatDateTime::UtcNow();
    const double untilRefresh = (_currenciesTrader->RefreshTime() - now).TotalSeconds();
    const double sinceOffer = (now - _currenciesTrader->PreviousOfferEndTime()).TotalSeconds();
    // The nearer event decides: 30 s after an offer ended and 10 s before the refresh, 10 < 30
    // picks the way in with 10 s to go. On a tie the boat is still on its way out.
    std::optional<Placement> placement = untilRefresh < sinceOffer
                                             ? Arriving(_boatPathIn, _boatMovementSpeed, untilRefresh)
                                             : Leaving(_boatPathOut, _boatMovementSpeed, sinceOffer);
    // Without a usable path the boat stays where it was.
    if (placement) Place(*placement);
}

void CurrenciesTraderBoatBaseView::Place(const Placement& placement) {
    _lastPlacement = placement;
    if (GameObject* boat = _boatObject.Get()) boat->SetLocalPosition(placement.position);
    // The derived views differ only in this step: one sets a sprite renderer, the other a UI
    // image.
    UpdateImage(_boatSprites.GetDirectionalSprite(placement.angle));
}

void CurrenciesTraderBoatBaseView::OnDestroy() {
    _unlocked.Reset();
    _offerChanged.Reset();
    // Update tests this pointer first, so a call after destruction does nothing.
    _currenciesTrader = nullptr;
}

void CurrenciesTraderBoatWorldView::UpdateImage(const DirectionalSprite& sprites) {
    // Just the first sprite of a direction is used; an empty set keeps the picture shown before.
    if (SpriteRenderer* r = _boatRenderer.Get(); r && !sprites._sprites.empty()) r->SetSprite(sprites._sprites.front());
}

void CurrenciesTraderBoatUIView::UpdateImage(const DirectionalSprite& sprites) {
    if (UI::Image* image = _boatUIRenderer.Get(); image && !sprites._sprites.empty())
        image->SetSprite(sprites._sprites.front());
}

// ---- the dock ---------------------------------------------------------------------------

void CurrenciesTraderBuildingView::Initialize(CurrenciesTrader* currenciesTrader) {
    _currenciesTrader = currenciesTrader;
    // Comes before the null check because the boat must hear of a null trader too, in order to
    // hide itself.
    if (CurrenciesTraderBoatBaseView* boat = _boatBaseView.Get()) boat->Initialize(currenciesTrader);
    if (!_currenciesTrader) return;
    _offerChanged = _currenciesTrader->CurrentOfferChangedEvent.Subscribe(
        [this](CurrenciesTraderOfferPtr offer) { ShowOffer(offer); });
    _offerViewed = _currenciesTrader->CurrentOfferViewedEvent.Subscribe([this] { SetActive(_badge, false); });
    _unlocked = _currenciesTrader->UnlockedEvent.Subscribe([this] { UpdateLockedState(); });
    const bool enabled = _currenciesTrader->IsCurrenciesTraderEnabled();
    GetGameObject()->SetActive(enabled);
    if (enabled) UpdateLockedState();
}

// An unlocked dock takes its look from the current offer. A locked one does not go through
// ShowOffer, so character, badge and countdown are switched off here.
void CurrenciesTraderBuildingView::UpdateLockedState() {
    const bool unlocked = _currenciesTrader->IsUnlocked();
    SetActive(_lockedBalloon, !unlocked);
    if (unlocked) {
        ShowOffer(_currenciesTrader->CurrentOffer());
    } else {
        SetActive(_characterObject, false);
        SetActive(_badge, false);
        SetActive(_countdownBalloon, false);
    }
}

// A null offer is valid and hides character, countdown and badge; the badge also needs an offer
// that has not been viewed yet.
void CurrenciesTraderBuildingView::ShowOffer(const CurrenciesTraderOfferPtr& offer) {
    SetActive(_characterObject, offer != nullptr);
    SetActive(_countdownBalloon, offer != nullptr);
    SetActive(_badge, offer && !offer->DidViewOffer);
    if (offer)
        if (KorvText* t = _countdownText.Get())
            t->SetLocalizedString(Localization::ShortTimeSpan(offer->EndTime - AntiCheatDateTime::UtcNow()));
}

void CurrenciesTraderBuildingView::OnDestroy() {
    _offerChanged.Reset();
    _offerViewed.Reset();
    _unlocked.Reset();
}

// ---- the world-map marker ------------------------------------------------------------------

void CurrenciesTraderWorldMapView::Initialize(CurrenciesTrader* currenciesTrader, IslandsManager& islandsManager) {
    Initialize(currenciesTrader, &islandsManager.VisitingStartedEvent, &islandsManager.VisitingStoppedEvent);
    // The events tell only of changes, so a visit already under way has to be read here or the
    // marker would show during it.
    SetVisiting(islandsManager.IsVisiting());
}

void CurrenciesTraderWorldMapView::Initialize(CurrenciesTrader* currenciesTrader, Event<>* visitingStarted,
                                              Event<>* visitingStopped) {
    _currenciesTrader = currenciesTrader;
    if (CurrenciesTraderBoatUIView* boat = _boatBaseView.Get()) boat->Initialize(currenciesTrader);
    // Has to precede the null check: without a trader this call is what deactivates the marker.
    UpdateVisuals();
    if (!_currenciesTrader) return;
    if (!_currenciesTrader->IsUnlocked())
        _unlocked = _currenciesTrader->UnlockedEvent.Subscribe([this] { UpdateVisuals(); });
    if (visitingStarted) _visitStart = visitingStarted->Subscribe([this] { SetVisiting(true); });
    if (visitingStopped) _visitStop = visitingStopped->Subscribe([this] { SetVisiting(false); });
    _offerChanged = _currenciesTrader->CurrentOfferChangedEvent.Subscribe(
        [this](CurrenciesTraderOfferPtr offer) { ApplyOffer(offer); });
    _offerViewed = _currenciesTrader->CurrentOfferViewedEvent.Subscribe([this] { SetActive(_badge, false); });
    // UpdateVisuals does not touch the countdown, so an offer that already stands is applied by
    // hand; its change event may have fired before the subscription.
    if (_currenciesTrader->CurrentOffer()) ApplyOffer(_currenciesTrader->CurrentOffer());
}

void CurrenciesTraderWorldMapView::SetVisiting(bool visiting) {
    _visiting = visiting;
    UpdateVisuals();
}

void CurrenciesTraderWorldMapView::UpdateVisuals() {
    const bool enabled = _currenciesTrader && _currenciesTrader->IsCurrenciesTraderEnabled();
    // A visit hides the whole marker but does not end the method, so the parts below stay up to
    // date for when it reappears.
    GetGameObject()->SetActive(enabled && !_visiting);
    if (!enabled) return;
    const bool unlocked = _currenciesTrader->IsUnlocked();
    SetActive(_levelRequiredBalloon, !unlocked);
    if (KorvText* t = _levelRequiredText.Get()) t->SetLocalizedString(Localization::Integer(_currenciesTrader->UnlockAtLevel()));
    // Greyscale while locked.
    if (UI::Image* image = _buildingRenderer.Get())
        image->SetColor(unlocked ? Color::White() : Color(0.55f, 0.55f, 0.55f, 1));
    const CurrenciesTraderOfferPtr& offer = _currenciesTrader->CurrentOffer();
    SetActive(_badge, unlocked && offer && !offer->DidViewOffer);
}

void CurrenciesTraderWorldMapView::ApplyOffer(const CurrenciesTraderOfferPtr& offer) {
    SetActive(_countdown, offer != nullptr);
    SetActive(_badge, offer && !offer->DidViewOffer);
}

void CurrenciesTraderWorldMapView::OnDestroy() {
    _unlocked.Reset();
    _offerChanged.Reset();
    _offerViewed.Reset();
    _visitStart.Reset();
    _visitStop.Reset();
    // UpdateVisuals reads a null trader as disabled.
    _currenciesTrader = nullptr;
}

}  // namespace Korv
