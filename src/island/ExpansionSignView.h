#pragma once
// The buy sign's view: a small frame animation that shows the regular or
// the sale frames, for land or for water, and switches between regular and
// sale while it stands, as an expansion sale starts and ends.
#include <vector>

#include "core/Event.h"
#include "engine/WeakRef.h"
#include "engine/render/Sprite.h"
#include "island/GridTileView.h"
#include "island/types/SurfaceType.h"

namespace Korv {

class AnimatedSprite;
class ExpansionSign;

class ExpansionSignView : public GridTileView {
public:
    struct FrameSets {
        std::vector<SpritePtr> regularLand, regularWater, saleLand, saleWater;
    };
    // Design data.
    void SetParts(AnimatedSprite* animatedSprite, FrameSets frames);

    bool CanHide() const override { return false; }
    void Initialize(GridTile* tile, Timing* timing, IsometricGridView* gridView,
                    OverlayManager* overlayManager) override;

    AnimatedSprite* Animation() const { return _animatedSprite.Get(); }
    SurfaceType Surface() const { return _surfaceType; }
    bool ShowsSale() const { return _showsSale; }

protected:
    void OnDestroy() override;

private:
    void UpdateState();

    WeakRef<AnimatedSprite> _animatedSprite;
    FrameSets _frames;
    ExpansionSign* _expansionSign = nullptr;
    SurfaceType _surfaceType = SurfaceType::None;
    std::vector<SpritePtr> _normalSprites, _saleSprites;
    bool _showsSale = false;
    Subscription _saleSubscription;
};

}  // namespace Korv
