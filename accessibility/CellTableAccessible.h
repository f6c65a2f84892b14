#pragma once
// A widget that draws a table of cells, for assistive tools: its children are the cells, row by
// row, each a CellAccessible made on demand and forgotten when the table's size changes. A
// subclass says how many rows and columns there are and what each cell says, where it lies, and
// which one has the focus; a table with a selection says which cells it spans.

#include <QAccessibleWidget>

#include <map>
#include <utility>

namespace a11y {

class CellTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit CellTableAccessible(QWidget* table);
    ~CellTableAccessible() override;
    CellTableAccessible(const CellTableAccessible&) = delete;
    CellTableAccessible& operator=(const CellTableAccessible&) = delete;

    // A cell's words, its area in the widget's coordinates, and whether it is on show.
    virtual QString cellText(int row, int column) const = 0;
    virtual QRect cellRect(int row, int column) const = 0;
    virtual bool isCellShown(int row, int column) const;
    // The focused cell as (column, row), whether or not the widget has the focus.
    virtual QPoint focusCell() const = 0;
    virtual bool isCellFocused(int row, int column) const;
    // The selected cells, columns as x and rows as y; empty where the table has no selection.
    virtual QRect selection() const { return {}; }
    virtual bool isSelectable() const { return false; }

    void* interface_cast(QAccessible::InterfaceType t) override;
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
    // A column counts as selected when the selection spans all of it; a row likewise.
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
    void forgetCells();

    // Cell interfaces by (row, column).
    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_;
};

} // namespace a11y
