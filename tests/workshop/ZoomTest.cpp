// The workshop on a projector: it fits a 1024 x 768 screen at 1x, whatever the grille; Ctrl+Plus,
// Ctrl+Minus and Ctrl+0 zoom its grille, squares and texts, not the rest of the program, and the
// next workshop starts at the zoom last chosen.

#include "CipherPanel.h"
#include "GrillePanel.h"
#include "GrilleText.h"
#include "GrilleView.h"
#include "LetterSquareView.h"
#include "StepPanel.h"
#include "Werkstatt.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

using namespace workshop;

namespace {

// The height openbox's title bar and a panel take from a 768-pixel screen.
constexpr int screenWidth = 1024;
constexpr int usableHeight = 768 - 48;

int cellExtent(const SquareTable* table) {
    return table->sizeHint().width() / table->side();
}

// The cells as they are drawn, in the room the window gives them.
int drawnCell(const SquareTable* table) {
    return table->cellRect(0, 0).width();
}

bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

} // namespace

class ZoomTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

private slots:
    void initTestCase();
    void fitsTheScreenAtOneTimes_data();
    void fitsTheScreenAtOneTimes();
    void zoomsItsOwnTextsAndRemembersIt();
    void drawnCellsGrowWithTheZoom_data();
    void drawnCellsGrowWithTheZoom();
};

// The zoom is kept where this test alone reads it.
void ZoomTest::initTestCase() {
    QVERIFY(settings_.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
}

void ZoomTest::fitsTheScreenAtOneTimes_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("tab");

    QTest::newRow("side 6, encrypting") << QStringLiteral("0123012301230") << 0;
    QTest::newRow("side 8, step by step") << QStringLiteral("0123012301230123") << 1;
    QTest::newRow("side 20, step by step") << QString(100, u'0') << 1;
    QTest::newRow("side 40, breaking") << QString(400, u'1') << 2;
    QTest::newRow("side 100, encrypting") << QString(2500, u'2') << 0;
}

void ZoomTest::fitsTheScreenAtOneTimes() {
    QFETCH(QString, key);
    QFETCH(int, tab);
    Werkstatt werkstatt;
    werkstatt.setZoom(100);
    werkstatt.grillePanel()->setGrille(cipher::parseKey(key.toStdString()),
                                       cipher::Direction::Clockwise);
    werkstatt.cipherPanel()->plaintextEdit()->setPlainText(QStringLiteral("KOMM UND BRING VELMO"));
    werkstatt.cipherPanel()->encrypt();
    werkstatt.tabs()->setCurrentIndex(tab);
    // All of it without scrolling: the panels beside each other, the menu and status bar.
    const QSize panels = werkstatt.findChild<QSplitter*>()->minimumSizeHint();
    const QSize least(panels.width(), panels.height() + werkstatt.menuBar()->sizeHint().height() +
                                          werkstatt.statusBar()->sizeHint().height());
    QVERIFY2(least.width() <= screenWidth && least.height() <= usableHeight,
             qPrintable(QStringLiteral("at least %1 x %2").arg(least.width()).arg(least.height())));
}

