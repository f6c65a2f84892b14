#include "CellAccessible.h"

#include "CellTableAccessible.h"

#include <QWindow>

namespace a11y {

CellAccessible::CellAccessible(QWidget* table, int row, int column)
    : table_(table), row_(row), column_(column) {}

CellTableAccessible* CellAccessible::owner() const {
    if (table_.isNull()) {
        return nullptr;
    }
    auto* owner = dynamic_cast<CellTableAccessible*>(QAccessible::queryAccessibleInterface(table_));
    if (owner == nullptr || row_ >= owner->rowCount() || column_ >= owner->columnCount()) {
        return nullptr;
    }
    return owner;
}

bool CellAccessible::isValid() const {
    return owner() != nullptr;
}

QWindow* CellAccessible::window() const {
    return table_.isNull() ? nullptr : table_->window()->windowHandle();
}

QAccessibleInterface* CellAccessible::parent() const {
    return table_.isNull() ? nullptr : QAccessible::queryAccessibleInterface(table_.data());
}

QString CellAccessible::text(QAccessible::Text t) const {
    const CellTableAccessible* table = owner();
    if (t != QAccessible::Name || table == nullptr) {
        return {};
    }
    return table->cellText(row_, column_);
}

QRect CellAccessible::rect() const {
    const CellTableAccessible* table = owner();
    if (table == nullptr) {
        return {};
    }
    const QRect local = table->cellRect(row_, column_);
    return QRect(table_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State CellAccessible::state() const {
    QAccessible::State state;
    const CellTableAccessible* table = owner();
    if (table == nullptr) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused = table->isCellFocused(row_, column_);
    state.selectable = table->isSelectable();
    state.selected = isSelected();
    if (!table->isCellShown(row_, column_)) {
        state.invisible = true;
        state.offscreen = true;
    }
    return state;
}

void* CellAccessible::interface_cast(QAccessible::InterfaceType t) {
    return t == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                : nullptr;
}

bool CellAccessible::isSelected() const {
    const CellTableAccessible* table = owner();
    return table != nullptr && table->selection().contains(column_, row_);
}

} // namespace a11y
