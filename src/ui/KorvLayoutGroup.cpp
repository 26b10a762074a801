/*
 * Sizes and places children in one row or column, in two steps per axis. CalcAlongAxis totals the
 * children's minimum, preferred and flexible sizes; SetChildrenAlongAxis later shares out the real
 * size using those totals, so they must be current by then. Both split by whether the axis runs
 * along the row, where sizes add up, or across it, where the largest child counts. GetChildSizes
 * serves both steps, so they work from the same rules.
 */
#include "ui/KorvLayoutGroup.h"

#include <algorithm>

namespace Korv {

namespace {

// The minimum wins when it exceeds the maximum, as the layout maths expects.
float ClampMinFirst(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void KorvLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base step runs before the totals read rectChildren_; the vertical step works from the
    // same list.
    UI::LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, IsVertical());
}

void KorvLayoutGroup::CalculateLayoutInputVertical() { CalcAlongAxis(1, IsVertical()); }
void KorvLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(0, IsVertical()); }
void KorvLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(1, IsVertical()); }

void KorvLayoutGroup::GetChildSizes(const UI::RectTransform* child, int axis, bool controlSize,
                                    bool childForceExpand, float& min, float& preferred, float& flexible) const {
    if (controlSize) {
        min = UI::LayoutUtility::GetMinSize(child, axis);
        preferred = UI::LayoutUtility::GetPreferredSize(child, axis);
        flexible = UI::LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = UI::Get(child->Size(), axis);
        // An uncontrolled child counts with its current size as both minimum and preferred; only
        // force expand below can then widen its slot.
        preferred = min;
        flexible = 0;
    }
    if (childForceExpand) flexible = std::max(flexible, 1.0f);
}

void KorvLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const bool across = (isVertical && axis == 0) || (!isVertical && axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    for (UI::RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        GetChildSizes(child, axis, ControlSize(axis), ForceExpand(axis), min, preferred, flexible);
        if (across) {
            // Padding is added per child because only the largest sum counts: minimums 50 and 30
            // with padding 20 give 70.
            totalMin = std::max(totalMin, min + padding);
            totalPreferred = std::max(totalPreferred, preferred + padding);
            totalFlexible = std::max(totalFlexible, flexible);
        } else {
            // Each child adds a trailing gap, and the extra one comes off after the loop: padding
            // 20, minimums 50 and 30 and spacing 10 give 20 + 60 + 40 - 10 = 110.
            totalMin += min + _spacing;
            totalPreferred += preferred + _spacing;
            totalFlexible += flexible;
        }
    }
    if (!across && !rectChildren_.empty()) {
        totalMin -= _spacing;
        totalPreferred -= _spacing;
    }
    // Raising preferred to at least the minimum keeps the divisor in AlongAxisFactors from going
    // negative.
    SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void KorvLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const bool across = (isVertical && axis == 0) || (!isVertical && axis == 1);
    if (across) {
        if (IsRtl()) {
            SetRightToLeftAlongOtherAxis(axis);
        } else {
            SetLeftToRightAlongOtherAxis(axis);
        }
    } else {
        if (IsRtl()) {
            SetRightToLeftAlongAxis(axis);
        } else {
            SetLeftToRightAlongAxis(axis);
        }
    }
}

void KorvLayoutGroup::SetLeftToRightAlongOtherAxis(int axis) {
    for (int i = 0; i < static_cast<int>(rectChildren_.size()); ++i) SetChildAlongOtherAxis(axis, i);
}

void KorvLayoutGroup::SetRightToLeftAlongOtherAxis(int axis) {
    // Across the row each child is placed independently, so this order does not alter positions.
    for (int i = static_cast<int>(rectChildren_.size()) - 1; i >= 0; --i) SetChildAlongOtherAxis(axis, i);
}

