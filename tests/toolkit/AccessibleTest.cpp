// What assistive tools read of the toolkit's controls through Qt's accessibility interfaces. The
// events that announce changes need a live bridge and are heard in the test under AT-SPI.

#include "Application.h"
#include "DrawGrid.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"
#include "RadioGroup.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

using namespace tk;

namespace {

// A grid whose cells say their column and row, in an active window.
struct GridFixture {
    Form window;
    DrawGrid* grid = new DrawGrid(&window);
    QString suffix;

    GridFixture() {
        window.SetCaption(QStringLiteral("Fenster"));
        window.SetClientSize(300, 200);
        grid->SetBounds(10, 10, 153, 153);
        grid->SetColCount(6);
        grid->SetRowCount(6);
        grid->SetDefaultColWidth(24);
        grid->setAccessibleName(QStringLiteral("Gitter"));
        grid->OnCellText = [this](int col, int row) {
            return QStringLiteral("%1/%2").arg(col).arg(row) + suffix;
        };
    }
    bool Focus() {
        window.show();
        QApplication::setActiveWindow(&window);
        if (!QTest::qWaitForWindowActive(&window)) {
            return false;
        }
        grid->setFocus();
        return grid->hasFocus();
    }
    QAccessibleInterface* Table() const { return QAccessible::queryAccessibleInterface(grid); }
    QAccessibleInterface* Cell(int col, int row) const {
        return Table()->tableInterface()->cellAt(row, col);
    }
};

} // namespace

class AccessibleTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }

    void gridIsATableOfItsCells_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::newRow("as built") << 6 << 6;
        QTest::newRow("narrowed") << 3 << 6;
        QTest::newRow("flattened") << 6 << 2;
        QTest::newRow("single cell") << 1 << 1;
    }
    void gridIsATableOfItsCells() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        GridFixture f;
        const QAccessible::Id lastId = QAccessible::uniqueId(f.Cell(5, 5));
        f.grid->SetColCount(cols);
        f.grid->SetRowCount(rows);

        QAccessibleInterface* table = f.Table();
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name), QStringLiteral("Gitter"));
        QCOMPARE(table->tableInterface()->columnCount(), cols);
        QCOMPARE(table->tableInterface()->rowCount(), rows);
        QCOMPARE(table->childCount(), cols * rows);
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col) {
                QAccessibleInterface* cell = f.Cell(col, row);
                QVERIFY(cell != nullptr);
                QCOMPARE(cell->role(), QAccessible::Cell);
                QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("%1/%2").arg(col).arg(row));
                QCOMPARE(cell->tableCellInterface()->columnIndex(), col);
                QCOMPARE(cell->tableCellInterface()->rowIndex(), row);
                QCOMPARE(cell->parent(), table);
                const int index = table->indexOfChild(cell);
                QCOMPARE(table->child(index), cell);
            }
        }
        QCOMPARE(f.Cell(cols, 0), nullptr);
        QCOMPARE(f.Cell(0, rows), nullptr);
        // A cell of the old size is forgotten or says that it is gone.
        QAccessibleInterface* last = QAccessible::accessibleInterface(lastId);
        QCOMPARE(last != nullptr && last->isValid(), cols == 6 && rows == 6);
        if (last != nullptr && !last->isValid()) {
            QCOMPARE(last->text(QAccessible::Name), QString());
            QVERIFY(last->state().invalid);
        }
    }

    void cellsShowSelectionFocusAndPlace() {
        GridFixture f;
        QVERIFY(f.Focus());
        QTest::keyClick(f.grid, Qt::Key_Right);
        QTest::keyClick(f.grid, Qt::Key_Down, Qt::ShiftModifier);
        QAccessibleTableInterface* table = f.Table()->tableInterface();
        QStringList selected;
        for (QAccessibleInterface* cell : table->selectedCells()) {
            selected << cell->text(QAccessible::Name);
        }
        QCOMPARE(selected, (QStringList{QStringLiteral("1/0"), QStringLiteral("1/1")}));
        QCOMPARE(f.Table()->focusChild(), f.Cell(1, 1));
        QVERIFY(f.Cell(1, 1)->state().focused);
        QVERIFY(f.Cell(1, 0)->state().selected);
        QVERIFY(!f.Cell(1, 0)->state().focused);
        QVERIFY(!f.Cell(0, 0)->state().selected);
        const QRect cell = f.Cell(1, 1)->rect();
        QCOMPARE(cell.topLeft(), f.grid->mapToGlobal(QPoint(1 + 25, 1 + 25)));
        QCOMPARE(cell.size(), QSize(24, 24));
        QCOMPARE(f.Table()->childAt(cell.center().x(), cell.center().y()), f.Cell(1, 1));
        QVERIFY(!f.Cell(5, 5)->state().invisible);

        f.grid->SetBounds(10, 10, 52, 52);
        QVERIFY(f.Cell(5, 5)->state().invisible);
        f.window.setFocus();
        QCOMPARE(f.Table()->focusChild(), nullptr);
        QVERIFY(!f.Cell(1, 1)->state().focused);
        QVERIFY(f.Cell(1, 1)->state().selected);
    }

    // A cell already handed out reads what the grid shows now.
    void cellsReadTheirTextAnew() {
        GridFixture f;
        QAccessibleInterface* cell = f.Cell(3, 2);
        f.suffix = QStringLiteral(" neu");
        f.grid->Repaint();
        QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("3/2 neu"));
    }

    void gridWithoutCellTextsSaysNothing() {
        GridFixture f;
        f.grid->OnCellText = nullptr;
        QCOMPARE(f.Cell(2, 2)->text(QAccessible::Name), QString());
    }

    void labelNamesItsControl() {
        Form window;
        auto* label = new Label(&window);
        auto* edit = new Edit(&window);
        label->SetCaption(QStringLiteral("Dein Text"));
        label->SetFocusControl(edit);
        QAccessibleInterface* labelIface = QAccessible::queryAccessibleInterface(label);
        QAccessibleInterface* editIface = QAccessible::queryAccessibleInterface(edit);
        QCOMPARE(labelIface->role(), QAccessible::StaticText);
        QCOMPARE(labelIface->text(QAccessible::Name), QStringLiteral("Dein Text"));
        QCOMPARE(editIface->text(QAccessible::Name), QStringLiteral("Dein Text"));
        const auto relations = labelIface->relations(QAccessible::Labelled);
        QCOMPARE(relations.size(), 1);
        QCOMPARE(relations.first().first, editIface);

        label->SetCaption(QStringLiteral("Neuer Text"));
        QCOMPARE(editIface->text(QAccessible::Name), QStringLiteral("Neuer Text"));
    }

    void formIsAWindowNamedByItsCaption() {
        Form window;
        window.SetCaption(QStringLiteral("Morvalit"));
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&window);
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Morvalit"));
    }

    void radioGroupIsANamedGroupOfRadioItems_data() {
        QTest::addColumn<int>("itemIndex");
        QTest::newRow("first selected") << 0;
        QTest::newRow("second selected") << 1;
        QTest::newRow("none selected") << -1;
    }
    void radioGroupIsANamedGroupOfRadioItems() {
        QFETCH(int, itemIndex);
        Form window;
        auto* group = new RadioGroup(&window);
        group->setGeometry(0, 0, 177, 97);
        group->SetCaption(QStringLiteral("Schablonenwahl"));
        group->SetItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
        group->SetItemIndex(itemIndex);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(group);
        QCOMPARE(iface->role(), QAccessible::Grouping);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Schablonenwahl"));
        QCOMPARE(iface->childCount(), 2);
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface* item = iface->child(i);
            QCOMPARE(item->role(), QAccessible::RadioButton);
            QCOMPARE(item->text(QAccessible::Name),
                     i == 0 ? QStringLiteral("Eins") : QStringLiteral("Zwei"));
            QVERIFY(item->state().checkable);
            QCOMPARE(bool(item->state().checked), i == itemIndex);
        }
    }

    // Pressing an item through its action selects it as a click does, once.
    void radioItemPressSelects() {
        Form window;
        auto* group = new RadioGroup(&window);
        group->setGeometry(0, 0, 177, 97);
        group->SetItems({QStringLiteral("Eins"), QStringLiteral("Zwei")});
        group->SetItemIndex(0);
        int clicks = 0;
        group->OnClick = [&clicks] { ++clicks; };
        QAccessibleInterface* second = QAccessible::queryAccessibleInterface(group->Item(1));
        QVERIFY(second->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(group->ItemIndex(), 1);
        QCOMPARE(clicks, 1);
        QVERIFY(second->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(group->Item(0))->state().checked);
        second->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks, 1);
    }
};

QTEST_MAIN(AccessibleTest)
#include "AccessibleTest.moc"
