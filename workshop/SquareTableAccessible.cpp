#include "SquareTableAccessible.h"

#include "SquareCellAccessible.h"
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
    : QAccessibleWidget(table, QAccessible::Table) {}

SquareTableAccessible::~SquareTableAccessible() {
    forgetCells();
}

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

void* SquareTableAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TableInterface) {
        return static_cast<QAccessibleTableInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
}

int SquareTableAccessible::childCount() const {
    return table()->side() * table()->side();
}

QAccessibleInterface* SquareTableAccessible::child(int index) const {
    const int side = table()->side();
    if (index < 0 || index >= side * side) {
        return nullptr;
    }
    return cellAt(index / side, index % side);
}

int SquareTableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    for (const auto& [place, id] : cells_) {
        if (QAccessible::accessibleInterface(id) == child) {
            return place.first * table()->side() + place.second;
        }
    }
    return -1;
}

QAccessibleInterface* SquareTableAccessible::childAt(int x, int y) const {
    int row = 0;
    int column = 0;
    if (!table()->cellAt(table()->mapFromGlobal(QPoint(x, y)), row, column)) {
        return nullptr;
    }
    return cellAt(row, column);
}

QAccessibleInterface* SquareTableAccessible::focusChild() const {
    if (!table()->hasFocus()) {
        return nullptr;
    }
    return cellAt(table()->focusRow(), table()->focusColumn());
}

QAccessibleInterface* SquareTableAccessible::cellAt(int row, int column) const {
    const int side = table()->side();
    if (row < 0 || column < 0 || row >= side || column >= side) {
        return nullptr;
    }
    const auto place = std::make_pair(row, column);
    const auto found = cells_.find(place);
    if (found != cells_.end()) {
        return QAccessible::accessibleInterface(found->second);
    }
    auto* cell = new SquareCellAccessible(table(), row, column);
    cells_[place] = QAccessible::registerAccessibleInterface(cell);
    return cell;
}

int SquareTableAccessible::columnCount() const {
    return table()->side();
}

int SquareTableAccessible::rowCount() const {
    return table()->side();
}

void SquareTableAccessible::modelChange(QAccessibleTableModelChangeEvent* event) {
    if (event->modelChangeType() == QAccessibleTableModelChangeEvent::ModelReset) {
        forgetCells();
        return;
    }
    for (const auto& [place, id] : cells_) {
        QAccessibleEvent changed(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
}

void SquareTableAccessible::forgetCells() {
    for (const auto& [place, id] : cells_) {
        QAccessible::deleteAccessibleInterface(id);
    }
    cells_.clear();
}

} // namespace workshop
