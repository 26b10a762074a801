#pragma once
// A row (or column) of children whose order can be reversed: the game's
// horizontal and vertical layout group. The concrete kinds decide the
// direction and whether the last child comes first.
#include "engine/ui/LayoutGroup.h"

namespace Korv {

class KorvLayoutGroup : public UI::LayoutGroup {
public:
    // The row runs top to bottom instead of left to right.
    virtual bool IsVertical() const = 0;
    // The children are placed from the last to the first.
    virtual bool IsRtl() const = 0;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing) { SetProperty(_spacing, spacing); }
    bool ChildForceExpandWidth() const { return _childForceExpandWidth; }
    void SetChildForceExpandWidth(bool value) { SetProperty(_childForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return _childForceExpandHeight; }
    void SetChildForceExpandHeight(bool value) { SetProperty(_childForceExpandHeight, value); }
    bool ChildControlWidth() const { return _childControlWidth; }
    void SetChildControlWidth(bool value) { SetProperty(_childControlWidth, value); }
    bool ChildControlHeight() const { return _childControlHeight; }
    void SetChildControlHeight(bool value) { SetProperty(_childControlHeight, value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);
    void SetLeftToRightAlongOtherAxis(int axis);
    void SetRightToLeftAlongOtherAxis(int axis);
    void SetLeftToRightAlongAxis(int axis);
    void SetRightToLeftAlongAxis(int axis);
    void SetChildAlongOtherAxis(int axis, int childIndex);
    void SetChildAlongAxis(int axis, int childIndex, float& pos);
    void GetChildSizes(const UI::RectTransform* child, int axis, bool controlSize, bool childForceExpand,
                       float& min, float& preferred, float& flexible) const;

private:
    // Working values of one placement pass along the row.
    struct AlongAxis {
        float lerp = 0;
        float itemFlexibleMultiplier = 0;
    };
    AlongAxis AlongAxisFactors(int axis, float size) const;
    float StartAlongAxis(int axis) const;
    bool ControlSize(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
    bool ForceExpand(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }

    float _spacing = 0;
    bool _childForceExpandWidth = false;
    bool _childForceExpandHeight = false;
    bool _childControlWidth = true;
    bool _childControlHeight = true;
};

}  // namespace Korv
