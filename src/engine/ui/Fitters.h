#pragma once
// Controllers that size their own rectangle: to the minimum or preferred size
// of its content, or to an aspect ratio.
#include "engine/ui/Layout.h"

namespace Korv::UI {

class ContentSizeFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode mode);
    FitMode VerticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode mode);

    void SetLayoutHorizontal() override { HandleSelfFittingAlongAxis(0); }
    void SetLayoutVertical() override { HandleSelfFittingAlongAxis(1); }

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }

private:
    void HandleSelfFittingAlongAxis(int axis);
    void SetDirty();

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
};

class AspectRatioFitter final : public UIBehaviour, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    AspectMode GetAspectMode() const { return aspectMode_; }
    void SetAspectMode(AspectMode mode);
    // Width divided by height.
    float AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio);

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}
    // Applies the ratio now (also done whenever the rectangle or a setting changes).
    void UpdateRect();

protected:
    void OnEnable() override { UpdateRect(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { UpdateRect(); }
    void OnTransformParentChanged() override { UpdateRect(); }

private:
    float SizeDeltaToProduceSize(float size, int axis) const;
    Vector2 ParentSize() const;

    AspectMode aspectMode_ = AspectMode::None;
    float aspectRatio_ = 1;
    bool updating_ = false;
};

}  // namespace Korv::UI
