// Copying a draw grid's square: the text, Ctrl+C on the focused grid, the context menu's one
// entry, and a failing cell handler.

#include "Application.h"
#include "DrawGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <stdexcept>

using namespace tk;

namespace {

// Cell (c, r) of a grid holds the character at r * cols + c of the letters.
const QString Letters = QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJ");

// Two grids in an active window, each copying its own letters.
struct Fixture {
    QWidget window;
    DrawGrid* first = new DrawGrid(&window);
    DrawGrid* second = new DrawGrid(&window);

    Fixture() {
        window.resize(400, 200);
        second->move(200, 0);
        for (DrawGrid* grid : {first, second}) {
            grid->SetBounds(grid->x(), 0, 153, 153);
            grid->SetColCount(3);
            grid->SetRowCount(2);
            grid->SetDefaultColWidth(24);
        }
        first->OnCopyCell = [this](int col, int row) {
            return Letters[row * first->ColCount() + col];
        };
        second->OnCopyCell = [](int col, int row) { return QChar(u'0' + col + row); };
    }
    bool Activate() {
        window.show();
        QApplication::setActiveWindow(&window);
        return QTest::qWaitForWindowActive(&window);
    }
};

// Runs a check on the popup menu once it is open, then closes it.
void OnMenu(std::function<void(QMenu*)> check) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, check] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll->stop();
            poll->deleteLater();
            check(menu);
            menu->close();
        }
    });
    poll->start(10);
}

} // namespace

class DrawGridCopyTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { Application::Initialize(); }
    void init() { QGuiApplication::clipboard()->setText(QStringLiteral("vorher")); }

    void copiesEveryCellRowByRow_data() {
        QTest::addColumn<int>("cols");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("expected");
        QTest::newRow("one cell") << 1 << 1 << "a\n";
        QTest::newRow("wider than high") << 3 << 2 << "abc\ndef\n";
        QTest::newRow("higher than wide") << 2 << 3 << "ab\ncd\nef\n";
        // Only 2 x 2 cells are shown at a time; the copy still holds them all.
        QTest::newRow("more cells than shown")
            << 6 << 6 << "abcdef\nghijkl\nmnopqr\nstuvwx\nyzABCD\nEFGHIJ\n";
    }
    void copiesEveryCellRowByRow() {
        QFETCH(int, cols);
        QFETCH(int, rows);
        QFETCH(QString, expected);
        Fixture f;
        f.first->SetColCount(cols);
        f.first->SetRowCount(rows);
        f.first->SetBounds(0, 0, 52, 52);
        QVERIFY(f.Activate());
        f.first->setFocus();
        QTest::keyClick(f.first, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(f.first->CopyText(), expected);
        QTest::keyClick(f.first, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void ctrlCCopiesTheFocusedGridOnly() {
        Fixture f;
        QVERIFY(f.Activate());
        f.second->setFocus();
        QTest::keyClick(f.second, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("012\n123\n"));
        f.first->setFocus();
        QTest::keyClick(f.first, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("abc\ndef\n"));
    }

    void contextMenuHasOneEntryThatCopies_data() {
        QTest::addColumn<bool>("withCells");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("grid with a copy handler") << true << true << "012\n123\n";
        QTest::newRow("grid without one") << false << false << "vorher";
    }
    void contextMenuHasOneEntryThatCopies() {
        QFETCH(bool, withCells);
        QFETCH(bool, enabled);
        QFETCH(QString, clipboard);
        Fixture f;
        if (!withCells) {
            f.second->OnCopyCell = nullptr;
        }
        QVERIFY(f.Activate());
        QStringList entries;
        bool entryEnabled = !enabled;
        OnMenu([&](QMenu* menu) {
            for (QAction* action : menu->actions()) {
                entries << action->text();
            }
            entryEnabled = menu->actions().value(0)->isEnabled();
            if (entryEnabled) {
                menu->actions().value(0)->trigger();
            }
        });
        // What a right click or the menu key sends.
        QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(40, 40),
                                  f.second->mapToGlobal(QPoint(40, 40)));
        QApplication::sendEvent(f.second, &request);
        QCOMPARE(entries, QStringList{QStringLiteral("Kopieren")});
        QCOMPARE(entryEnabled, enabled);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
    }

    // A failing cell shows the error box and leaves the clipboard as it was.
    void failingCellCopiesNothing() {
        Fixture f;
        f.first->OnCopyCell = [](int col, int row) -> QChar {
            if (col == 2 && row == 1) {
                throw std::runtime_error("Zelle 2,1 kaputt");
            }
            return u'x';
        };
        QVERIFY(f.Activate());
        f.first->setFocus();
        QString message;
        QTimer::singleShot(0, [&message] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                message = box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTest::keyClick(f.first, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(message, QStringLiteral("Zelle 2,1 kaputt."));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("vorher"));
    }
};

QTEST_MAIN(DrawGridCopyTest)
#include "DrawGridCopyTest.moc"
