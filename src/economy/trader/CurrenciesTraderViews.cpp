/*
 * Drives the boat, the dock and the world-map marker from one CurrenciesTrader. Each view gets the
 * trader through Initialize, reads its present state once and then follows its events, so a view
 * built in the middle of an offer looks the same as one that saw it open. The boat's position is
 * computed afresh from the clock and the offer times, not accumulated per frame. The dock and the
 * marker each hold a boat view and initialize it before their own visuals.
 * RegisterWithIslandTemplates must run before docks or countdown overlays are built from these
 * templates.
 */
#include "economy/trader/CurrenciesTraderViews.h"

#include <cmath>

#include "content/localization/Localization.h"
#include "core/services/AntiCheatDateTime.h"
#include "content/assets/ArtLibrary.h"
#include "content/properties/Properties.h"
#include "economy/CurrenciesTrader.h"
#include "economy/trader/CurrenciesTraderBuilding.h"
#include "engine/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "buildings/BuildingIcons.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/CountdownOverlay.h"
#include "island/FeatureOverlayTemplates.h"
#include "island/GridTileIconManager.h"
#include "island/OverlayManager.h"
#include "island/types/GridTileIconType.h"
#include "island/IslandViewTemplates.h"
#include "island/IslandsManager.h"
#include "ui/KorvText.h"
#include "ui/types/TextStyleType.h"
#include "economy/trader/CurrenciesTraderBuildingProperties.h"
#include "island/types/SpecialBuildingType.h"

namespace Korv {

using Translation::Localization;

namespace {
// Shortest leg that still counts as a segment; it guards the divisions by length in Arriving and
// Leaving.
constexpr float MinSegmentLength = 1e-6f;
Vector3 Lerp(Vector3 a, Vector3 b, float f) { return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f, a.z + (b.z - a.z) * f}; }
float Length(Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }
Vector3 Minus(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
// Does nothing when the reference is unset or its object is gone, so views can call it for parts
// they were not given.
void SetActive(const WeakRef<GameObject>& ref, bool active) {
    if (GameObject* o = ref.Get()) o->SetActive(active);
}
}  // namespace

// ---- the boat ----------------------------------------------------------------------------

float CurrenciesTraderBoatBaseView::AngleOf(Vector3 direction) {
    // From up (0, 1) to the direction, counter-clockwise positive about the forward axis.
    return static_cast<float>(std::atan2(-direction.x, direction.y) * 180.0 / M_PI);
}

// Walks the path backwards from its end, spending the distance still to sail. With RouteIn, speed
// 30 and t = 2, d is 60; the last leg is about 111 long, so f is about 0.46 and the boat stands
// near {119, -29}.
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
        const float angle = AngleOf(direction);
        if (d < m) {
            // f runs from the leg's start to its end, while d is measured from the end, hence 1 -
            // d / m. The clamp holds a boat with negative t, whose refresh time has passed, at the
            // end of the path.
            const float f = std::clamp(static_cast<float>(1.0 - d / m), 0.0f, 1.0f);
            return Placement{Lerp(pathIn[k - 1], pathIn[k], f), angle};
        }
        // Kept in case the distance outlasts the path: the boat then waits at the outermost point
        // reached, facing along that leg. RouteIn is about 1053 units long, so at speed 30 this
        // holds until some 35 seconds before arrival.
        first = Placement{pathIn[k - 1], angle};
        if (k == 1) break;
        d -= m;
    }
    return first;
}

// The forward counterpart of Arriving: d is the distance sailed since the start, so d / m is the
// fraction of the leg directly. Once the path is used up the boat rests at its last point;
// RouteOut, about 1123 units, takes some 37 seconds at speed 30.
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
    return last;
}

