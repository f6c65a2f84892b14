#include "DrawGridAccessible.h"

#include "DrawGrid.h"
#include "DrawGridCellAccessible.h"

namespace tk {

DrawGridAccessible::DrawGridAccessible(DrawGrid* grid)
    : QAccessibleWidget(grid, QAccessible::Table) {}

DrawGridAccessible::~DrawGridAccessible() {
    ForgetCells();
}

DrawGrid* DrawGridAccessible::Grid() const {
    return static_cast<DrawGrid*>(widget());
}

void DrawGridAccessible::ForgetCells() {
    for (const auto& [cell, id] : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
}

void* DrawGridAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

int DrawGridAccessible::childCount() const {
    return columnCount() * rowCount();
}

QAccessibleInterface* DrawGridAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return cellAt(index / columnCount(), index % columnCount());
}

int DrawGridAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr || child->parent() == nullptr || child->parent()->object() != widget()) {
        return -1;
    }
    const QAccessibleTableCellInterface* cell =
        const_cast<QAccessibleInterface*>(child)->tableCellInterface();
    if (cell == nullptr || cell->columnIndex() >= columnCount() || cell->rowIndex() >= rowCount()) {
        return -1;
    }
    return cell->rowIndex() * columnCount() + cell->columnIndex();
}

QAccessibleInterface* DrawGridAccessible::childAt(int x, int y) const {
    const QPoint point = Grid()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row) {
        for (int col = 0; col < columnCount(); ++col) {
            if (Grid()->CellRect(col, row).contains(point)) {
                return cellAt(row, col);
            }
        }
    }
    return nullptr;
}

QAccessibleInterface* DrawGridAccessible::focusChild() const {
    return Grid()->hasFocus() ? cellAt(Grid()->Row(), Grid()->Col()) : nullptr;
}

QAccessibleInterface* DrawGridAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    const auto found = cells_.find({column, row});
    if (found != cells_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* cell = new DrawGridCellAccessible(Grid(), column, row);
    cells_.emplace(std::make_pair(column, row), QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int DrawGridAccessible::selectedCellCount() const {
    const TGridRect selection = Grid()->Selection();
    return (selection.Right - selection.Left + 1) * (selection.Bottom - selection.Top + 1);
}

QList<QAccessibleInterface*> DrawGridAccessible::selectedCells() const {
    const TGridRect selection = Grid()->Selection();
    QList<QAccessibleInterface*> cells;
    for (int row = selection.Top; row <= selection.Bottom; ++row) {
        for (int col = selection.Left; col <= selection.Right; ++col) {
            cells.append(cellAt(row, col));
        }
    }
    return cells;
}

int DrawGridAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int DrawGridAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

int DrawGridAccessible::columnCount() const {
    return Grid()->ColCount();
}

int DrawGridAccessible::rowCount() const {
    return Grid()->RowCount();
}

// A column counts as selected when the selection spans all of it; a row likewise.
QList<int> DrawGridAccessible::selectedColumns() const {
    const TGridRect selection = Grid()->Selection();
    QList<int> columns;
    if (selection.Top == 0 && selection.Bottom == rowCount() - 1) {
        for (int col = selection.Left; col <= selection.Right; ++col) {
            columns.append(col);
        }
    }
    return columns;
}

QList<int> DrawGridAccessible::selectedRows() const {
    const TGridRect selection = Grid()->Selection();
    QList<int> rows;
    if (selection.Left == 0 && selection.Right == columnCount() - 1) {
        for (int row = selection.Top; row <= selection.Bottom; ++row) {
            rows.append(row);
        }
    }
    return rows;
}

bool DrawGridAccessible::isColumnSelected(int column) const {
    return selectedColumns().contains(column);
}

bool DrawGridAccessible::isRowSelected(int row) const {
    return selectedRows().contains(row);
}

void DrawGridAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        ForgetCells();
        return;
    }
    for (const auto& [cell, id] : cells_) {
        QAccessibleEvent changed(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace tk
