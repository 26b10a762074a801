/*
 * Shows a BuildingPreview on the island and turns pointer drags into moves of it. Initialize takes
 * the look from a throwaway model of the building's kind, fits floor, arrows and underlay to the
 * area, and hides the original of a move. After that, drags go through MoveTo, which also
 * refreshes the tint. PlaceBuilding and CancelPreview end the view: they set _ending and drop the
 * preview pointer, so OnDrag and OnEndDrag test _ending before they read the preview. Where an
 * outro follows, the real building is shown again once it finishes.
 */
#include "buildings/BuildingPreviewView.h"

#include <set>

#include "buildings/Building.h"
#include "buildings/BuildingPreview.h"
#include "island/BuildingProperties.h"
#include "island/BuildingUnderlay.h"
#include "buildings/BuildingView.h"
#include "buildings/LandmarkBuilding.h"
#include "buildings/LandmarkBuildingProperties.h"
#include "buildings/BuildingKindViews.h"
#include "content/assets/BuildingsAssetCollection.h"
#include "core/services/KorvUtilities.h"
#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/input/Collider2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "game/hud/feedback/CurrencyAnimationTarget.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/GridTileView.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "island/types/SurfaceType.h"
#include "ui/audio/AudioManager.h"
#include "ui/SpawnedParticles.h"
#include "ui/popups/FPSLimiter.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

namespace {
// Runs `then` when the tweener ends; at once without a tweener.
void PlayAndThen(Tweening::Tweener* tweener, Subscription& held, std::function<void()> then) {
    if (!tweener) {
        then();
        return;
    }
    // Subscribed before Play, so that a tweener which ends at once is still heard. The
    // subscription is stored with the caller, who can reset it to keep `then` from running.
    held = tweener->FinishedPlaying.Subscribe([then](Tweening::Tweener*) { then(); });
    tweener->Play();
}
}  // namespace

