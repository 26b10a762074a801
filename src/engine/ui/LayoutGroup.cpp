/*
 * Measures and places the children of rows, columns and grids. The horizontal input step rebuilds
 * the list of participating children, and every later step walks that list, so it has to run
 * first. Each input step stores minimum, preferred and flexible totals, padding included, which a
 * parent group can read as this group's own size. In rows and columns the placing steps turn those
 * totals and the rectangle's actual size into child sizes and offsets; the grid instead works out
 * its cell counts again from the rectangle. Positions are counted from the top-left corner.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Korv::UI {

namespace {

// Clamps like the layout maths expects: the minimum wins when it exceeds the maximum.
float ClampMinFirst(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

// Disabled groups don't count, so a child group under a disabled one is treated as a root.
bool HasActiveLayoutGroup(const RectTransform* rect) {
    for (const ComponentEntry& e : rect->Components())
        if (e.group && e.Active()) return true;
    return false;
}

}  // namespace

// Children can outlive the group, so their driven marks are cleared before the pointer that
// identifies the driver goes away.
LayoutGroup::~LayoutGroup() { ReleaseDrivenChildren(); }

// The references are weak: a child destroyed since the last layout yields null and is skipped.
void LayoutGroup::ReleaseDrivenChildren() {
    for (auto& ref : driven_)
        if (RectTransform* rt = ref.Get()) rt->ClearDriven(this);
    driven_.clear();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    // Children driven by the last layout are let go before collecting again, so one that has since
    // been deactivated, moved away or set to ignore layout doesn't stay marked as driven by this
    // group.
    ReleaseDrivenChildren();
    GameObject* go = GetGameObject();
    for (std::size_t i = 0; i < go->ChildCount(); ++i) {
        GameObject* child = go->Child(i);
        if (!child->ActiveInHierarchy()) continue;
        auto* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        bool ignored = false;
        // One active ignorer that says yes is enough to leave the child out; a disabled ignorer
        // has no say.
        for (const ComponentEntry& e : rt->Components())
            if (e.ignorer && e.Active() && e.ignorer->IgnoreLayout()) ignored = true;
        if (ignored) continue;
        rectChildren_.push_back(rt);
    }
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float requiredSpace =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    float available = Get(OwnRect()->Size(), axis);
    // For a width of 200, paddings of 10 and 10 and a block of 100, the surplus is 80, so a
    // centred block starts at 10 + 80 * 0.5 = 50. The surplus turns negative when the block is too
    // big, and a centred or far-edge alignment then starts it before the padding.
    float surplus = available - requiredSpace;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    UI::Set(totalMin_, axis, totalMin);
    UI::Set(totalPreferred_, axis, totalPreferred);
    UI::Set(totalFlexible_, axis, totalFlexible);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos) {
    if (!rect) return;
    SetChildAlongAxis(rect, axis, pos, Get(rect->Size(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform* rect, int axis, float pos, float size) {
    if (!rect) return;
    // Only this axis's position and size are marked as driven, so the other axis stays free until
    // its own pass. Recording the child in driven_ is what lets ReleaseDrivenChildren undo the
    // mark.
    rect->AddDriven(this, DrivenAnchors | (axis == 0 ? DrivenAnchoredPositionX | DrivenSizeDeltaX
                                                       : DrivenAnchoredPositionY | DrivenSizeDeltaY));
    driven_.push_back(rect);
    Vector2 pivot = rect->Pivot();
    Vector2 position = rect->AnchoredPosition();
    Vector2 sizeDelta = rect->SizeDelta();
    // With both anchors at the top-left corner the size delta is the size;
    // the other axis keeps its current size until its own pass places it.
    if (rect->AnchorMin() != Vector2{0, 1} || rect->AnchorMax() != Vector2{0, 1})
        UI::Set(sizeDelta, 1 - axis, Get(rect->Size(), 1 - axis));
    UI::Set(sizeDelta, axis, size);
    // The anchored position locates the pivot, not the edge, and y grows upwards while pos counts
    // downwards. With pos 10, size 100 and a pivot of 0.5, x becomes 60 and y becomes -60.
    UI::Set(position, axis, axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y));
    rect->Set({0, 1}, {0, 1}, pivot, position, sizeDelta);
}

// Looks one level up only: a group higher in the hierarchy doesn't matter if the direct parent has
// none.
bool LayoutGroup::IsRootLayoutGroup() const {
    RectTransform* rt = OwnRect();
    RectTransform* parent = rt ? rt->ParentRect() : nullptr;
    return !parent || !HasActiveLayoutGroup(parent);
}

void LayoutGroup::SetDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void LayoutGroup::OnEnable() {
    RectTransform::Of(GetGameObject());
    SetDirty();
}

void LayoutGroup::OnDisable() {
    ReleaseDrivenChildren();
    // Marks directly instead of through SetDirty, which does nothing once the group counts as
    // inactive; the layout still has to be redone without this group.
    LayoutRebuilder::MarkLayoutForRebuild(OwnRect());
}

void LayoutGroup::OnRectTransformDimensionsChange() {
    // A nested group is sized by its parent group's layout, so a resize there doesn't queue
    // another one.
    if (IsRootLayoutGroup()) SetDirty();
}

// ---------------------------------------------------------------- rows and columns

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform* child, int axis, bool controlSize,
                                                    bool childForceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size isn't controlled reports its current size as both minimum and preferred,
    // so it can't be squeezed.
    if (!controlSize) {
        min = Get(child->Size(), axis);
        preferred = min;
        flexible = 0;
    } else {
        LayoutUtility::GetSizes(child, axis, min, preferred, flexible);
    }
    // Applies to uncontrolled children too: their cell grows while they keep their size and are
    // aligned inside it.
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the line of children: the width of a column or the height of
    // a row.
    bool alongOtherAxis = isVertical != (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, but three children have only two gaps between them.
    // Without children there is no gap to take back and the totals stay at the padding.
    if (!alongOtherAxis && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    float size = Get(OwnRect()->Size(), axis);
    bool controlSize = axis == 0 ? childControlWidth_ : childControlHeight_;
    bool forceExpand = axis == 0 ? childForceExpandWidth_ : childForceExpandHeight_;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    if (alongOtherAxis) {
        float innerSize = size - padding;
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
            // Across the line each child is sized on its own. With an inner size of 180, a minimum
            // of 50 and a preferred size of 100, a child gets 100, or the full 180 if it is
            // flexible; a minimum of 250 wins even though it overflows.
            float required = ClampMinFirst(innerSize, min, flexible > 0 ? size : preferred);
            float start = GetStartOffset(axis, required);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required);
            } else {
                // Matters when the cell is larger than the child: an 80 wide child in a 180 wide
                // cell moves by 50 when centred. Otherwise the start offset already carries the
                // alignment.
                float offsetInCell = (required - Get(child->Size(), axis)) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? Padding().left : Padding().top);
    float itemFlexibleMultiplier = 0;
    float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // Spare space either shifts the whole block or is shared out, never both. The padding is
        // subtracted because the preferred total includes it and GetStartOffset adds it again.
        // With 100 to spare and flexible sizes 1 and 3, the multiplier is 25 and the children gain
        // 25 and 75.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Between the two totals all children shrink by the same fraction: with a minimum of 100, a
    // preferred total of 300 and a size of 200, each sits halfway. Below the minimum total the
    // factor stays 0 and the children overflow. Equal totals are skipped to avoid dividing by
    // zero.
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)),
                                0.0f, 1.0f);
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, controlSize, forceExpand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - Get(child->Size(), axis)) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Advances by the cell, not by the child's own size, so uncontrolled children keep their
        // share of the space.
        pos += childSize + spacing_;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // Must come first: it fills the child list that CalcAlongAxis measures.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, true);
}

// ---------------------------------------------------------------- grid

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const float count = static_cast<float>(rectChildren_.size());
    int minColumns = 0, preferredColumns = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Rounds up: 7 children in 3 rows need 3 columns. The small subtraction keeps a quotient
        // that float error left just above a whole number from adding a column.
        minColumns = preferredColumns =
            static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        // Can shrink to a single column but prefers a nearly square grid: 10 children ask for 4
        // columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(count)));
    }
    float pad = static_cast<float>(Padding().Horizontal());
    // n columns have n - 1 gaps: 4 cells of 100 with a spacing of 10 take 430 plus padding. The -1
    // reports no flexible size.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * static_cast<float>(minColumns) - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * static_cast<float>(preferredColumns) - spacing_.x, -1,
                          0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const float count = static_cast<float>(rectChildren_.size());
    int minRows = 0;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the actual width, so the horizontal layout must have been applied before this
        // step. One spacing is added because the last cell has no gap after it: a width of 320
        // with cells of 100 and a spacing of 10 gives 330 / 110 = 3 columns.
        float width = OwnRect()->Width();
        int cellCountX = std::max(
            1, static_cast<int>(std::floor((width - static_cast<float>(Padding().Horizontal()) + spacing_.x + 0.001f) /
                                           (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(count / static_cast<float>(cellCountX)));
    }
    float minSpace =
        static_cast<float>(Padding().Vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(minRows) - spacing_.y;
    SetLayoutInputForAxis(minSpace, minSpace, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes only; both axes are placed in the vertical step.
        for (RectTransform* child : rectChildren_) {
            child->AddDriven(this, DrivenAnchors | DrivenAnchoredPosition | DrivenSizeDelta);
            child->Set({0, 1}, {0, 1}, child->Pivot(), child->AnchoredPosition(), cellSize_);
        }
        return;
    }
    float width = OwnRect()->Width(), height = OwnRect()->Height();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        // Integer division rounded up: 7 children in 3 columns give 2 full rows and one more for
        // the remainder.
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        // A step of zero or less never fills the axis, so the count is unlimited; the clamps below
        // bring it back to what the children use.
        if (cellSize_.x + spacing_.x <= 0)
            cellCountX = INT_MAX;
        else
            cellCountX = std::max(1, static_cast<int>(std::floor(
                                         (width - static_cast<float>(Padding().Horizontal()) + spacing_.x + 0.001f) /
                                         (cellSize_.x + spacing_.x))));
        if (cellSize_.y + spacing_.y <= 0)
            cellCountY = INT_MAX;
        else
            cellCountY = std::max(1, static_cast<int>(std::floor(
                                         (height - static_cast<float>(Padding().Vertical()) + spacing_.y + 0.001f) /
                                         (cellSize_.y + spacing_.y))));
    }
    // The corner's value holds two flags: odd values start at the right, values of 2 and above
    // start at the bottom.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis_ == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the cells in use, so that the block is aligned by what is there: 2 children
        // in a grid with room for 5 columns make a block 2 wide.
        actualX = std::clamp(cellCountX, 1, std::max(1, count));
        actualY = std::clamp(cellCountY, 1,
                             std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, std::max(1, count));
        actualX = std::clamp(cellCountX, 1,
                             std::max(1, static_cast<int>(std::ceil(static_cast<float>(count) / cellsPerMainAxis))));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize_.x + static_cast<float>(actualX - 1) * spacing_.x,
                     static_cast<float>(actualY) * cellSize_.y + static_cast<float>(actualY - 1) * spacing_.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int px, py;
        // With 3 cells per line, child 4 lands in column 1 of row 1; a vertical start axis swaps
        // the two roles.
        if (startAxis_ == StartAxis::Horizontal) {
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used cells: of 3 columns, the first becomes the last.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* child = rectChildren_[i];
        Vector2 pivot = child->Pivot();
        float x = start.x + (cellSize_.x + spacing_.x) * static_cast<float>(px);
        float y = start.y + (cellSize_.y + spacing_.y) * static_cast<float>(py);
        // Converts the cell's top-left corner to the pivot position, with y negated as in
        // SetChildAlongAxis.
        child->Set({0, 1}, {0, 1}, pivot, {x + cellSize_.x * pivot.x, -y - cellSize_.y * (1 - pivot.y)}, cellSize_);
    }
}

}  // namespace Korv::UI
