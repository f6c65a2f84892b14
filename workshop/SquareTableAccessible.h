#pragma once
// A SquareTable for assistive tools: a table of side x side cells, the focused cell its focus
// child while the square has the focus. Cell interfaces are made on demand and forgotten when
// the side changes.

#include <QAccessibleWidget>
#include <map>
#include <utility>

namespace workshop {

class SquareTable;

class SquareTableAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit SquareTableAccessible(SquareTable* table);
    ~SquareTableAccessible() override;
    SquareTableAccessible(const SquareTableAccessible&) = delete;
    SquareTableAccessible& operator=(const SquareTableAccessible&) = delete;

    // Registers the factory that makes these for every SquareTable; once is enough.
    static void install();

    void* interface_cast(QAccessible::InterfaceType t) override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* focusChild() const override;

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override;
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int) const override { return {}; }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override;
    int rowCount() const override;
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent* event) override;

private:
    SquareTable* table() const;
    void forgetCells();

    mutable std::map<std::pair<int, int>, QAccessible::Id> cells_; // by (row, column)
};

} // namespace workshop
