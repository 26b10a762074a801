/*
 * Shows one pending road change on the grid. Initialize binds the preview, hides the placed road
 * under it and follows later changes of kind; PlayPlaceAnimation then shows floor and hole while
 * the road drops in, and finishes with the particles. DestroyRoadPreview undoes the hiding before
 * it destroys the object, so a view that stands over a placed road has to end through it.
 * Animation, floor, hole and particles are optional, and the steps that use them skip what is not
 * set.
 */
#include "island/RoadPreviewView.h"

#include "core/Log.h"
#include "core/StringFormat.h"
#include "engine/GameObject.h"
#include "engine/anim/AnimationCurve.h"
#include "island/GridObjectSpriteRenderer.h"
#include "island/IsometricGrid.h"
#include "island/IsometricGridView.h"
#include "island/Overlay.h"
#include "ui/tweening/TransformTweenerTracks.h"

namespace Korv {

void RoadPreviewView::Initialize(RoadPreview* preview, IsometricGridView* isometricGridView) {
    _preview = preview;
    _index = preview->Area().Index;
    _existingRoad = preview->ExistingRoad();
    RoadView::Initialize(preview, isometricGridView);
    // A preview on an empty cell has no placed road, so there is nothing to hide here or to show
    // again later.
    if (_existingRoad) isometricGridView->HideGridObject(_existingRoad);
    // The base class listens to direction changes only. A new kind needs another sprite set, hence
    // UpdateSprites and not just UpdateSprite.
    _roadTypeSubscription = preview->RoadTypeChanged.Subscribe([this] { UpdateSprites(); });
}

void RoadPreviewView::PlayPlaceAnimation(bool play) {
    Tweening::Tweener* animation = _placeAnimation.Get();
    if (!play) {
        // Dropped before the tweener is stopped, so that stopping it cannot run
        // OnPlaceAnimationFinished and set off the particles.
        _placeFinishedSubscription.Reset();
        if (animation) {
            animation->StopIfPlaying();
            animation->Reset(true);
        }
        if (auto* floor = _floor.Get()) floor->SetEnabled(false);
        if (auto* hole = _hole.Get()) hole->SetEnabled(false);
        return;
    }
    SetHoleSprites();
    // Without a tweener the finish step runs at once: the floor and hole just enabled go off again
    // and the particles still play.
    if (!animation) {
        OnPlaceAnimationFinished();
        return;
    }
    PlayThen(*animation, false, _placeFinishedSubscription, [this] { OnPlaceAnimationFinished(); });
}

void RoadPreviewView::OnPlaceAnimationFinished() {
    if (auto* floor = _floor.Get()) floor->SetEnabled(false);
    if (auto* hole = _hole.Get()) hole->SetEnabled(false);
    PlayParticles();
}

// Takes the first entry whose surface equals that of the cell; if none matches, the first entry of
// the list stands in, so its order matters. An empty list returns early and leaves floor and hole
// as they are.
void RoadPreviewView::SetHoleSprites() {
    if (_groundSprites.empty()) return;
    IsometricGridView* gridView = GridView();
    const SurfaceType surface = gridView && gridView->IsometricGrid()
                                    ? gridView->IsometricGrid()->GetSurfaceType(_index)
                                    : SurfaceType::None;
    const GroundSprites* chosen = nullptr;
    for (const GroundSprites& ground : _groundSprites) {
        if (ground.SurfaceType() == surface) {
            chosen = &ground;
            break;
        }
    }
    if (!chosen) {
        const SurfaceType own = _preview && _preview->RoadProperties() ? _preview->RoadProperties()->SurfaceType()
                                                                       : SurfaceType::None;
        Log::Warning(Fmt("Using a fallback for the required surfacetype ({0})", EnumNames<SurfaceType>::Name(own)));
        chosen = &_groundSprites.front();
    }
    if (auto* floor = _floor.Get()) {
        floor->SetSprite(chosen->FloorSprite());
        floor->SetEnabled(true);
    }
    if (auto* hole = _hole.Get()) {
        hole->SetSprite(chosen->HoleSprite());
        hole->SetEnabled(true);
    }
}

// Each call has the template build a new effect. It hangs under the grid view rather than under
// this object, so it can go on playing after DestroyRoadPreview has destroyed the preview view.
void RoadPreviewView::PlayParticles() {
    if (!_placementParticles) return;
    IsometricGridView* gridView = GridView();
    GameObject* parent = gridView ? gridView->GetGameObject() : GetGameObject()->Parent();
    SpawnedParticles* particles = _placementParticles(parent);
    if (!particles) return;
    // One cell at the index copied in Initialize; the effect is centred on it without asking the
    // preview again.
    const GridArea area(_index, GridSize::One);
    if (gridView) particles->GetGameObject()->SetWorldPosition(gridView->GridPointToWorldPosition(area.Center()));
    particles->GetGameObject()->SetLocalEulerAngles({0, 0, 0});
    SpriteRenderer* main = MainSpriteRenderer();
    particles->Play(main ? main->SortingOrder() : 0);
}

void RoadPreviewView::DestroyRoadPreview(bool playParticles) {
    if (_existingRoad) {
        if (IsometricGridView* gridView = GridView()) gridView->ShowGridObject(_existingRoad);
    }
    // Must come before the destruction, as the particles take their sorting order from this view's
    // main renderer.
    if (playParticles) PlayParticles();
    GameObject::Destroy(GetGameObject());
}

// The material goes to the grid object renderer only; the foreground gets just the tint, through
// RoadView::SetColor.
void RoadPreviewView::SetColor(const Color& color, const MaterialPtr& material) {
    if (GridObjectSpriteRenderer* renderer = Renderer()) renderer->SetMaterial(material);
    RoadView::SetColor(color);
}

// With a sorting order of 10 the floor gets 9, the road 10, the hole 11 and the foreground, set by
// RoadView, 12.
void RoadPreviewView::OnSortingOrderChanged(int sortingOrder) {
    RoadView::OnSortingOrderChanged(sortingOrder);
    // Floor under the road, the hole's rim over it while the road drops in.
    if (auto* floor = _floor.Get()) floor->SetSortingOrder(sortingOrder - 1);
    if (auto* hole = _hole.Get()) hole->SetSortingOrder(sortingOrder + 1);
}

void RoadPreviewView::OnDestroy() {
    // Both handlers capture this, so they are released before the view is taken apart.
    _roadTypeSubscription.Reset();
    _placeFinishedSubscription.Reset();
    _preview = nullptr;
    RoadView::OnDestroy();
}

RoadPreviewView* RoadPreviewView::Create(GameObject* parent) {
    GameObject* object = GameObject::Create("RoadPreview", parent);
    // Kept inactive until the renderers, tracks and tweener are connected.
    object->SetActive(false);
    auto* view = object->AddComponent<RoadPreviewView>();
    AddRenderers(object, *view);
    // The tracks move and scale this child, not the root. Floor and hole are its siblings and stay
    // in place, while the foreground is its child and drops along with the road.
    GameObject* rendererObject = view->Renderer()->GetGameObject();
    auto* floor = GameObject::Create("Floor", object)->AddComponent<SpriteRenderer>();
    auto* hole = GameObject::Create("Hole", object)->AddComponent<SpriteRenderer>();
    floor->SetEnabled(false);
    hole->SetEnabled(false);
    view->SetFloorAndHole(floor, hole);
    // The road drops into its hole: from above and small to its place.
    auto* drop = object->AddComponent<Tweening::TransformLocalPositionTweenerTrack>();
    drop->Setup(rendererObject, Vector3{0, 40, 0}, Vector3{0, 0, 0}, 0.0f, 0.3f);
    drop->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto* grow = object->AddComponent<Tweening::TransformScaleTweenerTrack>();
    grow->SetComponent(rendererObject);
    grow->SetFromAndToScale({0.6f, 0.6f, 1}, {1, 1, 1});
    grow->SetDuration(0.3f);
    grow->SetCurve(AnimationCurve::EaseInOut(0, 0, 1, 1));
    auto* tweener = object->AddComponent<Tweening::Tweener>();
    tweener->SetTracks({drop, grow});
    view->SetPlaceAnimation(tweener);
    object->SetActive(true);
    return view;
}

}  // namespace Korv