// Starts hidden and with updates off, so a null or disabled trader leaves no boat behind. A locked
// trader postpones the rest to OnUnlocked through the event; an unlocked one runs it at once.
void CurrenciesTraderBoatBaseView::Initialize(CurrenciesTrader* currenciesTrader) {
    _currenciesTrader = currenciesTrader;
    SetEnabled(false);
    SetActive(_boatObject, false);
    if (!_currenciesTrader || !_currenciesTrader->IsCurrenciesTraderEnabled()) return;
    if (_currenciesTrader->IsUnlocked())
        OnUnlocked();
    else
        _unlocked = _currenciesTrader->UnlockedEvent.Subscribe([this] { OnUnlocked(); });
}

// Reached either directly or through the unlock event. The unlock subscription is dropped first
// because it has done its work; the current offer is then applied by hand, since the change event
// covers later changes only.
void CurrenciesTraderBoatBaseView::OnUnlocked() {
    _unlocked.Reset();
    SetActive(_boatObject, true);
    _offerChanged = _currenciesTrader->CurrentOfferChangedEvent.Subscribe(
        [this](CurrenciesTraderOfferPtr offer) { ApplyOffer(offer); });
    ApplyOffer(_currenciesTrader->CurrentOffer());
}

// Per-frame updates run only between offers, as a docked boat does not move. The direct Update
// call puts the boat on its route immediately instead of leaving it at the berth until the next
// frame.
void CurrenciesTraderBoatBaseView::ApplyOffer(const CurrenciesTraderOfferPtr& offer) {
    SetEnabled(offer == nullptr);
    if (offer) Place({_boatDockPoint, DockAngle});
    else Update();
}

void CurrenciesTraderBoatBaseView::Update() {
    if (!_currenciesTrader || _currenciesTrader->CurrentOffer()) return;
    const DateTime now = AntiCheatDateTime::UtcNow();
    const double untilRefresh = (_currenciesTrader->RefreshTime() - now).TotalSeconds();
    const double sinceOffer = (now - _currenciesTrader->PreviousOfferEndTime()).TotalSeconds();
    // The nearer of the two times picks the route, and a tie counts as leaving. If the offer ended
    // 100 seconds ago and the refresh is 20 seconds away, Arriving gets t = 20: 600 units from the
    // berth, on the first leg of RouteIn.
    std::optional<Placement> placement = untilRefresh < sinceOffer
                                             ? Arriving(_boatPathIn, _boatMovementSpeed, untilRefresh)
                                             : Leaving(_boatPathOut, _boatMovementSpeed, sinceOffer);
    // A path without two distinct points gives no placement, and the boat keeps its earlier
    // position and picture.
    if (placement) Place(*placement);
}

// Records the placement even when the boat object is gone, so LastPlacement reports the computed
// state. The angle selects the sprite set, and the subclass decides which renderer shows it.
void CurrenciesTraderBoatBaseView::Place(const Placement& placement) {
    _lastPlacement = placement;
    if (GameObject* boat = _boatObject.Get()) boat->SetLocalPosition(placement.position);
    UpdateImage(_boatSprites.GetDirectionalSprite(placement.angle));
}

// The handlers capture this, so they must be released before the component goes. Clearing the
// trader also makes a later Update return early.
void CurrenciesTraderBoatBaseView::OnDestroy() {
    _unlocked.Reset();
    _offerChanged.Reset();
    _currenciesTrader = nullptr;
}

// Shows the first frame of the heading; a heading without frames leaves the previous sprite in
// place.
void CurrenciesTraderBoatWorldView::UpdateImage(const DirectionalSprite& sprites) {
    if (SpriteRenderer* r = _boatRenderer.Get(); r && !sprites._sprites.empty()) r->SetSprite(sprites._sprites.front());
}

void CurrenciesTraderBoatUIView::UpdateImage(const DirectionalSprite& sprites) {
    if (UI::Image* image = _boatUIRenderer.Get(); image && !sprites._sprites.empty())
        image->SetSprite(sprites._sprites.front());
}

// ---- the dock ---------------------------------------------------------------------------

