#include "SquareTableAccessible.h"

#include "SquareTable.h"

namespace workshop {

namespace {

QAccessibleInterface* create(const QString& className, QObject* object) {
    if (className == QLatin1String("workshop::SquareTable")) {
        return new SquareTableAccessible(static_cast<SquareTable*>(object));
    }
    return nullptr;
}

} // namespace

SquareTableAccessible::SquareTableAccessible(SquareTable* table)
    : a11y::CellTableAccessible(table) {}

void SquareTableAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(&create);
        return true;
    }();
    (void)installed;
}

SquareTable* SquareTableAccessible::table() const {
    return static_cast<SquareTable*>(widget());
}

int SquareTableAccessible::columnCount() const {
    return table()->side();
}

int SquareTableAccessible::rowCount() const {
    return table()->side();
}

QString SquareTableAccessible::cellText(int row, int column) const {
    return table()->cellText(row, column);
}

QRect SquareTableAccessible::cellRect(int row, int column) const {
    return table()->cellRect(row, column);
}

QPoint SquareTableAccessible::focusCell() const {
    return {table()->focusColumn(), table()->focusRow()};
}

} // namespace workshop
