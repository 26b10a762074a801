#pragma once
// The view of one pending road change while road building is on: a tinted
// road view with a place animation, a floor and a hole matched to the
// ground under it, and placement particles. A demolition or change hides
// the placed road's view while it stands.
#include <functional>
#include <vector>

#include "engine/WeakRef.h"
#include "island/GridIndex.h"
#include "island/GroundSprites.h"
#include "island/RoadPreview.h"
#include "island/RoadView.h"
#include "ui/SpawnedParticles.h"
#include "ui/tweening/Tweener.h"

namespace Korv {

class RoadPreviewView : public RoadView {
public:
    // Builds the placement particle effect under the given parent.
    using ParticlesTemplate = std::function<SpawnedParticles*(GameObject* parent)>;

    // Design data.
    void SetPlaceAnimation(Tweening::Tweener* tweener) { _placeAnimation = tweener; }
    Tweening::Tweener* PlaceAnimation() const { return _placeAnimation.Get(); }
    void SetFloorAndHole(SpriteRenderer* floor, SpriteRenderer* hole) {
        _floor = floor;
        _hole = hole;
    }
    SpriteRenderer* Floor() const { return _floor.Get(); }
    SpriteRenderer* Hole() const { return _hole.Get(); }
    void SetGroundSprites(std::vector<GroundSprites> groundSprites) { _groundSprites = std::move(groundSprites); }
    void SetPlacementParticles(ParticlesTemplate particles) { _placementParticles = std::move(particles); }

    void Initialize(RoadPreview* preview, IsometricGridView* isometricGridView);
    RoadPreview* Preview() const { return _preview; }
    GridIndex Index() const { return _index; }
    // true: plays the place animation over floor and hole, then the
    // particles; false: the animation's end state, no floor and hole.
    void PlayPlaceAnimation(bool play);
    // Shows the placed road again and destroys this view.
    void DestroyRoadPreview(bool playParticles);
    void SetColor(const Color& color) { RoadView::SetColor(color); }
    void SetColor(const Color& color, const MaterialPtr& material);

    // The game's preview view: the road renderers, a floor and a hole
    // renderer under them and a drop-in scale animation.
    static RoadPreviewView* Create(GameObject* parent);

protected:
    void OnDestroy() override;
    void OnSortingOrderChanged(int sortingOrder) override;

private:
    void SetHoleSprites();
    void PlayParticles();
    void OnPlaceAnimationFinished();

    WeakRef<Tweening::Tweener> _placeAnimation;
    WeakRef<SpriteRenderer> _floor;
    WeakRef<SpriteRenderer> _hole;
    std::vector<GroundSprites> _groundSprites;
    ParticlesTemplate _placementParticles;
    RoadPreview* _preview = nullptr;
    Road* _existingRoad = nullptr;
    GridIndex _index;
    Subscription _roadTypeSubscription;
    Subscription _placeFinishedSubscription;
};

}  // namespace Korv
