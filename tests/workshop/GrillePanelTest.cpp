// The grille editor's panel: every edit of the grille taken back and done again, the side box
// deaf to a passing mouse wheel, faults readable on a dark theme, the hint for a
// digit 0 typed for a hole, and a large grille that scrolls instead of growing the window.

#include "GrillePanel.h"
#include "GrilleText.h"
#include "GrilleView.h"
#include "StandardGrille.h"

#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QUndoStack>
#include <QWheelEvent>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <vector>

using namespace workshop;

namespace {

using Edit = std::function<void(GrillePanel&)>;

void clickCell(GrilleView* view, int row, int column) {
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cellRect(row, column).center());
}

// The colour most pixels of the image have: the background the text is drawn on.
QColor mostCommon(const QImage& image) {
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ++counts[image.pixel(x, y)];
        }
    }
    QRgb common = 0;
    for (auto it = counts.begin(); it != counts.end(); ++it) {
        if (it.value() > counts.value(common)) {
            common = it.key();
        }
    }
    return QColor::fromRgb(common);
}

// The strongest contrast any pixel of the image has against the background.
double strongestContrast(const QImage& image, QColor background) {
    double best = 1.0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            best = std::max(best, FaultLabel::contrast(image.pixelColor(x, y), background));
        }
    }
    return best;
}

} // namespace

Q_DECLARE_METATYPE(Edit)

class GrillePanelTest : public QObject {
    Q_OBJECT

private slots:
    void eachEditIsTakenBackAndDoneAgain_data();
    void eachEditIsTakenBackAndDoneAgain();
    void aWheelOverTheSideBoxKeepsTheGrille();
    void faultsAreReadableOnADarkTheme();
    void aDigitZeroInAPatternIsNamed();
    void aLargeGrilleScrolls();
    void keyAndPatternAreFixedPitch();
};

void GrillePanelTest::eachEditIsTakenBackAndDoneAgain_data() {
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("redoByY");

    QTest::newRow("a cell punched")
        << Edit([](GrillePanel& panel) { clickCell(panel.view(), 1, 2); }) << false;
    QTest::newRow("a hole closed")
        << Edit([](GrillePanel& panel) { clickCell(panel.view(), 0, 0); }) << true;
    QTest::newRow("the side changed") << Edit([](GrillePanel& panel) {
        panel.sideBox()->setFocus();
        QTest::keyClick(panel.sideBox(), Qt::Key_Up);
        panel.view()->setFocus();
    }) << false;
    QTest::newRow("a key typed") << Edit([](GrillePanel& panel) {
        panel.keyEdit()->clear();
        QTest::keyClicks(panel.keyEdit(), QStringLiteral("3122"));
        panel.view()->setFocus();
    }) << true;
    QTest::newRow("a pattern typed") << Edit([](GrillePanel& panel) {
        panel.patternEdit()->setFocus();
        panel.patternEdit()->selectAll();
        QTest::keyClicks(panel.patternEdit(), QStringLiteral("O#/##"));
        panel.view()->setFocus();
    }) << false;
    QTest::newRow("the direction turned")
        << Edit([](GrillePanel& panel) { panel.directionBox()->setCurrentIndex(1); }) << true;
    QTest::newRow("the standard grille") << Edit([](GrillePanel& panel) {
        QTest::mouseClick(panel.standardButton(), Qt::LeftButton);
        panel.view()->setFocus();
    }) << false;
    QTest::newRow("a random grille") << Edit([](GrillePanel& panel) {
        QTest::mouseClick(panel.randomButton(), Qt::LeftButton);
        panel.view()->setFocus();
    }) << true;
    QTest::newRow("a grille handed over") << Edit([](GrillePanel& panel) {
        panel.setGrille(cipher::standardGrille(), cipher::Direction::Counterclockwise);
    }) << false;
}

