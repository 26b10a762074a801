#pragma once
// The view of one grid tile: it passes taps, presses and drags to the tile
// (a press held 0.35 s without release or drag is a long press), hides with
// the magnifying-glass mode and shows a footprint underlay instead, and can
// pulse its colour. Tile kinds (buildings, signs, chests, scenery, the
// airship platform, the trader) derive from it. Their templates are builder
// functions in the buildings asset collection.
#include "island/BuildingUnderlay.h"
#include "core/Action.h"
#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/WeakRef.h"
#include "engine/render/Color.h"
#include "engine/ui/EventSystem.h"
#include "island/GridObjectView.h"
#include "island/GridTile.h"

namespace Korv {

class OverlayManager;
class Timing;

class GridTileView : public GridObjectView,
                     public UI::IPointerClickHandler,
                     public UI::IPointerDownHandler,
                     public UI::IPointerUpHandler,
                     public UI::IDragHandler {
public:
    static constexpr float LongPressDelay = 0.35f;
    static constexpr Vector3 UnderlayScaleOffset{0.05f, 0.05f, 0.05f};

    // Design data: the footprint shown in the magnifying-glass mode.
    void SetMagnifyingGlassUnderlay(BuildingUnderlay* underlay) { _magnifyingGlassUnderlay = underlay; }
    BuildingUnderlay* MagnifyingGlassUnderlay() const { return _magnifyingGlassUnderlay.Get(); }

    virtual void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                            OverlayManager* overlayManager);

    GridTile* Tile() const { return _gridTile; }
    bool IsHidden() const { return _isHidden; }
    GameObject* PlingParent() const { return _plingParent.Get(); }

    // Pointer entries from the grid view; not for kinds to change.
    void OnPointerClick(UI::PointerEventData&) final { OnPressed(); }
    void OnPointerDown(UI::PointerEventData& data) final { OnPressDown(data.position); }
    void OnPointerUp(UI::PointerEventData&) final { OnPressUp(); }
    void OnDrag(UI::PointerEventData& data) final { OnDrag(data.position); }

    virtual bool CanHide() const { return true; }
    virtual Color UnderlayColor() const { return Color(0, 0, 0, 0); }

    virtual void OnPressDown(Vector2 pointerPosition);
    virtual void OnPressUp();
    virtual void OnPressed();
    virtual void OnLongPressed();
    virtual void OnDrag(Vector2 pointerPosition);
    virtual void OnHiddenChanged(bool hidden);

    // Blends towards colour and back over 2 x duration of animation time.
    void PulseColor(const Color& color, float duration);
    void StopPulseRoutine();
    bool IsPulsing() const { return _pulseColorRoutine.IsRunning(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

    GridTile* _gridTile = nullptr;
    Timing* _timing = nullptr;

private:
    Routine PulseColorRoutine(Color color, float duration);
    Action LongPressAction();
    // The normal material and opaque white.
    void RestoreLook();

    WeakRef<BuildingUnderlay> _magnifyingGlassUnderlay;
    WeakRef<GameObject> _plingParent;
    RoutineHandle _pulseColorRoutine;
    Subscription _tilesHiddenSubscription;
    bool _isHidden = false;
};

}  // namespace Korv
