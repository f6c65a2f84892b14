#include "DrawGridAccessible.h"

#include "DrawGrid.h"

namespace tk {

DrawGridAccessible::DrawGridAccessible(DrawGrid* grid) : a11y::CellTableAccessible(grid) {}

DrawGrid* DrawGridAccessible::Grid() const {
    return static_cast<DrawGrid*>(widget());
}

int DrawGridAccessible::columnCount() const {
    return Grid()->ColCount();
}

int DrawGridAccessible::rowCount() const {
    return Grid()->RowCount();
}

QString DrawGridAccessible::cellText(int row, int column) const {
    return Grid()->CellText(column, row);
}

QRect DrawGridAccessible::cellRect(int row, int column) const {
    return Grid()->CellRect(column, row);
}

bool DrawGridAccessible::isCellShown(int row, int column) const {
    const QRect client = Grid()->rect().adjusted(DrawGrid::FrameWidth, DrawGrid::FrameWidth,
                                                 -DrawGrid::FrameWidth, -DrawGrid::FrameWidth);
    return Grid()->isVisible() && client.intersects(Grid()->CellRect(column, row));
}

QPoint DrawGridAccessible::focusCell() const {
    return {Grid()->Col(), Grid()->Row()};
}

bool DrawGridAccessible::isCellFocused(int row, int column) const {
    return Grid()->IsCellFocused(column, row);
}

QRect DrawGridAccessible::selection() const {
    const TGridRect cells = Grid()->Selection();
    return QRect(QPoint(cells.Left, cells.Top), QPoint(cells.Right, cells.Bottom));
}

} // namespace tk
