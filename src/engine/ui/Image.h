#pragma once
// A sprite (or a flat colour without one) over the graphic's rectangle:
// stretched, nine-sliced (the sprite's borders keep their size, the middle
// stretches) or filled part way (fill bars, radial timers).
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"

namespace Korv::UI {

class Image : public MaskableGraphic, public ILayoutElement {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins, by method: Horizontal Left 0 / Right 1; Vertical Bottom 0 /
    // Top 1; Radial90 BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3;
    // Radial180 Bottom 0, Left 1, Top 2, Right 3; Radial360 Bottom 0, Right 1,
    // Top 2, Left 3.
    enum OriginHorizontal { OriginLeft = 0, OriginRight = 1 };
    enum OriginVertical { OriginBottom = 0, OriginTop = 1 };

    const SpritePtr& GetSprite() const { return sprite_; }
    void SetSprite(SpritePtr sprite);
    // Shown instead of the sprite while set (sprite-swap transitions).
    const SpritePtr& OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(SpritePtr sprite);
    const SpritePtr& ActiveSprite() const { return overrideSprite_ ? overrideSprite_ : sprite_; }

    Type GetType() const { return type_; }
    void SetType(Type type);
    bool PreserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool value);
    bool FillCenter() const { return fillCenter_; }
    void SetFillCenter(bool value);
    FillMethod GetFillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method);
    // 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    bool FillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool value);
    int FillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int origin);
    float PixelsPerUnitMultiplier() const { return pixelsPerUnitMultiplier_; }
    void SetPixelsPerUnitMultiplier(float value);

    // Sprite pixels per canvas unit.
    float PixelsPerUnit() const;
    bool HasBorder() const;
    const Texture* MainTexture() const override;
    void SetNativeSize() override;

    float MinWidth() const override { return 0; }
    float MinHeight() const override { return 0; }
    float PreferredWidth() const override;
    float PreferredHeight() const override;
    float FlexibleWidth() const override { return -1; }
    float FlexibleHeight() const override { return -1; }

protected:
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    RectF DrawingRect(bool preserveAspect) const;
    void GenerateSimple(VertexHelper& vh, const RectF& r) const;
    void GenerateSliced(VertexHelper& vh, const RectF& r) const;
    void GenerateFilled(VertexHelper& vh, const RectF& r) const;

    SpritePtr sprite_;
    SpritePtr overrideSprite_;
    Type type_ = Type::Simple;
    bool preserveAspect_ = false;
    bool fillCenter_ = true;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    int fillOrigin_ = 0;
    float pixelsPerUnitMultiplier_ = 1;
};

}  // namespace Korv::UI