// The preview is kept as a raw pointer, so its owner must keep it alive until ForgetPreview has
// run or the view is destroyed.
void BuildingPreviewView::Initialize(BuildingPreview* buildingPreview, IsometricGridView* isometricGridView) {
    _buildingPreview = buildingPreview;
    const auto& kind = buildingPreview->BuildingProperties();

    // The kind's own view, built once to take its look from: templates are builders.
    std::string templateName = kind->BaseKey();
    BuildingsAssetCollection* templates = BuildingsAssetCollection::Instance();
    // Without a collection the builder is empty, no model is made, and the error below is logged.
    // The preview then carries on without a borrowed look.
    GridTileViewBuilder build = templates ? templates->GetAsset(kind->BaseKey()) : GridTileViewBuilder();
    GameObject* shelf = GameObject::Create("PreviewTemplate");
    // Switched off before the model is built on it, so the model is not seen while its look is
    // copied.
    shelf->SetActive(false);
    GridTileView* model = build ? build(shelf) : nullptr;
    if (model) {
        // Noted now because the model is gone by the time the preview gets its name.
        templateName = model->GetGameObject()->Name();
        if (auto* mine = Renderer(); mine && model->Renderer()) mine->Copy(*model->Renderer(), PreviewLayer);
        if (auto* buildingModel = dynamic_cast<BuildingView*>(model))
            if (auto* theirs = buildingModel->Collider(); theirs && _design.buildingCollider)
                KorvUtilities::CopyPathsFrom(*_design.buildingCollider, *theirs);
    } else {
        Log::Error(Fmt("No view template for the preview of '{0}'", kind->BaseKey()));
    }

    GridObjectView::Initialize(buildingPreview, isometricGridView);
    if (CurrencyAnimationSource* source = _design.currencyAnimationSource) {
        // Halfway up the building's picture, as on a standing building.
        const SpriteRenderer* sprite = Renderer() ? Renderer()->GetSpriteRenderer() : nullptr;
        const SpritePtr& picture = sprite ? sprite->GetSprite() : nullptr;
        // The part of the picture above its pivot. A picture 200 high with its pivot at 0.25 gives
        // 150, so the source sits at 75. Without a picture, two cell heights stand in.
        const float height = picture ? picture->Size().y * (1 - picture->Pivot().y) : IsometricGridView::ElementSize.y * 2;
        source->GetGameObject()->SetLocalPosition({0, height * 0.5f, 0});
        source->Initialize(buildingPreview);
    }
    // The resting place of the sprite: OnDrag adds its offset to it, and OnEndDrag returns to it.
    if (auto* hover = _design.buildingHover) _hoverOffset = hover->LocalPosition();
    GetGameObject()->SetName("(PREVIEW) " + templateName);
    // Only now are the picture, the collider paths and the name all taken from the model.
    GameObject::Destroy(shelf);

    InitFloorAndArrows();
    SetBoostUnderlay();

    if (auto* floor = _design.floorCollider) {
        const GridSize size = buildingPreview->Area().Size;
        const int w = static_cast<int>(IsometricGridView::ElementSize.x);
        const int h = static_cast<int>(IsometricGridView::ElementSize.y);
        floor->SetPathCount(1);
        // A diamond standing on its bottom corner at the view's origin. With cells of 100 by 50,
        // an area of 2 by 2 gets the corners (0, 0), (100, 50), (0, 100) and (-100, 50).
        floor->SetPath(0, {{0, 0},
                           {static_cast<float>(size.u * w / 2), static_cast<float>(size.v * h / 2)},
                           {0, static_cast<float>(size.v * h)},
                           {static_cast<float>(-size.u * w / 2), static_cast<float>(size.v * h / 2)}});
    }

    // The preview already stands here, so it does not move; the call is for the first tint.
    MoveTo(buildingPreview->Area().Index);

    if (const auto& original = buildingPreview->OriginalBuilding()) {
        // The original stays hidden while its preview is about; OnOutroFinishedPlaying shows the
        // building again.
        isometricGridView->HideGridObject(original.get());
        StartBuildingIntro(_design.moveIntro, _design.moveIntroParticles, Clip::LiftBuilding);
    } else {
        StartBuildingIntro(_design.buildIntro, _design.buildIntroParticles, Clip::NewBuilding);
    }

    // Tests the kind, so it covers a new landmark as well as a moved one. The handle is kept for
    // ForgetPreview, since the routine has no end of its own.
    if (dynamic_cast<const LandmarkBuildingProperties*>(kind.get()))
        _pulseRoutine = StartRoutine(PlayOtherBuildingsPulseRoutine());

    if (auto* flipIntro = _design.flipIntro)
        _flipIntroSubscription = flipIntro->FinishedPlaying.Subscribe([this](Tweening::Tweener*) { OnFlipIntroFinishedPlaying(); });
    // Each move to another cell plays a sound through this subscription. It holds `this`, so it is
    // reset when the placement ends or the view is destroyed.
    _previewMovedSubscription = buildingPreview->MovedEvent().Subscribe([this](IGridObject*) { OnBuildingMoved(); });
}

void BuildingPreviewView::InitFloorAndArrows() {
    const GridSize size = _buildingPreview->Area().Size;
    // The floor art is drawn for DefaultHoleSize, 2 by 2 cells. An area of 4 by 4 is scaled by 2
    // both ways, a single cell by 0.5.
    _tileScale = {static_cast<float>(size.u) / DefaultHoleSize.u, static_cast<float>(size.v) / DefaultHoleSize.v, 1.0f};
    for (GameObject* tile : _design.buildingTileTransforms)
        if (tile) tile->SetLocalScale(_tileScale);

    const SurfaceType surface = _buildingPreview->BuildingProperties()->SurfaceType();
    const GroundSprites* ground = nullptr;
    // The first entry for the surface wins; later ones for the same surface are not looked at.
    for (const GroundSprites& entry : _design.groundSprites)
        if (entry.SurfaceType() == surface) {
            ground = &entry;
            break;
        }
    if (!ground) {
        Log::Warning(Fmt("Using a fallback for the required surfacetype ({0})", EnumNames<SurfaceType>::Name(surface)));
        ground = &_design.fallbackSprites;
    }
    if (auto* floor = _design.floor) floor->SetSprite(ground->FloorSprite());
    if (auto* hole = _design.hole) hole->SetSprite(ground->HoleSprite());

    // Arrows move out with the floor but are not scaled themselves. For a 4 by 4 area the
    // north-west arrow goes from (-50, 75) to (-100, 150).
    auto place = [this](GameObject* arrow, Vector3 rest) {
        if (arrow) arrow->SetLocalPosition({rest.x * _tileScale.x, rest.y * _tileScale.y, rest.z * _tileScale.z});
    };
    place(_design.arrowNW, DefaultArrowNWLocalPosition);
    place(_design.arrowNE, DefaultArrowNELocalPosition);
    place(_design.arrowSW, DefaultArrowSWLocalPosition);
    place(_design.arrowSE, DefaultArrowSELocalPosition);
}

