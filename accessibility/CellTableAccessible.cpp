#include "CellTableAccessible.h"

#include "CellAccessible.h"

namespace a11y {

CellTableAccessible::CellTableAccessible(QWidget* table)
    : QAccessibleWidget(table, QAccessible::Table) {}

CellTableAccessible::~CellTableAccessible() {
    forgetCells();
}

bool CellTableAccessible::isCellShown(int row, int column) const {
    return widget()->isVisible() && widget()->visibleRegion().intersects(cellRect(row, column));
}

bool CellTableAccessible::isCellFocused(int row, int column) const {
    return widget()->hasFocus() && focusCell() == QPoint(column, row);
}

void CellTableAccessible::forgetCells() {
    for (const auto& [cell, id] : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
}

void* CellTableAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

int CellTableAccessible::childCount() const {
    return columnCount() * rowCount();
}

QAccessibleInterface* CellTableAccessible::child(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return cellAt(index / columnCount(), index % columnCount());
}

int CellTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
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

QAccessibleInterface* CellTableAccessible::childAt(int x, int y) const {
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (cellRect(row, column).contains(point)) {
                return cellAt(row, column);
            }
        }
    }
    return nullptr;
}

QAccessibleInterface* CellTableAccessible::focusChild() const {
    if (!widget()->hasFocus()) {
        return nullptr;
    }
    const QPoint focused = focusCell();
    return cellAt(focused.y(), focused.x());
}

QAccessibleInterface* CellTableAccessible::cellAt(int row, int column) const {
    if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) {
        return nullptr;
    }
    const auto found = cells_.find({row, column});
    if (found != cells_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* cell = new CellAccessible(widget(), row, column);
    cells_.emplace(std::make_pair(row, column), QAccessible::registerAccessibleInterface(cell));
    return cell;
}

int CellTableAccessible::selectedCellCount() const {
    const QRect cells = selection();
    return cells.isEmpty() ? 0 : cells.width() * cells.height();
}

QList<QAccessibleInterface*> CellTableAccessible::selectedCells() const {
    const QRect cells = selection();
    QList<QAccessibleInterface*> selected;
    for (int row = cells.top(); row <= cells.bottom(); ++row) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            selected.append(cellAt(row, column));
        }
    }
    return selected;
}

int CellTableAccessible::selectedColumnCount() const {
    return int(selectedColumns().size());
}

int CellTableAccessible::selectedRowCount() const {
    return int(selectedRows().size());
}

QList<int> CellTableAccessible::selectedColumns() const {
    const QRect cells = selection();
    QList<int> columns;
    if (!cells.isEmpty() && cells.top() == 0 && cells.bottom() == rowCount() - 1) {
        for (int column = cells.left(); column <= cells.right(); ++column) {
            columns.append(column);
        }
    }
    return columns;
}

QList<int> CellTableAccessible::selectedRows() const {
    const QRect cells = selection();
    QList<int> rows;
    if (!cells.isEmpty() && cells.left() == 0 && cells.right() == columnCount() - 1) {
        for (int row = cells.top(); row <= cells.bottom(); ++row) {
            rows.append(row);
        }
    }
    return rows;
}

bool CellTableAccessible::isColumnSelected(int column) const {
    return selectedColumns().contains(column);
}

bool CellTableAccessible::isRowSelected(int row) const {
    return selectedRows().contains(row);
}

void CellTableAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() != QAccessibleTableModelChangeEvent::DataChanged) {
        forgetCells();
        return;
    }
    for (const auto& [cell, id] : cells_) {
        QAccessibleEvent changed(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

} // namespace a11y
