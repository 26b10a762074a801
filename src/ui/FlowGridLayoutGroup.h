#pragma once
// A grid of equal cells filled row by row from the top left; the last,
// incomplete row is pulled to the right by the share of the row it fills.
#include "engine/ui/LayoutGroup.h"

namespace Korv {

class FlowGridLayoutGroup : public UI::LayoutGroup {
public:
    enum class ConstraintType { FixedColumnCount = 0, FixedRowCount = 1 };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 value) { SetProperty(_cellSize, value); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 value) { SetProperty(_spacing, value); }
    ConstraintType Constraint() const { return _constraint; }
    void SetConstraint(ConstraintType value) { SetProperty(_constraint, value); }
    int ConstraintCount() const { return _constraintCount; }
    // At least 1.
    void SetConstraintCount(int value) { SetProperty(_constraintCount, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 _cellSize{100, 100};
    Vector2 _spacing{0, 0};
    ConstraintType _constraint = ConstraintType::FixedColumnCount;
    int _constraintCount = 2;
};

}  // namespace Korv
