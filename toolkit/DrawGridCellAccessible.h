#pragma once
// One cell of a draw grid for assistive tools: named by the grid's CellText, selected, focused
// and shown as the grid paints it. Invalid once the grid is gone or the cell out of its range.

#include <QAccessible>
#include <QPointer>

namespace tk {

class DrawGrid;

class DrawGridCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    DrawGridCellAccessible(DrawGrid* grid, int col, int row);

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType t) override;

    bool isSelected() const override;
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return col_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    QPointer<DrawGrid> grid_;
    int col_;
    int row_;
};

} // namespace tk
