// The step view after a new run, on any square, and with a space in a cell.

#include "StepPanel.h"
#include "CipherPanel.h"
#include "GrillePanel.h"
#include "LetterSquareView.h"
#include "Werkstatt.h"

#include "GrilleText.h"

#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

using namespace workshop;

class StepPanelTest : public QObject {
    Q_OBJECT

private slots:
    void aNewRunStopsPlaying();
    void anySquareIsShownOnDemand();
    void aSpaceIsSeenInItsCell();
};

void StepPanelTest::aNewRunStopsPlaying() {
    Werkstatt werkstatt;
    werkstatt.cipherPanel()->plaintextEdit()->setPlainText(QStringLiteral("Treffen am Tor"));
    werkstatt.cipherPanel()->encrypt();
    StepPanel* steps = werkstatt.stepPanel();
    QTest::mouseClick(steps->playButton(), Qt::LeftButton);
    QCOMPARE(steps->playButton()->text(), QStringLiteral("&Anhalten"));
    werkstatt.cipherPanel()->encrypt();
    QCOMPARE(steps->playButton()->text(), QStringLiteral("&Abspielen"));
    QVERIFY(!steps->playButton()->isChecked());
    QCOMPARE(steps->step(), 0);
}

// 25 squares of the side-2 grille "0"; the square box jumps to any of them.
void StepPanelTest::anySquareIsShownOnDemand() {
    Werkstatt werkstatt;
    werkstatt.grillePanel()->setGrille(cipher::parseKey("0"), cipher::Direction::Clockwise);
    QString text;
    for (int i = 0; i < 100; ++i) {
        text += QChar(u'A' + i % 26);
    }
    werkstatt.cipherPanel()->plaintextEdit()->setPlainText(text);
    werkstatt.cipherPanel()->encrypt();
    StepPanel* steps = werkstatt.stepPanel();
    QCOMPARE(steps->squareBox()->maximum(), 25);
    steps->squareBox()->setValue(25);
    QCOMPARE(steps->step(), 96);
    QVERIFY(steps->statusLabel()->text().startsWith(QStringLiteral("Quadrat 25 von 25")));
    QCOMPARE(steps->view()->square().cells, std::u32string(U"STVU")); // S T U V through "0"
    QTest::mouseClick(steps->backButton(), Qt::LeftButton);
    QCOMPARE(steps->squareBox()->value(), 24);
}

// The space's cell is not blank: a faint sign is drawn in it, in the step view's squares as in
// the cipher panel's.
void StepPanelTest::aSpaceIsSeenInItsCell() {
    Werkstatt werkstatt;
    werkstatt.grillePanel()->setGrille(cipher::parseKey("0"), cipher::Direction::Clockwise);
    werkstatt.cipherPanel()->plaintextEdit()->setPlainText(QStringLiteral("A C"));
    werkstatt.cipherPanel()->encrypt();
    LetterSquareView* view = werkstatt.cipherPanel()->squareViews().front();
    view->resize(200, 200);
    const QImage image = view->grab().toImage();
    // "A C" through "0": A, the space and C in cells 0, 1 and 3
    const auto colours = [&](int cell) {
        const QRect rect = view->cellRect(cell / 2, cell % 2).adjusted(3, 3, -3, -3);
        QSet<QRgb> found;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                found.insert(image.pixel(x, y));
            }
        }
        return found.size();
    };
    QVERIFY2(colours(1) > 1, "the space's cell is blank");
    QVERIFY(colours(0) > 1);
}

QTEST_MAIN(StepPanelTest)
#include "StepPanelTest.moc"