void BuildingPreviewView::SetBoostUnderlay() {
    BuildingUnderlay* underlay = _design.boostUnderlay;
    if (!underlay) return;
    const GridSize size = _buildingPreview->Area().Size;
    const auto* landmark = dynamic_cast<const LandmarkBuilding*>(_buildingPreview->OriginalBuilding().get());
    const auto* kind = dynamic_cast<const LandmarkBuildingProperties*>(_buildingPreview->BuildingProperties().get());
    if (landmark || kind) {
        underlay->GetGameObject()->SetActive(true);
        // The reach is added on both sides along u, while v keeps its size. A landmark of 3 by 3
        // with a reach of 2 gets an underlay of 7 by 3.
        underlay->SetSize(size.u + 2 * _buildingPreview->BoostTiles(), size.v,
                          LandmarkBuildingView::BoostUnderlayScaleOffset);
    } else {
        underlay->GetGameObject()->SetActive(false);
    }
}

void BuildingPreviewView::MoveTo(GridIndex index) {
    IsometricGridView* grid = GridView();
    // An index outside the grid is ignored and the preview stays on its last cell. The tint is
    // worked out either way, so this must not be called once the preview is forgotten.
    if (grid && grid->IsometricGrid() && grid->IsometricGrid()->IsWithinBounds(index)) _buildingPreview->MoveTo(index);
    UpdateColor(_buildingPreview->CanPlace());
}

void BuildingPreviewView::UpdateColor(bool canBeBuilt) {
    // White leaves the pictures in their own colours; the red tint marks a spot where CanPlace
    // fails.
    _color = canBeBuilt ? Color::White() : Color(1, 0.25f, 0.25f, 1);
    if (auto* r = Renderer()) r->SetColor(_color);
    if (auto* floor = _design.floor) floor->SetColor(_color);
    if (auto* hole = _design.hole) hole->SetColor(_color);
}

void BuildingPreviewView::StartBuildingIntro(Tweening::Tweener* tweener, ParticleSystem* particles, Clip clip) {
    // Without a tweener the callback runs inside this call, so idling starts before the particles
    // and the sound.
    PlayAndThen(tweener, _introSubscription, [this] { OnIntroFinishedPlaying(); });
    if (particles) particles->Play();
    PlayClip(clip);
}

void BuildingPreviewView::OnIntroFinishedPlaying() {
    _introSubscription.Reset();
    // The intro may still finish after the placement has ended, and idling must not start over the
    // outro.
    if (auto* idle = _design.idle; idle && !_ending) idle->Play();
}

// BuildingPreview::MoveTo fires only when the index changes, so a drag sounds once per new cell
// and not on every pointer event.
void BuildingPreviewView::OnBuildingMoved() { PlayClip(Clip::MoveBuilding); }

void BuildingPreviewView::OnFlipped(IGridObject*) {
    Tweening::Tweener* intro = _design.flipIntro;
    // A second flip may arrive while the last one is still closing. That half is stopped first, so
    // that it does not run alongside the new intro.
    if (auto* outro = _design.flipOutro) outro->StopAndReset(false);
    PlayClip(Clip::FlipBuilding);
    // With no first half to hide behind, the sprite is mirrored at once and no second half is
    // played.
    if (!intro) {
        UpdateFlip();
        return;
    }
    intro->StopAndReset(false);
    intro->Play();
}

