/*
 * Sizes a rectangle from its content or to a fixed width-to-height ratio. The content fitter marks
 * its rectangle for a rebuild when something changes and does the sizing in the layout callbacks,
 * while the aspect fitter resizes at once in UpdateRect. Both register the properties they drive,
 * and on disable they release them and request a rebuild.
 */
#include "engine/ui/Fitters.h"

#include <algorithm>

namespace Korv::UI {

// ---------------------------------------------------------------- ContentSizeFitter

void ContentSizeFitter::SetHorizontalFit(FitMode mode) {
    if (horizontalFit_ == mode) return;
    horizontalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode mode) {
    if (verticalFit_ == mode) return;
    verticalFit_ = mode;
    SetDirty();
}

void ContentSizeFitter::SetDirty() {
    // An inactive fitter can skip this: the new mode is stored, and OnEnable marks the rectangle
    // later.
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(GetRectTransform());
}

void ContentSizeFitter::OnDisable() {
    if (RectTransform* rt = GetRectTransform()) {
        rt->ClearDriven(this);
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

void ContentSizeFitter::HandleSelfFittingAlongAxis(int axis) {
    RectTransform* rt = GetRectTransform();
    if (!rt) return;
    FitMode fit = axis == 0 ? horizontalFit_ : verticalFit_;
    if (fit == FitMode::Unconstrained) return;
    rt->AddDriven(this, axis == 0 ? DrivenSizeDeltaX : DrivenSizeDeltaY);
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<Axis>(axis), size);
}

// ---------------------------------------------------------------- AspectRatioFitter

void AspectRatioFitter::SetAspectMode(AspectMode mode) {
    if (aspectMode_ == mode) return;
    aspectMode_ = mode;
    UpdateRect();
}

void AspectRatioFitter::SetAspectRatio(float ratio) {
    // UpdateRect divides by the ratio, so zero must not get through; 0 is stored as 0.001.
    ratio = std::clamp(ratio, 0.001f, 1000.0f);
    if (aspectRatio_ == ratio) return;
    aspectRatio_ = ratio;
    UpdateRect();
}

void AspectRatioFitter::OnDisable() {
    if (RectTransform* rt = GetRectTransform()) {
        rt->ClearDriven(this);
        LayoutRebuilder::MarkLayoutForRebuild(rt);
    }
}

Vector2 AspectRatioFitter::ParentSize() const {
    RectTransform* rt = GetRectTransform();
    RectTransform* parent = rt ? rt->ParentRect() : nullptr;
    return parent ? parent->Size() : Vector2{0, 0};
}

// The anchors already give the rectangle a share of the parent, so only the difference goes into
// the delta: for 400 in a parent of 600 with anchors 0 and 1 that is -200.
float AspectRatioFitter::SizeDeltaToProduceSize(float size, int axis) const {
    RectTransform* rt = GetRectTransform();
    return size - Get(ParentSize(), axis) * (Get(rt->AnchorMax(), axis) - Get(rt->AnchorMin(), axis));
}

void AspectRatioFitter::UpdateRect() {
    RectTransform* rt = GetRectTransform();
    // Resizing below can raise OnRectTransformDimensionsChange, which calls back here; updating_
    // stops that recursion.
    if (!IsActive() || !rt || updating_) return;
    updating_ = true;
    rt->ClearDriven(this);
    switch (aspectMode_) {
        case AspectMode::None:
            break;
        case AspectMode::WidthControlsHeight:
            rt->AddDriven(this, DrivenSizeDeltaY);
            rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->Width() / aspectRatio_);
            break;
        case AspectMode::HeightControlsWidth:
            rt->AddDriven(this, DrivenSizeDeltaX);
            rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->Height() * aspectRatio_);
            break;
        case AspectMode::FitInParent:
        case AspectMode::EnvelopeParent: {
            rt->AddDriven(this, DrivenAnchors | DrivenAnchoredPosition | DrivenSizeDelta);
            Vector2 parent = ParentSize();
            Vector2 sizeDelta{0, 0};
            // Stretching to the parent comes first, because SizeDeltaToProduceSize reads the
            // anchors.
            rt->Set({0, 0}, {1, 1}, rt->Pivot(), {0, 0}, sizeDelta);
            // With an 800x600 parent and ratio 2, 1200 < 800 is false: FitInParent then sets the
            // height to 400, EnvelopeParent the width to 1200. The other axis keeps delta 0, the
            // parent's size.
            bool fitsWidth = parent.y * aspectRatio_ < parent.x;
            if (fitsWidth != (aspectMode_ == AspectMode::FitInParent))
                sizeDelta.y = SizeDeltaToProduceSize(parent.x / aspectRatio_, 1);
            else
                sizeDelta.x = SizeDeltaToProduceSize(parent.y * aspectRatio_, 0);
            rt->SetSizeDelta(sizeDelta);
            break;
        }
    }
    updating_ = false;
}

}  // namespace Korv::UI
