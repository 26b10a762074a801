#pragma once
// The building being placed or moved: its sprite hovers over a floor plate
// with a hole and four corner arrows, all red where it may not stand. A
// drag moves the plate cell by cell while the sprite follows the finger; a
// press that began elsewhere (the long press on the building to move)
// carries on as a drag of the preview. It plays an intro, idles, flips with
// an animation and plays an outro when the placement ends. A landmark's
// preview shows its boost area and makes the buildings in it pulse.
#include <vector>

#include "core/Event.h"
#include "engine/Routine.h"
#include "engine/math/Vector.h"
#include "engine/WeakRef.h"
#include "engine/ui/EventSystem.h"
#include "island/GridIndex.h"
#include "island/GridObjectView.h"
#include "island/GroundSprites.h"
#include "ui/audio/Clip.h"

namespace Tweening {
class Tweener;
class TransformScaleTweenerTrack;
}  // namespace Tweening

namespace Korv {

class Building;
class BuildingPreview;
class CurrencyAnimationSource;
class BuildingUnderlay;
class ParticleSystem;
class PolygonCollider2D;
class SpriteRenderer;

class BuildingPreviewView : public GridObjectView,
                            public UI::IBeginDragHandler,
                            public UI::IDragHandler,
                            public UI::IEndDragHandler,
                            public UI::IPointerEnterHandler {
public:
    static constexpr GridSize DefaultHoleSize{2, 2};
    static constexpr Vector3 DefaultArrowNWLocalPosition{-50, 75, 0};
    static constexpr Vector3 DefaultArrowNELocalPosition{50, 75, 0};
    static constexpr Vector3 DefaultArrowSWLocalPosition{-50, 25, 0};
    static constexpr Vector3 DefaultArrowSELocalPosition{50, 25, 0};
    static constexpr Color GlowColor{1, 0, 1, 0};
    static constexpr float PulseDuration = 1.0f;
    static constexpr float BuildingParticlesDelay = 2.0f;
    // The sorting layer the preview draws on, above the island's objects.
    static constexpr const char* PreviewLayer = "Foreground";

    struct Template {
        PolygonCollider2D* buildingCollider = nullptr;
        PolygonCollider2D* floorCollider = nullptr;
        GameObject* buildingHover = nullptr;
        std::vector<GameObject*> buildingTileTransforms;
        Tweening::Tweener* buildIntro = nullptr;
        Tweening::Tweener* moveIntro = nullptr;
        Tweening::Tweener* outro = nullptr;
        Tweening::Tweener* idle = nullptr;
        Tweening::Tweener* flipIntro = nullptr;
        Tweening::Tweener* flipOutro = nullptr;
        GameObject* arrowNW = nullptr;
        GameObject* arrowNE = nullptr;
        GameObject* arrowSW = nullptr;
        GameObject* arrowSE = nullptr;
        ParticleSystem* outroParticles = nullptr;
        ParticleSystem* buildIntroParticles = nullptr;
        ParticleSystem* moveIntroParticles = nullptr;
        SpriteRenderer* floor = nullptr;
        SpriteRenderer* hole = nullptr;
        std::vector<GroundSprites> groundSprites;
        GroundSprites fallbackSprites;
        BuildingUnderlay* boostUnderlay = nullptr;
        // On the hover: where icons leave when the placement is cancelled
        // (the building's picture flies back to the shop or the warehouse).
        CurrencyAnimationSource* currencyAnimationSource = nullptr;
    };
    void Setup(Template design) { _design = std::move(design); }

    void Initialize(BuildingPreview* buildingPreview, IsometricGridView* isometricGridView);
    void PlaceBuilding(const std::shared_ptr<Building>& building);
    void CancelPreview();

    void OnBeginDrag(UI::PointerEventData& data) override;
    void OnDrag(UI::PointerEventData& data) override;
    void OnEndDrag(UI::PointerEventData& data) override;
    void OnPointerEnter(UI::PointerEventData& data) override;

    BuildingPreview* Preview() const { return _buildingPreview; }
    const Template& Design() const { return _design; }
    const Color& CurrentColor() const { return _color; }
    Vector3 TileScale() const { return _tileScale; }
    bool TransferDrag() const { return _transferDrag; }

protected:
    void OnFlipped(IGridObject* gridObject) override;
    void OnDestroy() override;
    virtual void PlayClip(Clip clip);

private:
    void InitFloorAndArrows();
    void SetBoostUnderlay();
    void MoveTo(GridIndex index);
    void StartBuildingIntro(Tweening::Tweener* tweener, ParticleSystem* particles, Clip clip);
    Routine PlayOtherBuildingsPulseRoutine();
    void PlayOutroAnimation();
    void UpdateColor(bool canBeBuilt);
    void OnIntroFinishedPlaying();
    void OnFlipIntroFinishedPlaying();
    void OnOutroFinishedPlaying();
    void OnBuildingMoved();
    void Unsubscribe();
    void ForgetPreview();

    Template _design;
    BuildingPreview* _buildingPreview = nullptr;
    // Weak: the island owns its buildings, a view never keeps one alive.
    std::weak_ptr<Building> _placedBuilding;
    Vector3 _hoverOffset{0, 0, 0};
    Vector3 _tileScale{1, 1, 1};
    bool _transferDrag = true;
    bool _ending = false;
    Color _color = Color::White();
    RoutineHandle _pulseRoutine;
    Subscription _introSubscription, _outroSubscription, _flipIntroSubscription, _previewMovedSubscription;
};

}  // namespace Korv