void BuildingPreviewView::OnFlipIntroFinishedPlaying() {
    if (_ending) return;
    // The mirroring happens out of sight, between the two halves of the flip.
    UpdateFlip();
    if (auto* outro = _design.flipOutro) outro->Play();
}

void BuildingPreviewView::OnBeginDrag(UI::PointerEventData&) {
    // Keyed by this view and taken back in OnEndDrag, or in OnDestroy if the view goes away in
    // mid-drag.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PushUnlimitedFPSRequest(this);
}

void BuildingPreviewView::OnDrag(UI::PointerEventData& data) {
    IsometricGridView* grid = GridView();
    if (!grid || _ending) return;
    const float h = IsometricGridView::ElementSize.y;
    // Lowers the pointer by half the area's height, so that the finger holds the middle of the
    // plate and not its bottom corner. With cells 50 high and two cells along v, that is 50 down.
    const Vector3 p = data.pointerCurrentRaycast.worldPosition -
                      Vector3{0, h * static_cast<float>(_buildingPreview->Area().Size.v) * 0.5f, 0};
    // Read at the far cell's middle, half a cell above its bottom corner.
    const GridIndex index = grid->WorldPositionToGridIndex(p + Vector3{0, h * 0.5f, 0});
    MoveTo(index);
    // The plate jumps from cell to cell. The sprite gets the remainder between the lowered pointer
    // and the cell's own position, which makes it glide with the finger.
    if (auto* hover = _design.buildingHover)
        hover->SetLocalPosition(_hoverOffset + (p - grid->GridIndexToWorldPosition(index)));
}

void BuildingPreviewView::OnEndDrag(UI::PointerEventData&) {
    // Comes before the _ending test, so the request is given back even when the placement ended
    // during the drag.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    if (_ending) return;
    // The index is unchanged, so this only refreshes the tint.
    MoveTo(_buildingPreview->Area().Index);
    if (auto* hover = _design.buildingHover) hover->SetLocalPosition(_hoverOffset);
}

void BuildingPreviewView::OnPointerEnter(UI::PointerEventData& data) {
    // Needs a press that is already held down, and happens once per view: _transferDrag is cleared
    // below, so later presses that slide over the preview stay with their own objects.
    if (!data.PointerPress() || !_transferDrag) return;
    // The press that lifted the building goes on as a drag of its preview.
    data.SetPointerPress(GetGameObject());
    data.SetPointerDrag(GetGameObject());
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    _transferDrag = false;
}

void BuildingPreviewView::PlaceBuilding(const std::shared_ptr<Building>& building) {
    _placedBuilding = building;
    // Keeps the real building out of sight during the outro, so that it is not drawn together with
    // its preview. OnOutroFinishedPlaying brings it back.
    if (IsometricGridView* grid = GridView(); grid && building) grid->HideGridObject(building.get());
    PlayOutroAnimation();
}

void BuildingPreviewView::CancelPreview() {
    if (const auto& original = _buildingPreview->OriginalBuilding()) {
        // The original counts as the placed building, so the end of the outro shows it again.
        _placedBuilding = original;
        // Must precede the outro, which forgets the preview that MoveTo works on.
        MoveTo(original->Area().Index);
        PlayOutroAnimation();
        return;
    }
    // A cancelled new building has nothing to reveal, so the view goes at once, without an outro.
    PlayClip(Clip::DropBuilding);
    _ending = true;
    ForgetPreview();
    GameObject::Destroy(GetGameObject());
}

// Cuts the ties to the preview while the pointer is still set. The intro subscription is left
// alone, which is why OnIntroFinishedPlaying has to check _ending.
void BuildingPreviewView::ForgetPreview() {
    // The builder drops the preview as the placement ends; the outro runs without it.
    if (_pulseRoutine.IsRunning()) StopRoutine(_pulseRoutine);
    _pulseRoutine = RoutineHandle();
    _previewMovedSubscription.Reset();
    _flipIntroSubscription.Reset();
    _buildingPreview = nullptr;
}

