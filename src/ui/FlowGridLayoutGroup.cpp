/*
 * Reports the size the grid wants on each axis, then places its cells. The two input methods
 * derive columns and rows from the child count and the constraint. SetLayoutHorizontal gives the
 * children their anchors and size, and SetLayoutVertical works out the position on both axes,
 * since a cell's column depends on the whole grid.
 */
#include "ui/FlowGridLayoutGroup.h"

#include <algorithm>
#include <cmath>

namespace Korv {

namespace {

int CeilCount(int count, int per) {
    // The 0.001 keeps a float error in an exact quotient from adding a line: 6 by 3 gives 1.999
    // and rounds up to 2, while 7 by 3 gives 2.332 and rounds up to 3.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(per) - 0.001f));
}

// Mathf-style clamp: the lower bound is tested first.
int ClampCount(int value, int min, int max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

}  // namespace

void FlowGridLayoutGroup::CalculateLayoutInputHorizontal() {
    UI::LayoutGroup::CalculateLayoutInputHorizontal();
    const int childCount = static_cast<int>(rectChildren_.size());
    const int columns =
        _constraint == ConstraintType::FixedColumnCount ? _constraintCount : CeilCount(childCount, _constraintCount);
    // Every column counts one spacing and the surplus one is taken off: 3 columns of 100 with
    // spacing 10 want 330 - 10 = 320, plus the padding.
    const float width = static_cast<float>(Padding().Horizontal()) +
                        (_cellSize.x + _spacing.x) * static_cast<float>(columns) - _spacing.x;
    SetLayoutInputForAxis(width, width, -1, 0);
}

void FlowGridLayoutGroup::CalculateLayoutInputVertical() {
    const int childCount = static_cast<int>(rectChildren_.size());
    const int rows =
        _constraint == ConstraintType::FixedColumnCount ? CeilCount(childCount, _constraintCount) : _constraintCount;
    const float height =
        static_cast<float>(Padding().Vertical()) + (_cellSize.y + _spacing.y) * static_cast<float>(rows) - _spacing.y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void FlowGridLayoutGroup::SetLayoutHorizontal() {
    for (UI::RectTransform* child : rectChildren_) {
        child->AddDriven(this, UI::DrivenAnchors | UI::DrivenAnchoredPosition | UI::DrivenSizeDelta);
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(_cellSize);
    }
}

void FlowGridLayoutGroup::SetLayoutVertical() {
    const int childCount = static_cast<int>(rectChildren_.size());
    // With no children a fixed row count would yield zero columns, and CeilCount would then divide
    // by zero.
    if (childCount == 0) return;
    int rows, columns;
    if (_constraint == ConstraintType::FixedRowCount) {
        rows = _constraintCount;
        columns = CeilCount(childCount, rows);
    } else {
        columns = _constraintCount;
        rows = CeilCount(childCount, columns);
    }
    // Fewer children than columns narrow the block, so the start offset aligns only what is shown:
    // 2 children in 4 columns give 2.
    const int shownColumns = ClampCount(columns, 1, childCount);
    // A fixed row count can exceed the rows really filled: 5 children in 4 rows give 2 columns,
    // and so 3 shown rows.
    const int shownRows = ClampCount(rows, 1, CeilCount(childCount, columns));
    const Vector2 block{static_cast<float>(shownColumns) * _cellSize.x +
                            static_cast<float>(shownColumns - 1) * _spacing.x,
                        static_cast<float>(shownRows) * _cellSize.y + static_cast<float>(shownRows - 1) * _spacing.y};
    const float startX = GetStartOffset(0, block.x);
    const float startY = GetStartOffset(1, block.y);
    for (int k = 0; k < childCount; ++k) {
        const int r = k / shownColumns;
        const int c = k % shownColumns;
        float shift = 0;
        if (r + 1 == shownRows) {
            const int inRow = childCount - shownColumns * r;
            // Seven children in 3 columns leave 1 in the last row, so shift is 1/3 of a step: with
            // cells of 100 and spacing 10 it moves about 36.7 to the right. A full row keeps shift
            // 0.
            if (inRow < shownColumns) shift = static_cast<float>(inRow) / static_cast<float>(shownColumns);
        }
        UI::RectTransform* child = rectChildren_[static_cast<std::size_t>(k)];
        SetChildAlongAxis(child, 0, startX + (shift + static_cast<float>(c)) * (_cellSize.x + _spacing.x),
                          _cellSize.x);
        SetChildAlongAxis(child, 1, startY + static_cast<float>(r) * (_cellSize.y + _spacing.y), _cellSize.y);
    }
}

}  // namespace Korv
