#pragma once
// How the currencies trader is seen: the boat that sails in along one path
// before an offer, lies at the dock during it and sails out along another
// after it (halfway through the pause it turns from leaving to arriving),
// on the island (sprite renderer) or on the world map (UI image); the dock's
// view with the trader's figure, badge and countdown; and the world-map
// marker.
#include <cstdint>
#include <optional>
#include <vector>

#include "content/assets/BuildingsAssetCollection.h"
#include "core/Event.h"
#include "economy/CurrenciesTraderOffer.h"
#include "engine/Component.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "island/DirectionalSprites.h"
#include "island/GridSize.h"
#include "island/GridTileView.h"

namespace Korv {

class ArtLibrary;
class CountdownOverlay;
class CurrenciesTrader;
class GameObject;
class GridTileIconManager;
class IslandsManager;
class KorvText;
class OverlayManager;
class SpriteRenderer;
namespace UI {
class Image;
}

class CurrenciesTraderBoatBaseView : public Component {
public:
    struct Placement {
        Vector3 position;
        float angle = 0;
    };
    static constexpr float DockAngle = 45;

    void Initialize(CurrenciesTrader* currenciesTrader);

    // Where a boat at speed units per second is t seconds before reaching
    // the end of the arrival path, or t seconds after leaving along the
    // departure path. Zero-length segments are skipped; none for a path of
    // fewer than two distinct points.
    static std::optional<Placement> Arriving(const std::vector<Vector3>& pathIn, float speed, double t);
    static std::optional<Placement> Leaving(const std::vector<Vector3>& pathOut, float speed, double t);
    // The signed angle in degrees from the up axis to a direction.
    static float AngleOf(Vector3 direction);

    // Design data.
    float _boatMovementSpeed = 30;
    std::vector<Vector3> _boatPathIn, _boatPathOut;
    Vector3 _boatDockPoint;
    WeakRef<GameObject> _boatObject;
    DirectionalSprites _boatSprites;

    const std::optional<Placement>& LastPlacement() const { return _lastPlacement; }

protected:
    virtual void UpdateImage(const DirectionalSprite& sprites) = 0;
    void Update() override;
    void OnDestroy() override;

private:
    void OnUnlocked();
    void ApplyOffer(const CurrenciesTraderOfferPtr& offer);
    void Place(const Placement& placement);

    CurrenciesTrader* _currenciesTrader = nullptr;
    Subscription _unlocked, _offerChanged;
    std::optional<Placement> _lastPlacement;
};

class CurrenciesTraderBoatWorldView : public CurrenciesTraderBoatBaseView {
public:
    WeakRef<SpriteRenderer> _boatRenderer;

protected:
    void UpdateImage(const DirectionalSprite& sprites) override;
};

class CurrenciesTraderBoatUIView : public CurrenciesTraderBoatBaseView {
public:
    WeakRef<UI::Image> _boatUIRenderer;

protected:
    void UpdateImage(const DirectionalSprite& sprites) override;
};

// The dock's view: active only while the trader is enabled; the figure and
// the countdown while an offer is open, the badge until it is viewed. Its
// taps reach the dock tile, which opens the trader's popups.
class CurrenciesTraderBuildingView : public GridTileView {
public:
    // The island's grid view builds it for the dock tile; the trader comes
    // with the tile.
    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                    OverlayManager* overlayManager) override;
    void Initialize(CurrenciesTrader* currenciesTrader);
    Color UnderlayColor() const override { return Color(1, 1, 1, 0.35f); }

    // The island template of the dock: its picture with the figure, the
    // balloons, the badge and the boat at its pier.
    static GridTileViewBuilder ViewBuilder(SpritePtr sprite, GridSize size, const ArtLibrary& art);
    // Makes the island templates build the dock with this view.
    static void RegisterWithIslandTemplates();

    WeakRef<GameObject> _badge, _characterObject, _lockedBalloon, _countdownBalloon;
    WeakRef<KorvText> _countdownText;
    WeakRef<CurrenciesTraderBoatBaseView> _boatBaseView;
    // The tile's balloons: the unlock level while locked. Without it (or
    // its template) _lockedBalloon stands in.
    WeakRef<GridTileIconManager> _gridTileIconManager;

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void UpdateLockedState();
    // The balloon's text counts down: rewritten when the shown value changes.
    void RefreshCountdownText();
    // The unlock-at-level balloon with the level; false when none can be made.
    bool ShowUnlockLevelBalloon(bool show);
    void ShowOffer(const CurrenciesTraderOfferPtr& offer);

    CurrenciesTrader* _currenciesTrader = nullptr;
    Subscription _offerChanged, _offerViewed, _unlocked;
    std::int64_t _countdownSecond = -1;
};

// The world map's marker of the trader; hidden while visiting another island.
// An offer's time left is a countdown overlay on the map's overlay canvas,
// hung on the countdown balloon.
class CurrenciesTraderWorldMapView : public Component {
public:
    // The islands manager's visiting events and state.
    void Initialize(CurrenciesTrader* currenciesTrader, IslandsManager& islandsManager,
                    OverlayManager* overlayManager = nullptr);
    void Initialize(CurrenciesTrader* currenciesTrader, Event<>* visitingStarted, Event<>* visitingStopped,
                    OverlayManager* overlayManager = nullptr);
    void SetVisiting(bool visiting);
    // The running offer's countdown, or null.
    CountdownOverlay* Countdown() const;

    WeakRef<UI::Image> _buildingRenderer;
    WeakRef<GameObject> _levelRequiredBalloon, _badge, _countdown;
    WeakRef<KorvText> _levelRequiredText;
    WeakRef<CurrenciesTraderBoatUIView> _boatBaseView;

protected:
    void OnDestroy() override;

private:
    void UpdateVisuals();
    void ApplyOffer(const CurrenciesTraderOfferPtr& offer);

    CurrenciesTrader* _currenciesTrader = nullptr;
    OverlayManager* _overlayManager = nullptr;
    WeakRef<CountdownOverlay> _countdownOverlay;
    bool _visiting = false;
    Subscription _unlocked, _offerChanged, _offerViewed, _visitStart, _visitStop;
};

}  // namespace Korv
