// The window's width under a real window manager, whose confirmations of earlier resizes may
// arrive after later ones were asked for.

#include "Application.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QWindow>
#include <QtTest>

class WidthUnderWmTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { tk::Application::Initialize(); }

    // Bursts of three arrow presses on the grille choice, the presses a few milliseconds apart
    // as a quick hand makes them; after each burst the width must settle on the one the shown
    // grille needs and stay there.
    void rapidSwitchesLeaveTheWidthOfTheShownGrille() {
        grille::TZustand zustand;
        grille::TZufallsGenerator zufall;
        TTelvarin fenster(zustand, zufall);
        fenster.Show();
        QVERIFY(QTest::qWaitForWindowActive(&fenster));
        fenster.EditEingabe->SetText(QString(40, QLatin1Char('x')));
        QWidget* zufallsKnopf = fenster.Auswahl->Item(1);
        QTest::mouseClick(zufallsKnopf, Qt::LeftButton, {}, QPoint(8, zufallsKnopf->height() / 2));
        QCOMPARE(zustand.SchablonenGroesse, 8);

        QRandomGenerator abstaende(8);
        for (int stoss = 1; stoss <= 40; ++stoss) {
            for (int druck = 0; druck < 3; ++druck) {
                QTest::keyClick(fenster.Auswahl->Item(fenster.Auswahl->ItemIndex()), Qt::Key_Down);
                QTest::qWait(int(abstaende.bounded(12)));
            }
            const int breite = zustand.SchablonenGroesse == 8 ? 440 : 390;
            const auto stimmt = [&] {
                return fenster.windowHandle()->width() == breite && fenster.ClientWidth() == breite;
            };
            const auto wo = [&] {
                return QStringLiteral("burst %1, grille size %2: window %3, widget %4, wanted %5")
                    .arg(stoss)
                    .arg(zustand.SchablonenGroesse)
                    .arg(fenster.windowHandle()->width())
                    .arg(fenster.ClientWidth())
                    .arg(breite);
            };
            QTRY_VERIFY2_WITH_TIMEOUT(stimmt(), qPrintable(wo()), 3000);
            QTest::qWait(150); // a late confirmation must not take it back
            QVERIFY2(stimmt(), qPrintable(wo()));
            QCOMPARE(fenster.ClientHeight(), 381);
        }
    }
};

QTEST_MAIN(WidthUnderWmTest)
#include "WidthUnderWmTest.moc"