void BuildingPreviewView::PlayOutroAnimation() {
    _ending = true;
    ForgetPreview();
    // Nothing flies from a placed or a moved building's preview; the
    // builder's preview may be gone before the outro ends.
    if (CurrencyAnimationSource* source = _design.currencyAnimationSource) source->Deinitialize();
    if (auto* idle = _design.idle) idle->StopAndReset(false);
    // With both colliders off, the departing view no longer catches pointers meant for what lies
    // beneath it.
    if (auto* c = _design.buildingCollider) c->SetEnabled(false);
    if (auto* c = _design.floorCollider) c->SetEnabled(false);
    // Without an outro tweener the rest of the ending, up to Destroy, runs inside this call.
    PlayAndThen(_design.outro, _outroSubscription, [this] { OnOutroFinishedPlaying(); });
}

void BuildingPreviewView::OnOutroFinishedPlaying() {
    _outroSubscription.Reset();
    if (ParticleSystem* particles = _design.outroParticles) {
        // Detached, the puff outlives the view and then removes itself.
        GameObject* o = particles->GetGameObject();
        o->SetParent(GetGameObject()->Parent(), true);
        auto* spawned = o->AddComponent<SpawnedParticles>();
        spawned->SetParticleSystems({particles});
        spawned->Play();
    }
    // Hidden before the real building is shown, so the two pictures do not overlap.
    if (auto* r = Renderer()) r->SetHidden(true);
    PlayClip(Clip::DropBuilding);
    // The building may have been removed during the outro; the weak pointer then locks to null and
    // nothing is shown.
    if (auto placed = _placedBuilding.lock())
        if (IsometricGridView* grid = GridView()) grid->ShowGridObject(placed.get());
    GameObject::Destroy(GetGameObject());
}

Routine BuildingPreviewView::PlayOtherBuildingsPulseRoutine() {
    while (true) {
        // The wait comes first in each round, so the `continue` below cannot spin without
        // yielding.
        co_yield WaitForSecondsRealtime{BuildingParticlesDelay};
        IsometricGridView* gridView = GridView();
        if (!_buildingPreview || !gridView || !gridView->IsometricGrid()) continue;
        // Worked out anew each round, so the pulse follows the landmark as it is dragged.
        const GridArea area = LandmarkBuilding::GetBoostArea(_buildingPreview->Area(), _buildingPreview->BoostTiles());
        const IGridObject* moved = _buildingPreview->OriginalBuilding().get();
        std::set<const IGridObject*> seen;
        for (GridIndex cell : area.Indices()) {
            IGridObject* object = gridView->IsometricGrid()->FindGridObject(cell);
            // An object turns up once for each of its cells: a 2 by 2 building wholly inside the
            // area is found four times but pulses once. The landmark being moved is skipped, as it
            // still holds its old cells.
            if (!object || object == moved || !seen.insert(object).second) continue;
            if (auto* view = dynamic_cast<GridTileView*>(gridView->GetGridObjectView(object)))
                view->PulseColor(GlowColor, PulseDuration);
        }
    }
}

void BuildingPreviewView::PlayClip(Clip clip) {
    if (AudioManager::IsAvailable()) AudioManager::Instance()->PlayClip(clip, false, 1.0f, 0.0f);
}

void BuildingPreviewView::Unsubscribe() {
    // The callbacks capture `this`, so none may stay subscribed once the view is gone.
    for (Subscription* s : {&_introSubscription, &_outroSubscription, &_flipIntroSubscription, &_previewMovedSubscription})
        s->Reset();
}

void BuildingPreviewView::OnDestroy() {
    Unsubscribe();
    _buildingPreview = nullptr;
    _placedBuilding.reset();
    // Covers a drag cut short by the destruction, for which OnEndDrag may not come.
    if (FPSLimiter::IsAvailable()) FPSLimiter::Instance()->PopUnlimitedFPSRequest(this);
    GridObjectView::OnDestroy();
}

}  // namespace Korv