void KorvLayoutGroup::SetChildAlongOtherAxis(int axis, int childIndex) {
    UI::RectTransform* child = rectChildren_[static_cast<std::size_t>(childIndex)];
    const float size = UI::Get(OwnRect()->Size(), axis);
    const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    const float innerSize = size - padding;
    float min, preferred, flexible;
    GetChildSizes(child, axis, ControlSize(axis), ForceExpand(axis), min, preferred, flexible);
    // With size 200 and padding 20, a child of minimum 50 and preferred 90 gets 90, or 180 if
    // flexible; a minimum of 220 wins and overflows the group.
    const float space = ClampMinFirst(innerSize, min, flexible > 0 ? size : preferred);
    const float start = GetStartOffset(axis, space);
    if (ControlSize(axis)) {
        UI::LayoutGroup::SetChildAlongAxis(child, axis, start, space);
    } else {
        const float offset = (space - UI::Get(child->Size(), axis)) * GetAlignmentOnAxis(axis);
        UI::LayoutGroup::SetChildAlongAxis(child, axis, start + offset);
    }
}

KorvLayoutGroup::AlongAxis KorvLayoutGroup::AlongAxisFactors(int axis, float size) const {
    AlongAxis f;
    const float totalMin = GetTotalMinSize(axis);
    const float totalPreferred = GetTotalPreferredSize(axis);
    const float totalFlexible = GetTotalFlexibleSize(axis);
    // Equal totals would divide by zero, so lerp then stays 0. Minimum 110, preferred 190 and size
    // 150 give 0.5; size 250 gives 1 and, with total flexible 2, a multiplier of 30.
    if (totalMin != totalPreferred) f.lerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    if (size > totalPreferred && totalFlexible > 0) f.itemFlexibleMultiplier = (size - totalPreferred) / totalFlexible;
    return f;
}

float KorvLayoutGroup::StartAlongAxis(int axis) const {
    const float size = UI::Get(OwnRect()->Size(), axis);
    // With nothing to stretch, a row shorter than the group sits where the
    // child alignment puts it.
    if (GetTotalFlexibleSize(axis) == 0 && size > GetTotalPreferredSize(axis)) {
        const float padding = static_cast<float>(axis == 0 ? Padding().Horizontal() : Padding().Vertical());
        // The preferred total includes padding, so it is taken off to leave the content alone.
        return GetStartOffset(axis, GetTotalPreferredSize(axis) - padding);
    }
    return static_cast<float>(axis == 0 ? Padding().left : Padding().top);
}

void KorvLayoutGroup::SetLeftToRightAlongAxis(int axis) {
    float pos = StartAlongAxis(axis);
    for (int i = 0; i < static_cast<int>(rectChildren_.size()); ++i) SetChildAlongAxis(axis, i, pos);
}

void KorvLayoutGroup::SetRightToLeftAlongAxis(int axis) {
    float pos = StartAlongAxis(axis);
    for (int i = static_cast<int>(rectChildren_.size()) - 1; i >= 0; --i) SetChildAlongAxis(axis, i, pos);
}

void KorvLayoutGroup::SetChildAlongAxis(int axis, int childIndex, float& pos) {
    const float size = UI::Get(OwnRect()->Size(), axis);
    const AlongAxis f = AlongAxisFactors(axis, size);
    UI::RectTransform* child = rectChildren_[static_cast<std::size_t>(childIndex)];
    float min, preferred, flexible;
    GetChildSizes(child, axis, ControlSize(axis), ForceExpand(axis), min, preferred, flexible);
    // Grows from minimum towards preferred, then adds a flexible share: minimum 50, preferred 90
    // and lerp 0.5 give 70.
    const float childSize = min + (preferred - min) * f.lerp + flexible * f.itemFlexibleMultiplier;
    if (ControlSize(axis)) {
        UI::LayoutGroup::SetChildAlongAxis(child, axis, pos, childSize);
    } else {
        const float offset = (childSize - UI::Get(child->Size(), axis)) * GetAlignmentOnAxis(axis);
        UI::LayoutGroup::SetChildAlongAxis(child, axis, pos + offset);
    }
    // The caller's pos moves on by the slot, not the child's own size, so visiting order decides
    // positions: from 10, slots of 70 and 50 with spacing 10 start at 10 and 90.
    pos += childSize + _spacing;
}

}  // namespace Korv
