#include "DrawGridCellAccessible.h"

#include "DrawGrid.h"

#include <QWidget>
#include <QWindow>

namespace tk {

DrawGridCellAccessible::DrawGridCellAccessible(DrawGrid* grid, int col, int row)
    : grid_(grid), col_(col), row_(row) {}

bool DrawGridCellAccessible::isValid() const {
    return !grid_.isNull() && col_ < grid_->ColCount() && row_ < grid_->RowCount();
}

QWindow* DrawGridCellAccessible::window() const {
    return grid_.isNull() ? nullptr : grid_->window()->windowHandle();
}

QAccessibleInterface* DrawGridCellAccessible::parent() const {
    return grid_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(grid_.data());
}

QString DrawGridCellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return {};
    }
    return grid_->CellText(col_, row_);
}

QRect DrawGridCellAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect cell = grid_->CellRect(col_, row_);
    return QRect(grid_->mapToGlobal(cell.topLeft()), cell.size());
}

QAccessible::State DrawGridCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.selectable = true;
    state.selected = isSelected();
    state.focused = grid_->IsCellFocused(col_, row_);
    const QRect client = grid_->rect().adjusted(DrawGrid::FrameWidth, DrawGrid::FrameWidth,
                                                -DrawGrid::FrameWidth, -DrawGrid::FrameWidth);
    if (!grid_->isVisible() || !client.intersects(grid_->CellRect(col_, row_))) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void* DrawGridCellAccessible::interface_cast(QAccessible::InterfaceType t) {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
}

bool DrawGridCellAccessible::isSelected() const {
    return isValid() && grid_->IsCellSelected(col_, row_);
}

} // namespace tk