void ZoomTest::zoomsItsOwnTextsAndRemembersIt() {
    const QFont programFont = QApplication::font();
    int cellAtOne = 0;
    qreal keyAtOne = 0;
    {
        Werkstatt werkstatt;
        QVERIFY(showActive(werkstatt));
        QCOMPARE(werkstatt.zoom(), 100);
        GrillePanel* grille = werkstatt.grillePanel();
        cellAtOne = cellExtent(grille->view());
        keyAtOne = QFontInfo(grille->keyEdit()->font()).pointSizeF();
        const qreal menuAtOne = QFontInfo(werkstatt.menuBar()->font()).pointSizeF();

        QTest::keyClick(grille->view(), Qt::Key_Plus, Qt::ControlModifier);
        QTest::keyClick(grille->keyEdit(), Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(werkstatt.zoom(), 150);
        QVERIFY2(cellExtent(grille->view()) >= cellAtOne * 14 / 10,
                 qPrintable(QStringLiteral("cells of %1, %2 pixels at 1x")
                                .arg(cellExtent(grille->view()))
                                .arg(cellAtOne)));
        QCOMPARE(QFontInfo(grille->keyEdit()->font()).pointSizeF(), keyAtOne * 1.5);
        QVERIFY(werkstatt.cipherPanel()->plaintextEdit()->font().pointSizeF() >=
                programFont.pointSizeF() * 1.5);
        werkstatt.cipherPanel()->plaintextEdit()->setPlainText(QStringLiteral("ABCD"));
        werkstatt.cipherPanel()->encrypt();
        QVERIFY(cellExtent(werkstatt.cipherPanel()->squareViews().front()) >= cellAtOne * 14 / 10);
        QCOMPARE(QFontInfo(werkstatt.menuBar()->font()).pointSizeF(), menuAtOne);
        QCOMPARE(QApplication::font(), programFont);
    }
    {
        Werkstatt next;
        QCOMPARE(next.zoom(), 150);
        QVERIFY(showActive(next));
        QVERIFY(cellExtent(next.grillePanel()->view()) >= cellAtOne * 14 / 10);
        QTest::keyClick(&next, Qt::Key_0, Qt::ControlModifier);
        QCOMPARE(next.zoom(), 100);
        QCOMPARE(cellExtent(next.grillePanel()->view()), cellAtOne);
        QCOMPARE(QFontInfo(next.grillePanel()->keyEdit()->font()).pointSizeF(), keyAtOne);
        QTest::keyClick(&next, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(next.zoom(), 100);
        QVERIFY(!next.zoomOutAction()->isEnabled());
    }
    QCOMPARE(Werkstatt().zoom(), 100);
}

void ZoomTest::drawnCellsGrowWithTheZoom_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("zoom");
    QTest::newRow("side 6 at 150 %") << QStringLiteral("0123012301230") << 150;
    QTest::newRow("side 8 at 200 %") << QStringLiteral("0123012301230123") << 200;
    QTest::newRow("side 8 at 300 %") << QStringLiteral("0123012301230123") << 300;
}

// For the back row the grille, the letter squares and the step view are drawn larger by the
// zoom, as the texts are, on a screen that the zoomed window no longer fits; the panels scroll
// instead.
void ZoomTest::drawnCellsGrowWithTheZoom() {
    QFETCH(QString, key);
    QFETCH(int, zoom);
    Werkstatt werkstatt;
    werkstatt.setZoom(100);
    werkstatt.grillePanel()->setGrille(cipher::parseKey(key.toStdString()),
                                       cipher::Direction::Clockwise);
    CipherPanel* cipher = werkstatt.cipherPanel();
    cipher->plaintextEdit()->setPlainText(QStringLiteral("KOMM UND BRING VELMO MIT"));
    cipher->encrypt();
    QVERIFY(showActive(werkstatt));
    struct Cells {
        int grille;
        int square;
        int step;
    };
    const auto drawn = [&werkstatt, cipher] {
        Cells cells{drawnCell(werkstatt.grillePanel()->view()),
                    drawnCell(cipher->squareViews().front()), 0};
        werkstatt.tabs()->setCurrentIndex(1);
        QTest::qWait(50);
        cells.step = drawnCell(werkstatt.stepPanel()->view());
        werkstatt.tabs()->setCurrentIndex(0);
        QTest::qWait(50);
        return cells;
    };
    const Cells atOne = drawn();

    werkstatt.setZoom(zoom);
    QTest::qWait(50);
    const Cells zoomed = drawn();
    const auto grown = [zoom](int cell) { return cell * zoom / 100 * 9 / 10; };
    const auto said = [](int cell, int one) {
        return QStringLiteral("cells of %1 pixels, %2 at 100 %").arg(cell).arg(one);
    };
    QVERIFY2(zoomed.grille >= grown(atOne.grille), qPrintable(said(zoomed.grille, atOne.grille)));
    QVERIFY2(zoomed.square >= grown(atOne.square), qPrintable(said(zoomed.square, atOne.square)));
    QVERIFY2(zoomed.step >= grown(atOne.step), qPrintable(said(zoomed.step, atOne.step)));
    QVERIFY(werkstatt.frameGeometry().height() <= werkstatt.screen()->availableGeometry().height());
}

QTEST_MAIN(ZoomTest)
#include "ZoomTest.moc"
