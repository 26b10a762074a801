/*
 * Picks the frames a buy sign shows. Initialize chooses the land or water pair once from the
 * surface under the tile, then UpdateState switches within that pair whenever the sale query
 * reports a change of its active event. SetParts has to come before Initialize, which copies the
 * frames it stored.
 */
#include "island/ExpansionSignView.h"

#include "island/ExpansionSign.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "liveops/LiveOpsEventQuery.h"
#include "ui/AnimatedSprite.h"

namespace Korv {

void ExpansionSignView::SetParts(AnimatedSprite* animatedSprite, FrameSets frames) {
    _animatedSprite = animatedSprite;
    _frames = std::move(frames);
}

void ExpansionSignView::Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                                   OverlayManager* overlayManager) {
    GridTileView::Initialize(tile, timing, gridView, overlayManager);
    _expansionSign = dynamic_cast<ExpansionSign*>(tile);
    const IsometricGrid* grid = gridView ? gridView->IsometricGrid() : nullptr;
    // Without a grid or tile the surface stays None, which selects the land frames below.
    _surfaceType = grid && tile ? grid->GetSurfaceType(tile->Area().Index) : SurfaceType::None;
    const bool water = _surfaceType == SurfaceType::Water;
    _normalSprites = water ? _frames.regularWater : _frames.regularLand;
    _saleSprites = water ? _frames.saleWater : _frames.saleLand;
    if (LiveOpsEventQuery* query = _expansionSign ? _expansionSign->ExpansionSaleQuery() : nullptr)
        _saleSubscription = query->ActiveEventChangedEvent.Subscribe([this](const LiveOpsEventPtr&) { UpdateState(); });
    // The event only reports later changes, so a sale already running is picked up here.
    UpdateState();
}

void ExpansionSignView::UpdateState() {
    LiveOpsEventQuery* query = _expansionSign ? _expansionSign->ExpansionSaleQuery() : nullptr;
    // Having a query does not mean a sale is on; it must also hold an active event.
    _showsSale = query && query->ActiveEvent() != nullptr;
    // Replacing keeps the place in the animation, so a sale does not restart it.
    if (AnimatedSprite* animation = _animatedSprite.Get()) animation->ReplaceSprites(_showsSale ? _saleSprites : _normalSprites);
}

void ExpansionSignView::OnDestroy() {
    // The callback captures this, so the subscription must not outlive the component.
    _saleSubscription = {};
    _expansionSign = nullptr;
    GridTileView::OnDestroy();
}

}  // namespace Korv
