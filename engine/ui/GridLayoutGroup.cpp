/*
 * Measures and places children in a grid of equal cells. The horizontal measure reports a width
 * and the vertical one a height; the vertical one may read the object's own width, so that width
 * has to be settled before it runs. Setting the layout goes the same way: axis 0 sizes the cells,
 * then axis 1 works out columns and rows and sets both coordinates.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine
{
namespace
{
int CeilDiv(int count, int per)
{
    return per <= 0 ? count : (count + per - 1) / per;
}

// How many cells fit in `room` along one axis, never fewer than one.
int CellsThatFit(float room, float cell, float spacing)
{
    if (cell + spacing <= 0)
        return INT_MAX;
    // n cells need n - 1 gaps, so one spacing is added to the room before dividing: room 320, cell
    // 100 and spacing 10 give 330 / 110 = 3. The small extra keeps an exact fit from rounding down
    // to one cell fewer.
    return std::max(1, static_cast<int>(std::floor((room + spacing + 0.001f) / (cell + spacing))));
}
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    // Ten children without a constraint need at least one column and prefer ceil(sqrt(10)) = 4,
    // close to a square.
    if (_constraint == GridConstraint::FixedColumnCount)
        minColumns = preferredColumns = _constraintCount;
    else if (_constraint == GridConstraint::FixedRowCount)
        minColumns = preferredColumns = CeilDiv(count, _constraintCount);
    else
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    float padding = Padding().Horizontal();
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * minColumns - _spacing.x,
                          padding + (_cellSize.x + _spacing.x) * preferredColumns - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int count = static_cast<int>(RectChildren().size());
    int minRows = 1;
    if (_constraint == GridConstraint::FixedColumnCount)
        minRows = CeilDiv(count, _constraintCount);
    else if (_constraint == GridConstraint::FixedRowCount)
        minRows = _constraintCount;
    else
        minRows = CeilDiv(count, CellsThatFit(OwnSize().x - Padding().Horizontal(), _cellSize.x, _spacing.x));
    float space = Padding().Vertical() + (_cellSize.y + _spacing.y) * minRows - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis)
{
    auto& children = RectChildren();
    int count = static_cast<int>(children.size());
    // The horizontal pass only sizes the cells; the vertical one, knowing the width, places them.
    if (axis == 0)
    {
        for (auto child : children)
        {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(_cellSize);
        }
        return;
    }
    if (count == 0)
        return;
    Vector2 size = OwnSize();
    int columns = 1, rows = 1;
    if (_constraint == GridConstraint::FixedColumnCount)
    {
        columns = _constraintCount;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    }
    else if (_constraint == GridConstraint::FixedRowCount)
    {
        rows = _constraintCount;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    }
    else
    {
        columns = CellsThatFit(size.x - Padding().Horizontal(), _cellSize.x, _spacing.x);
        rows = CellsThatFit(size.y - Padding().Vertical(), _cellSize.y, _spacing.y);
    }

    // Relies on the order of Corner: odd values are the right-hand corners, values from 2 up the
    // lower ones.
    int cornerX = static_cast<int>(_startCorner) % 2;
    int cornerY = static_cast<int>(_startCorner) / 2;
    int perMainAxis, usedColumns, usedRows;
    if (_startAxis == Axis::Horizontal)
    {
        perMainAxis = columns;
        // std::clamp needs an upper bound no lower than 1, which holds for count because an empty
        // grid has returned already.
        usedColumns = std::clamp(columns, 1, count);
        usedRows = std::clamp(rows, 1, CeilDiv(count, perMainAxis));
    }
    else
    {
        perMainAxis = rows;
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perMainAxis));
    }
    Vector2 required{usedColumns * _cellSize.x + (usedColumns - 1) * _spacing.x,
                     usedRows * _cellSize.y + (usedRows - 1) * _spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i)
    {
        // With five children in three fixed columns, filled by rows, child 4 lands at x = 4 % 3 =
        // 1, y = 4 / 3 = 1. From a right-hand corner, child 3 moves from x = 0 to 3 - 1 - 0 = 2.
        int x = _startAxis == Axis::Horizontal ? i % perMainAxis : i / perMainAxis;
        int y = _startAxis == Axis::Horizontal ? i / perMainAxis : i % perMainAxis;
        if (cornerX == 1)
            x = usedColumns - 1 - x;
        if (cornerY == 1)
            y = usedRows - 1 - y;
        SetChildAlongAxis(*children[i], 0, start.x + (_cellSize.x + _spacing.x) * x, _cellSize.x);
        SetChildAlongAxis(*children[i], 1, start.y + (_cellSize.y + _spacing.y) * y, _cellSize.y);
    }
}
}