void CurrenciesTraderBuildingView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                                              OverlayManager* overlayManager) {
    GridTileView::Initialize(tile, timing, gridView, overlayManager);
    // Must come before the trader's Initialize below, which may ask this manager for the
    // unlock-level balloon.
    if (GridTileIconManager* icons = _gridTileIconManager.Get()) icons->Initialize(overlayManager);
    auto* dock = dynamic_cast<CurrenciesTraderBuilding*>(tile);
    // A tile of another kind yields null, which the other overload accepts: the boat is hidden and
    // no events are followed.
    Initialize(dock ? dock->GetCurrenciesTrader() : nullptr);
}

// The boat is initialized even for a null trader, because that call is what hides it.
// Subscriptions are made before the enabled check; the locked state and offer are applied only
// when the trader is enabled.
void CurrenciesTraderBuildingView::Initialize(CurrenciesTrader* currenciesTrader) {
    _currenciesTrader = currenciesTrader;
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

// The result tells UpdateLockedState whether the icon manager took care of the balloon. Removing
// it counts as success; a missing manager, or a SetIcon that returns null, does not.
bool CurrenciesTraderBuildingView::ShowUnlockLevelBalloon(bool show) {
    GridTileIconManager* icons = _gridTileIconManager.Get();
    if (!icons) return false;
    if (!show) {
        icons->RemoveIcon(GridTileIconType::UnlockAtLevelBalloon);
        return true;
    }
    auto* balloon = icons->SetIcon<UnlockAtLevelOverlay>(GridTileIconType::UnlockAtLevelBalloon);
    if (balloon) balloon->Initialize(_currenciesTrader->UnlockAtLevel());
    return balloon != nullptr;
}

void CurrenciesTraderBuildingView::UpdateLockedState() {
    const bool unlocked = _currenciesTrader->IsUnlocked();
    const bool iconShown = ShowUnlockLevelBalloon(!unlocked);
    SetActive(_lockedBalloon, !unlocked && !iconShown);
    if (unlocked) {
        ShowOffer(_currenciesTrader->CurrentOffer());
    } else {
        SetActive(_characterObject, false);
        SetActive(_badge, false);
        SetActive(_countdownBalloon, false);
    }
}

// A null offer clears the figure, the countdown balloon and the badge. An offer already viewed
// keeps the first two but gets no badge.
void CurrenciesTraderBuildingView::ShowOffer(const CurrenciesTraderOfferPtr& offer) {
    SetActive(_characterObject, offer != nullptr);
    SetActive(_countdownBalloon, offer != nullptr);
    SetActive(_badge, offer && !offer->DidViewOffer);
    // Forces the text to be written for the new offer, even if its remaining seconds equal the
    // last value shown.
    _countdownSecond = -1;
    RefreshCountdownText();
}

void CurrenciesTraderBuildingView::Update() { RefreshCountdownText(); }

void CurrenciesTraderBuildingView::RefreshCountdownText() {
    if (!_currenciesTrader || !_currenciesTrader->IsUnlocked()) return;
    const CurrenciesTraderOfferPtr& offer = _currenciesTrader->CurrentOffer();
    KorvText* text = _countdownText.Get();
    if (!offer || !text) return;
    const TimeSpan left = offer->EndTime - AntiCheatDateTime::UtcNow();
    // The text shows whole units at most to the second: rewrite it once a second.
    const std::int64_t second = static_cast<std::int64_t>(left.TotalSeconds());
    // The cast drops the fraction: 59.9 and 59.1 seconds both give 59 and cause one write, and
    // 58.9 causes the next.
    if (second == _countdownSecond) return;
    _countdownSecond = second;
    text->SetLocalizedString(Localization::ShortTimeSpan(left));
}

// The balloon belongs to the icon manager, so it is removed explicitly, and the subscriptions are
// released before the base class tears down the view.
void CurrenciesTraderBuildingView::OnDestroy() {
    if (GridTileIconManager* icons = _gridTileIconManager.Get()) icons->RemoveIcon(GridTileIconType::UnlockAtLevelBalloon);
    _offerChanged.Reset();
    _offerViewed.Reset();
    _unlocked.Reset();
    GridTileView::OnDestroy();
}

namespace {

// Where the dock's parts stand, in units from the tile's origin (a cell is
// 100 x 50): the figure on the pier, its balloons above it, and the boat's
// berth off the pier's end with the routes in from and out to the open sea.
constexpr Vector3 CharacterAt{-22, 34, 0}, BalloonAt{-22, 128, 0}, BadgeAt{18, 112, 0};
constexpr float CharacterScale = 0.22f, BalloonScale = 0.6f;
constexpr Vector3 BerthAt{72, 8, 0};
// Ends at the berth, where RouteOut begins, so the boat meets its docked position without a jump.
// Keep both tied to BerthAt when moving the pier.
const std::vector<Vector3> RouteIn{{980, -520, 0}, {420, -240, 0}, {160, -60, 0}, BerthAt};
const std::vector<Vector3> RouteOut{BerthAt, {220, 10, 0}, {620, 190, 0}, {1100, 430, 0}};
constexpr int Headings = 8;

// Missing art becomes a null sprite here, so the dock is still built without that picture.
SpritePtr Picture(const ArtLibrary& art, const std::string& name) { return art.Has(name) ? art.Get(name) : nullptr; }

GameObject* Layer(GridObjectSpriteRenderer* renderer, const char* name, const SpritePtr& sprite, int offset,
                  Vector3 at, float scale) {
    ChildSpriteRenderer* layer = renderer->AddChildLayer(name, sprite, offset, at);
    layer->GetGameObject()->SetLocalScale({scale, scale, 1});
    return layer->GetGameObject();
}

}  // namespace

// Looks up all art now and captures the sprites by value, so the returned builder does not need
// the art library later and can build more than one dock.
GridTileViewBuilder CurrenciesTraderBuildingView::ViewBuilder(SpritePtr sprite, GridSize size, const ArtLibrary& art) {
    DirectionalSprites boatSprites;
    for (int h = 0; h < Headings; ++h) {
        DirectionalSprite heading;
        // Frames are numbered from 0 and the first gap ends the list: with F0, F1 and F3 present,
        // only two are loaded.
        for (int f = 0;; ++f) {
            const std::string name = "Agents/TraderBoat_H" + std::to_string(h) + "_F" + std::to_string(f);
            if (!art.Has(name)) break;
            heading._sprites.push_back(art.Get(name));
        }
        // Added even when empty, so that position h in the list still stands for heading h.
        boatSprites._directionalSprites.push_back(std::move(heading));
    }
    const SpritePtr figure = Picture(art, "Characters/Male"), badge = Picture(art, "UI/ExclamationBalloonIcon"),
                    locked = Picture(art, "Icons/UnlockAtLevelBalloon"),
                    countdown = Picture(art, "Icons/CurrenciesTraderCountdownBalloon");
    return [=](GameObject* parent) -> GridTileView* {
        auto* view = IslandViewTemplates::MakeTileView<CurrenciesTraderBuildingView>(
            BalancingKeys::CurrenciesTraderBuildingPropertiesBaseKey.data(), parent, sprite,
            IslandViewTemplates::ObjectLayer);
        GridObjectSpriteRenderer* renderer = view->Renderer();
        view->_characterObject = Layer(renderer, "Character", figure, 1, CharacterAt, CharacterScale);
        // Both balloons share one spot because UpdateLockedState leaves at most one of them
        // active.
        view->_lockedBalloon = Layer(renderer, "LockedBalloon", locked, 3, BalloonAt, BalloonScale);
        view->_countdownBalloon = Layer(renderer, "CountdownBalloon", countdown, 3, BalloonAt, BalloonScale);
        view->_badge = Layer(renderer, "Badge", badge, 4, BadgeAt, BalloonScale);
        view->_gridTileIconManager = view->GetGameObject()->AddComponent<GridTileIconManager>();

        // The boat component sits on its own object, apart from the hull, so hiding the hull does
        // not deactivate the component that must show it again.
        GameObject* boatRoot = GameObject::Create("Boat", view->GetGameObject());
        auto* boat = boatRoot->AddComponent<CurrenciesTraderBoatWorldView>();
        const SpritePtr first = boatSprites._directionalSprites.empty() ||
                                        boatSprites._directionalSprites.front()._sprites.empty()
                                    ? nullptr
                                    : boatSprites._directionalSprites.front()._sprites.front();
        // The sprite and berth are only starting values; Initialize hides the hull and Place later
        // sets both position and picture.
        ChildSpriteRenderer* hull = renderer->AddChildLayer("BoatObject", first, 2, BerthAt);
        boat->_boatObject = hull->GetGameObject();
        boat->_boatRenderer = hull->GetSpriteRenderer();
        // Sprites and routes are copied into each boat, so one view's data can change without
        // touching the template.
        boat->_boatSprites = boatSprites;
        boat->_boatPathIn = RouteIn;
        boat->_boatPathOut = RouteOut;
        boat->_boatDockPoint = BerthAt;
        view->_boatBaseView = boat;

        // The footprint shown by the magnifying glass.
        GameObject* underlay = GameObject::Create("Underlay", view->GetGameObject());
        auto* footprint = underlay->AddComponent<BuildingUnderlay>();
        if (auto* mesh = underlay->GetComponent<MeshRenderer>()) mesh->SetSortingLayerName(IslandViewTemplates::RoadLayer);
        view->SetMagnifyingGlassUnderlay(footprint);
        (void)size;
        return view;
    };
}

namespace {

// The time left of an offer, on a dark plate under the balloon it hangs on
// (the overlay's container takes the balloon's bounds).
OverlayTemplate CountdownTemplate() {
    return {"CurrenciesTraderCountdown", [](GameObject* parent) -> Overlay* {
                GameObject* o = UI::Controls::CreateUIObject("CurrenciesTraderCountdown", parent, {176, 46});
                // The plate's top centre is pinned 2 units below the bottom centre of its
                // container, so it hangs under the balloon whatever the balloon's height.
                UI::RectTransform::Of(o)->Set({0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 1.0f}, {0, -2}, {176, 46});
                auto* plate = o->AddComponent<UI::Image>();
                // Created on the first build and shared by every later plate. It is white so that
                // the colour set below alone decides the tint.
                static SpritePtr sprite =
                    UI::Controls::MakeRoundedSprite(48, 16, 0, Color::White(), Color::White(), "TraderCountdownPlate");
                plate->SetSprite(sprite);
                plate->SetType(UI::Image::Type::Sliced);
                plate->SetColor(Color(0.1f, 0.16f, 0.26f, 0.8f));
                // Plate and label both ignore raycasts, so a tap on the countdown can reach what
                // lies beneath.
                plate->SetRaycastTarget(false);
                GameObject* label = UI::Controls::CreateUIObject("Time", o, {168, 42});
                UI::RectTransform::Of(label)->Stretch();
                auto* text = label->AddComponent<KorvText>();
                text->SetFontSize(32);
                text->SetFontStyle(UI::FontStyle::Bold);
                text->SetAlignment(UI::TextAnchor::MiddleCenter);
                text->SetRaycastTarget(false);
                text->ApplyStyle(TextStyleType::WhiteHeaderSh);
                auto* overlay = o->AddComponent<CountdownOverlay>();
                overlay->SetTimerText(text);
                return overlay;
            }};
}

}  // namespace

// Supplies two separate users: the world-map marker requests the overlay by its type in
// ApplyOffer, and the island templates use the builder for docks under this base key.
void CurrenciesTraderBuildingView::RegisterWithIslandTemplates() {
    FeatureOverlayTemplates::SetOverlay(OverlayType::CurrenciesTraderCountdown, CountdownTemplate());
    IslandViewTemplates::SetKindViewBuilderMaker(
        std::string(BalancingKeys::CurrenciesTraderBuildingPropertiesBaseKey),
        [](const std::string&, SpritePtr sprite, GridSize size, const ArtLibrary& art) {
            return ViewBuilder(std::move(sprite), size, art);
        });
}

// ---- the world-map marker ------------------------------------------------------------------

void CurrenciesTraderWorldMapView::Initialize(CurrenciesTrader* currenciesTrader, IslandsManager& islandsManager,
                                              OverlayManager* overlayManager) {
    Initialize(currenciesTrader, &islandsManager.VisitingStartedEvent, &islandsManager.VisitingStoppedEvent,
               overlayManager);
    // The events report only the start and end of a visit, so one already under way must be read
    // here.
    SetVisiting(islandsManager.IsVisiting());
}

// UpdateVisuals runs before the null check so that a marker without a trader is hidden. The
// overlay manager is stored early because ApplyOffer, called at the end for an offer already open,
// needs it to create the countdown.
void CurrenciesTraderWorldMapView::Initialize(CurrenciesTrader* currenciesTrader, Event<>* visitingStarted,
                                              Event<>* visitingStopped, OverlayManager* overlayManager) {
    _currenciesTrader = currenciesTrader;
    _overlayManager = overlayManager;
    if (CurrenciesTraderBoatUIView* boat = _boatBaseView.Get()) boat->Initialize(currenciesTrader);
    UpdateVisuals();
    if (!_currenciesTrader) return;
    if (!_currenciesTrader->IsUnlocked())
        _unlocked = _currenciesTrader->UnlockedEvent.Subscribe([this] { UpdateVisuals(); });
    if (visitingStarted) _visitStart = visitingStarted->Subscribe([this] { SetVisiting(true); });
    if (visitingStopped) _visitStop = visitingStopped->Subscribe([this] { SetVisiting(false); });
    _offerChanged = _currenciesTrader->CurrentOfferChangedEvent.Subscribe(
        [this](CurrenciesTraderOfferPtr offer) { ApplyOffer(offer); });
    _offerViewed = _currenciesTrader->CurrentOfferViewedEvent.Subscribe([this] { SetActive(_badge, false); });
    if (_currenciesTrader->CurrentOffer()) ApplyOffer(_currenciesTrader->CurrentOffer());
}

void CurrenciesTraderWorldMapView::SetVisiting(bool visiting) {
    _visiting = visiting;
    UpdateVisuals();
}

// While visiting, the marker is inactive but its parts are still refreshed, so it is up to date
// when the visit ends. Only a missing or disabled trader stops the work early.
void CurrenciesTraderWorldMapView::UpdateVisuals() {
    const bool enabled = _currenciesTrader && _currenciesTrader->IsCurrenciesTraderEnabled();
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

// Keeps one countdown overlay per marker. Without an offer the overlay is removed and the
// reference cleared, so the next offer creates a fresh one.
void CurrenciesTraderWorldMapView::ApplyOffer(const CurrenciesTraderOfferPtr& offer) {
    SetActive(_countdown, offer != nullptr);
    SetActive(_badge, offer && !offer->DidViewOffer);
    if (!offer) {
        if (CountdownOverlay* overlay = _countdownOverlay.Get()) overlay->Remove();
        _countdownOverlay = {};
        return;
    }
    GameObject* balloon = _countdown.Get();
    // A live overlay is reused, and a replacement offer merely gets its end time set below. With
    // no overlay manager or balloon object none is created, and the rest of the marker works
    // without it.
    if (!_countdownOverlay.Get() && _overlayManager && balloon)
        if (auto* overlay = _overlayManager->CreateOverlay<CountdownOverlay>(balloon, OverlayType::CurrenciesTraderCountdown))
            _countdownOverlay = overlay;
    if (CountdownOverlay* overlay = _countdownOverlay.Get()) overlay->SetEndTime(offer->EndTime);
}

CountdownOverlay* CurrenciesTraderWorldMapView::Countdown() const { return _countdownOverlay.Get(); }

// Releases the handlers that capture this, including those on the visiting events, which belong to
// the caller.
void CurrenciesTraderWorldMapView::OnDestroy() {
    _unlocked.Reset();
    _offerChanged.Reset();
    _offerViewed.Reset();
    _visitStart.Reset();
    _visitStop.Reset();
    _currenciesTrader = nullptr;
}

}  // namespace Korv
