#include "SquareCellAccessible.h"

#include "SquareTable.h"

#include <QWidget>
#include <QWindow>

namespace workshop {

SquareCellAccessible::SquareCellAccessible(SquareTable* table, int row, int column)
    : table_(table), row_(row), column_(column) {}

bool SquareCellAccessible::isValid() const {
    return table_ != nullptr && row_ < table_->side() && column_ < table_->side();
}

QWindow* SquareCellAccessible::window() const {
    return table_ != nullptr ? table_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* SquareCellAccessible::parent() const {
    return table_ != nullptr ? QAccessible::queryAccessibleInterface(table_.data()) : nullptr;
}

QString SquareCellAccessible::text(QAccessible::Text t) const {
    if (t != QAccessible::Name || !isValid()) {
        return {};
    }
    return table_->cellText(row_, column_);
}

QRect SquareCellAccessible::rect() const {
    if (!isValid()) {
        return {};
    }
    const QRect local = table_->cellRect(row_, column_);
    return QRect(table_->mapToGlobal(local.topLeft()), local.size());
}

QAccessible::State SquareCellAccessible::state() const {
    QAccessible::State state;
    if (!isValid()) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.focused =
        table_->hasFocus() && table_->focusRow() == row_ && table_->focusColumn() == column_;
    return state;
}

void* SquareCellAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableCellInterface) {
        return static_cast<QAccessibleTableCellInterface*>(this);
    }
    return nullptr;
}

} // namespace workshop
