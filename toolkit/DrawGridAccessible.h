#pragma once
// A draw grid for assistive tools: a table of ColCount x RowCount cells, the current cell its
// focus child while the grid has the focus, the selection its selected cells. The cells'
// interfaces are made on demand and live as long as this one or until the table's size changes.

#include <QAccessibleWidget>
#include <map>
#include <utility>

namespace tk {

class DrawGrid;

class DrawGridAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit DrawGridAccessible(DrawGrid* grid);
    ~DrawGridAccessible() override;
    DrawGridAccessible(const DrawGridAccessible&) = delete;
    DrawGridAccessible& operator=(const DrawGridAccessible&) = delete;

    void* interface_cast(QAccessible::InterfaceType t) override;

    // Children are the cells, row by row.
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override;
    QList<QAccessibleInterface*> selectedCells() const override;
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override;
    int selectedRowCount() const override;
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override;
    QList<int> selectedRows() const override;
    bool isColumnSelected(int column) const override;
    bool isRowSelected(int row) const override;
    // The selection is the user's: these change nothing and say so.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // A reset forgets the cells' interfaces; changed data is passed on as changed cell names.
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    DrawGrid* Grid() const;
    void ForgetCells();

    // Cell interfaces by (column, row).
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace tk