// A punched grille comes back with Ctrl+Z after any edit, and the edit with Ctrl+Shift+Z or
// Ctrl+Y; typing a key is one edit, however many characters it took.
void GrillePanelTest::eachEditIsTakenBackAndDoneAgain() {
    QFETCH(Edit, edit);
    QFETCH(bool, redoByY);
    GrillePanel panel;
    panel.resize(500, 800);
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    panel.setGrille(cipher::parseKey("0-3-"), cipher::Direction::Clockwise);
    panel.view()->setFocus();
    const auto before = panel.editor().snapshot();
    const int depth = panel.undoStack()->count();

    edit(panel);
    const auto after = panel.editor().snapshot();
    QVERIFY(!(after == before));
    QCOMPARE(panel.undoStack()->count(), depth + 1);

    QTest::keyClick(panel.view(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(panel.editor().snapshot() == before);
    QCOMPARE(panel.keyEdit()->text(), QStringLiteral("0-3-"));
    QCOMPARE(panel.sideBox()->value(), 4);
    QCOMPARE(panel.view()->copyText(),
             QString::fromStdString(cipher::formatPattern(cipher::parseKey("0-3-"))));
    if (redoByY) {
        QTest::keyClick(panel.view(), Qt::Key_Y, Qt::ControlModifier);
    } else {
        QTest::keyClick(panel.view(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    }
    QVERIFY(panel.editor().snapshot() == after);
    QCOMPARE(panel.keyEdit()->text(), QString::fromStdString(panel.editor().key()));
}

// Scrolling the panel past the side box changes nothing; once the box has the focus the wheel
// is the user's choice, and Ctrl+Z takes it back.
void GrillePanelTest::aWheelOverTheSideBoxKeepsTheGrille() {
    GrillePanel panel;
    panel.show();
    QApplication::setActiveWindow(&panel);
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    const cipher::Grille punched = cipher::standardGrille();
    panel.setGrille(punched, cipher::Direction::Clockwise);
    panel.view()->setFocus();
    QSpinBox* side = panel.sideBox();
    const QPointF at = side->rect().center();
    QWheelEvent wheel(at, side->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(side, &wheel);
    QCOMPARE(side->value(), 6);
    QCOMPARE(panel.editor().grille(), punched);

    side->setFocus();
    QWheelEvent focused(at, side->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton,
                        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(side, &focused);
    QCOMPARE(panel.editor().side(), 7);
    panel.undoStack()->undo();
    QCOMPARE(panel.editor().grille(), punched);
}

// On a dark window the fault's letters stand out at 4.5 : 1 at least, as on a light one.
void GrillePanelTest::faultsAreReadableOnADarkTheme() {
    for (const QColor background : {QColor(0x2a, 0x2e, 0x32), QColor(Qt::white)}) {
        GrillePanel panel;
        QPalette theme = panel.palette();
        theme.setColor(QPalette::Window, background);
        theme.setColor(QPalette::WindowText, background.lightnessF() < 0.5 ? Qt::white : Qt::black);
        panel.setPalette(theme);
        panel.show();
        QTest::keyClicks(panel.keyEdit(), QStringLiteral("x"));
        QLabel* message = panel.keyMessage();
        QVERIFY(!message->text().isEmpty());
        const QImage shown = panel.grab(message->geometry()).toImage();
        QCOMPARE(mostCommon(shown).name(), background.name());
        QVERIFY2(strongestContrast(shown, background) >= 4.5,
                 qPrintable(QStringLiteral("contrast %1 on %2")
                                .arg(strongestContrast(shown, background))
                                .arg(background.name())));
    }
}

// "O" is the letter; a digit 0 typed for a hole is named as the likely slip.
void GrillePanelTest::aDigitZeroInAPatternIsNamed() {
    GrillePanel panel;
    panel.patternEdit()->setPlainText(QStringLiteral("O#\n#0"));
    QVERIFY2(panel.patternMessage()->text().startsWith(QStringLiteral("Zeile 2, Spalte 2: „0“")),
             qPrintable(panel.patternMessage()->text()));
    QVERIFY2(panel.patternMessage()->text().contains(QStringLiteral("nicht die Ziffer 0")),
             qPrintable(panel.patternMessage()->text()));
    panel.patternEdit()->setPlainText(QStringLiteral("O#\n#x"));
    QVERIFY(!panel.patternMessage()->text().contains(QStringLiteral("Ziffer")));
}

// A grille of side 100 asks for no more room than one of side 20: its cells shrink to a size
// still read, and the rest scrolls, the focused cell kept in view.
void GrillePanelTest::aLargeGrilleScrolls() {
    GrillePanel panel;
    panel.setGrille(cipher::Grille(20), cipher::Direction::Clockwise);
    const QSize twenty = panel.minimumSizeHint();
    panel.setGrille(cipher::Grille(100), cipher::Direction::Clockwise);
    QVERIFY2(panel.minimumSizeHint().height() <= std::max(twenty.height(), 500),
             qPrintable(QStringLiteral("%1 pixels high").arg(panel.minimumSizeHint().height())));
    QVERIFY(panel.minimumSizeHint().width() <= std::max(twenty.width(), 500));
    panel.resize(400, 600);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    GrilleView* view = panel.view();
    QVERIFY(view->cellRect(0, 0).width() >= view->fontMetrics().height());
    view->setFocus();
    view->setFocusCell(99, 99);
    const QRect cell(view->mapTo(&panel, view->cellRect(99, 99).topLeft()),
                     view->cellRect(99, 99).size());
    QVERIFY2(panel.rect().contains(cell.center()),
             qPrintable(QStringLiteral("cell at %1,%2").arg(cell.x()).arg(cell.y())));
}

// Key and pattern keep a fixed-pitch face, in which "O" and "0" look apart, at any zoom.
void GrillePanelTest::keyAndPatternAreFixedPitch() {
    GrillePanel panel;
    QFont larger = panel.font();
    larger.setPointSizeF(larger.pointSizeF() * 2);
    panel.setFont(larger);
    for (const QWidget* field :
         {static_cast<QWidget*>(panel.keyEdit()), static_cast<QWidget*>(panel.patternEdit())}) {
        QVERIFY(QFontInfo(field->font()).fixedPitch());
        QCOMPARE(field->font().pointSizeF(), larger.pointSizeF());
    }
}

QTEST_MAIN(GrillePanelTest)
#include "GrillePanelTest.moc"
