// The main window driven through real input events, checked against the engine state and the
// pixels its two views paint.

#include "Telvarin.h"
#include "Application.h"
#include "Codierung.h"
#include "ZufallsGenerator.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>
#include <set>

namespace {

const QString Beispiel = QStringLiteral("KOMM UND BRING VELMO NACH TRELLINGEN");

QImage Bild(QWidget* ansicht) {
    QImage bild(ansicht->size(), QImage::Format_RGB32);
    bild.fill(Qt::magenta);
    ansicht->render(&bild);
    return bild;
}

// The colours of the 24 x 24 pixels of cell (c, r), the view's 1-pixel frame skipped.
std::set<QRgb> Farben(const QImage& bild, int c, int r) {
    std::set<QRgb> farben;
    for (int x = 0; x < 24; ++x) {
        for (int y = 0; y < 24; ++y) {
            farben.insert(bild.pixel(1 + 25 * c + x, 1 + 25 * r + y) & 0xFFFFFF);
        }
    }
    return farben;
}

QRgb Rgb(tk::TColor farbe) {
    return tk::ToQColor(farbe).rgb() & 0xFFFFFF;
}

// A 24 x 24 cell on its background with one character whose text cell starts at 6, 6.
QImage Zelle(const tk::Font& schrift, QChar zeichen, tk::TColor farbe, tk::TColor grund) {
    QImage bild(24, 24, QImage::Format_RGB32);
    bild.fill(tk::ToQColor(grund));
    QPainter maler(&bild);
    maler.setFont(schrift.ToQFont());
    maler.setPen(tk::ToQColor(farbe));
    maler.drawText(QPoint(6, 6 + maler.fontMetrics().ascent()), QString(zeichen));
    return bild;
}

// Whether a pixel comes close to the colour: text is antialiased, so its strokes blend into the
// background at their edges and, on some backgrounds, in their cores too.
bool Zeigt(const std::set<QRgb>& farben, QRgb farbe) {
    return std::any_of(farben.begin(), farben.end(), [farbe](QRgb pixel) {
        const int dr = qRed(pixel) - qRed(farbe);
        const int dg = qGreen(pixel) - qGreen(farbe);
        const int db = qBlue(pixel) - qBlue(farbe);
        return dr * dr + dg * dg + db * db < 48 * 48;
    });
}

// Draws the scripted answers first, then from a generator of fixed seed; notes the seeding and
// the draws in their order ("seed", "draw below k").
class SkriptZufall : public grille::TZufall {
public:
    void Randomize() override { Protokoll << QStringLiteral("seed"); }
    std::int32_t Unter(std::int32_t k) override {
        Protokoll << QStringLiteral("draw below %1").arg(k);
        if (Antworten.isEmpty()) {
            return Rest.Unter(k);
        }
        return Antworten.takeFirst();
    }

    QList<std::int32_t> Antworten;
    QStringList Protokoll;

private:
    grille::TZufallsGenerator Rest{8};
};

} // namespace

class TelvarinTest : public QObject {
    Q_OBJECT

    std::unique_ptr<grille::TZustand> Zustand;
    std::unique_ptr<SkriptZufall> Zufall;
    std::unique_ptr<TTelvarin> Fenster;

    void Zeige() {
        Fenster->Show();
        QApplication::setActiveWindow(Fenster.get());
        QVERIFY(QTest::qWaitForWindowActive(Fenster.get()));
    }
    void Waehle(int item) {
        QWidget* knopf = Fenster->Auswahl->Item(item);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }
    void SetzeText(const QString& text) {
        Fenster->EditEingabe->setFocus();
        Fenster->EditEingabe->selectAll();
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_Delete);
        // One key event per character, as a keyboard layout that has the character sends it.
        for (const QChar zeichen : text) {
            QTest::sendKeyEvent(QTest::Click, Fenster->EditEingabe,
                                Qt::Key(zeichen.toUpper().unicode()), zeichen, Qt::NoModifier);
        }
    }
    // Resizes the platform window behind the widget's back, as a late confirmation does.
    void BestaetigeSpaet(int breite) {
        Fenster->windowHandle()->resize(breite, 381);
        QCoreApplication::processEvents();
    }
    // Closes the error box that the next event shows, recording its texts.
    void SchliesseFehlerKasten(QString* titel, QString* text, QMessageBox::Icon* symbol) {
        QTimer::singleShot(0, this, [=] {
            auto* kasten = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!kasten) {
                return;
            }
            *titel = kasten->windowTitle();
            *text = kasten->text();
            *symbol = kasten->icon();
            kasten->button(QMessageBox::Ok)->click();
        });
    }

private slots:
    void initTestCase() { tk::Application::Initialize(); }

    void init() {
        Zustand = std::make_unique<grille::TZustand>();
        Zufall = std::make_unique<SkriptZufall>();
        Fenster = std::make_unique<TTelvarin>(*Zustand, *Zufall);
    }
    void cleanup() { Fenster.reset(); }

    void startsAsStored() {
        Zeige();
        QCOMPARE(Fenster->windowTitle(), QStringLiteral("Morvalit"));
        QCOMPARE(Fenster->ClientWidth(), 390);
        QCOMPARE(Fenster->ClientHeight(), 381);
        QCOMPARE(Fenster->EditEingabe->TextQ(), Beispiel);
        QCOMPARE(Fenster->EditEingabe->MaxLength(), 36);
        QCOMPARE(Fenster->Auswahl->ItemIndex(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Fenster->Start));

        QCOMPARE(Zustand->SchablonenGroesse, 6);
        grille::TZustand standard;
        standard.SetzeStandardSchablone();
        QVERIFY(Zustand->SchablonenFeld == standard.SchablonenFeld);
        QCOMPARE(Fenster->Ausgabe->geometry(), QRect(16, 88, 156, 156));
        QCOMPARE(Fenster->Ausgabe->ColCount(), 6);
        QCOMPARE(Fenster->BriefAusgabe->geometry(), QRect(216, 88, 153, 153));
        QCOMPARE(Fenster->BriefAusgabe->RowCount(), 6);
        QCOMPARE(Fenster->Start->geometry(), QRect(256, 296, 57, 33));
        QCOMPARE(Fenster->EditEingabe->geometry(), QRect(16, 48, 353, 21));
        QCOMPARE(Fenster->Auswahl->geometry(), QRect(16, 272, 177, 97));
        QCOMPARE(Fenster->LabelT->geometry(), QRect(88, 16, 77, 20));

        struct Schrift {
            QWidget* Control;
            int Hoehe;
            bool Fett;
        };
        for (const Schrift& s : {Schrift{Fenster->LabelT, 16, true},
                                 {Fenster->Start, 13, true},
                                 {Fenster->EditEingabe, 11, true},
                                 {Fenster->Auswahl, 13, true}}) {
            const QFontInfo info(s.Control->font());
            QCOMPARE(info.pixelSize(), s.Hoehe);
            QCOMPARE(info.bold(), s.Fett);
        }
    }

    // FormCreate seeds the generator once, and only a random grille draws from it.
    void formCreateSeedsTheGeneratorAndTheChoiceDraws() {
        QCOMPARE(Zufall->Protokoll, QStringList{QStringLiteral("seed")});
        Zeige();
        SetzeText(QStringLiteral("ABCD"));
        Zufall->Antworten = {0, 0, 2}; // column, row, two quarter turns: (1, 1) goes to (2, 2)
        Waehle(1);
        QCOMPARE(Zufall->Protokoll,
                 (QStringList{QStringLiteral("seed"), QStringLiteral("draw below 1"),
                              QStringLiteral("draw below 1"), QStringLiteral("draw below 4")}));
        QCOMPARE(Zustand->SchablonenGroesse, 2);
        const QImage bild = Bild(Fenster->Ausgabe);
        QCOMPARE(Farben(bild, 1, 1), std::set<QRgb>{Rgb(tk::clWindow)});
        for (const QPoint zu : {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1)}) {
            QCOMPARE(Farben(bild, zu.x(), zu.y()), std::set<QRgb>{0u});
        }
    }

    // Closed cells black, holes in the window colour; cell (0, 0) highlighted while the
    // view does not have the focus; grid lines silver.
    void grilleViewShowsTheGrille() {
        Zeige();
        const QImage bild = Bild(Fenster->Ausgabe);
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 6; ++r) {
                const bool zu = Zustand->SchablonenFeld(c + 1, r + 1) == 1;
                const QRgb loch = (c == 0 && r == 0) ? Rgb(tk::clHighlight) : Rgb(tk::clWindow);
                QCOMPARE(Farben(bild, c, r), std::set<QRgb>{zu ? 0u : loch});
                QCOMPARE(bild.pixel(1 + 25 * c + 24, 1 + 25 * r) & 0xFFFFFF, Rgb(tk::clSilver));
            }
        }
    }

    void startPaintsEachLetterInTheColourOfItsPass_data() {
        QTest::addColumn<int>("weg");
        QTest::newRow("mouse") << 0;
        QTest::newRow("return") << 1;
        QTest::newRow("enter") << 2;
        QTest::newRow("space") << 3;
    }
    void startPaintsEachLetterInTheColourOfItsPass() {
        QFETCH(int, weg);
        Zeige();
        QCOMPARE(Farben(Bild(Fenster->BriefAusgabe), 3, 3), std::set<QRgb>{0u});
        const Qt::Key tasten[] = {Qt::Key_unknown, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space};
        if (weg == 0) {
            QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        } else {
            QTest::keyClick(Fenster->Start, tasten[weg],
                            weg == 2 ? Qt::KeypadModifier : Qt::NoModifier);
        }

        grille::TZustand erwartet;
        erwartet.LoescheBrief();
        erwartet.SetzeStandardSchablone();
        grille::Codiere(Beispiel.toStdString(), 6, erwartet.SchablonenFeld, erwartet.BriefFeld);
        QVERIFY(Zustand->BriefFeld == erwartet.BriefFeld);

        const QImage bild = Bild(Fenster->BriefAusgabe);
        const QRgb passFarbe[] = {Rgb(tk::clRed), Rgb(tk::clBlue), Rgb(tk::clGreen),
                                  Rgb(tk::clAqua)};
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 6; ++r) {
                const grille::BriefZelle& zelle = Zustand->BriefFeld(c + 1, r + 1);
                const std::set<QRgb> farben = Farben(bild, c, r);
                const QRgb grund = (c == 0 && r == 0) ? Rgb(tk::clHighlight) : Rgb(tk::clWindow);
                if (zelle.Buchstabe == ' ') {
                    QCOMPARE(farben, std::set<QRgb>{grund});
                    continue;
                }
                const QRgb farbe = passFarbe[zelle.Ziffer - '1'];
                QVERIFY2(Zeigt(farben, farbe),
                         qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
                QVERIFY(farben.count(grund));
                for (QRgb andere : passFarbe) {
                    QVERIFY(andere == farbe || !Zeigt(farben, andere));
                }
            }
        }
    }

    // Each cell shows the very character typed for it, pixel for pixel as the view's font draws
    // it at 6, 6 in its cell.
    void letterViewDrawsEightBitCharactersBack() {
        const QString text = QStringLiteral("Ä„€“–ß…ŸŽÿ");
        Zeige();
        SetzeText(text);
        QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        QCOMPARE(Fenster->EditEingabe->Text(),
                 std::string("\xC4\x84\x80\x93\x96\xDF\x85\x9F\x8E\xFF"));

        // Where each character went: the same grille over the characters' numbers.
        std::string nummern;
        for (int i = 1; i <= text.size(); ++i) {
            nummern += char(i);
        }
        grille::TZustand wohin;
        wohin.LoescheBrief();
        wohin.SetzeStandardSchablone();
        grille::Codiere(nummern, 6, wohin.SchablonenFeld, wohin.BriefFeld);

        const QImage bild = Bild(Fenster->BriefAusgabe);
        const tk::TColor passFarbe[] = {tk::clRed, tk::clBlue, tk::clGreen, tk::clAqua};
        for (int c = 0; c < 6; ++c) {
            for (int r = 0; r < 6; ++r) {
                const grille::BriefZelle& ort = wohin.BriefFeld(c + 1, r + 1);
                if (ort.Buchstabe == '*') {
                    continue;
                }
                const QImage soll = Zelle(Fenster->BriefAusgabe->GetFont(), text[ort.Buchstabe - 1],
                                          passFarbe[ort.Ziffer - '1'],
                                          (c == 0 && r == 0) ? tk::clHighlight : tk::clWindow);
                QVERIFY2(bild.copy(1 + 25 * c, 1 + 25 * r, 24, 24) == soll,
                         qPrintable(QStringLiteral("cell %1,%2").arg(c).arg(r)));
            }
        }
    }

    void focusRectangleFollowsAClickIntoAView() {
        Zeige();
        QTest::mouseClick(Fenster->Ausgabe, Qt::LeftButton, {}, QPoint(1 + 25 * 2 + 12, 1 + 12));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Fenster->Ausgabe));
        const QImage bild = Bild(Fenster->Ausgabe);
        // (0, 0) is a hole of the standard grille: ordinary background again.
        QCOMPARE(Farben(bild, 0, 0), std::set<QRgb>{Rgb(tk::clWindow)});
        // (2, 0) is a hole too: window colour inside, inverted dots on its border.
        const std::set<QRgb> farben = Farben(bild, 2, 0);
        QVERIFY(farben.count(Rgb(tk::clWindow)));
        QVERIFY(farben.count(~Rgb(tk::clWindow) & 0xFFFFFF));
        QCOMPARE(Zustand->SchablonenGroesse, 6);
    }

    void viewsFollowTheGrilleSize_data() {
        QTest::addColumn<int>("laenge");
        QTest::addColumn<int>("groesse");
        QTest::newRow("empty") << 0 << 0;
        QTest::newRow("3 characters") << 3 << 2;
        QTest::newRow("10 characters") << 10 << 4;
        QTest::newRow("36 characters") << 36 << 6;
        QTest::newRow("37 characters") << 37 << 8;
        QTest::newRow("64 characters") << 64 << 8;
    }
    void viewsFollowTheGrilleSize() {
        QFETCH(int, laenge);
        QFETCH(int, groesse);
        Zeige();
        Waehle(1); // the limit rises to 64 before the grille is made for the length
        QCOMPARE(Fenster->EditEingabe->MaxLength(), 64);
        SetzeText(QString(laenge, QLatin1Char('x')));
        Waehle(0);
        Waehle(1);
        QCOMPARE(Zustand->SchablonenGroesse, groesse);
        for (tk::DrawGrid* ansicht : {Fenster->Ausgabe, Fenster->BriefAusgabe}) {
            QCOMPARE(ansicht->Width(), groesse * 26);
            QCOMPARE(ansicht->Height(), groesse * 26);
            QCOMPARE(ansicht->ColCount(), std::max(groesse, 1));
            QCOMPARE(ansicht->RowCount(), std::max(groesse, 1));
        }
        QCOMPARE(Fenster->ClientWidth(), groesse == 8 ? 440 : 390);
        QCOMPARE(Fenster->BriefAusgabe->x(), 216);
        if (groesse > 0) {
            // Every cell shows whole, the last one too.
            const QImage bild = Bild(Fenster->BriefAusgabe);
            QCOMPARE(Farben(bild, groesse - 1, groesse - 1), std::set<QRgb>{0u});
        }
        // Both radio items stay visible and clickable, also under a grille view of 208 pixels.
        for (int item = 0; item < 2; ++item) {
            QWidget* knopf = Fenster->Auswahl->Item(item);
            const QPoint mitte = knopf->mapTo(Fenster.get(), QPoint(8, knopf->height() / 2));
            QCOMPARE(Fenster->childAt(mitte), knopf);
        }
        Waehle(0);
        QCOMPARE(Fenster->ClientWidth(), 390);
        QCOMPARE(Fenster->Ausgabe->Width(), 156);
    }

    // A window manager's confirmation of an earlier resize that arrives after the last request
    // must not stay: the window asks for its size again.
    void aLateResizeConfirmationIsTakenBack() {
        Zeige();
        BestaetigeSpaet(440);
        QTRY_COMPARE(Fenster->ClientWidth(), 390);
        Waehle(1);
        SetzeText(QString(40, QLatin1Char('x')));
        Waehle(0);
        Waehle(1);
        QCOMPARE(Fenster->ClientWidth(), 440);
        BestaetigeSpaet(390);
        QTRY_COMPARE(Fenster->ClientWidth(), 440);
    }

    void choosingTheSelectedItemChangesNothing() {
        Zeige();
        QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        const grille::TBrief nachStart = Zustand->BriefFeld;
        Waehle(0);
        QVERIFY(Zustand->BriefFeld == nachStart);

        Waehle(1);
        const grille::TSchablone zufall = Zustand->SchablonenFeld;
        QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        const grille::TBrief nachZweitemStart = Zustand->BriefFeld;
        Waehle(1);
        QTest::keyClick(Fenster->Auswahl->Item(1), Qt::Key_Space);
        QVERIFY(Zustand->SchablonenFeld == zufall);
        QVERIFY(Zustand->BriefFeld == nachZweitemStart);
    }

    void arrowKeysSwitchTheGrille_data() {
        QTest::addColumn<int>("taste");
        QTest::newRow("down") << int(Qt::Key_Down);
        QTest::newRow("right") << int(Qt::Key_Right);
        QTest::newRow("up") << int(Qt::Key_Up);
        QTest::newRow("left") << int(Qt::Key_Left);
    }
    void arrowKeysSwitchTheGrille() {
        QFETCH(int, taste);
        Zeige();
        QTest::keyClick(Fenster->Start, Qt::Key_Tab);
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), Fenster->Auswahl->Item(0));
        for (int schritt = 1; schritt <= 2; ++schritt) {
            Zustand->BriefFeld(1, 1) = grille::BriefZelle{2, 'Q', '1'};
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(taste));
            QCOMPARE(Fenster->Auswahl->ItemIndex(), schritt % 2);
            QCOMPARE(QApplication::focusWidget(), Fenster->Auswahl->Item(schritt % 2));
            QCOMPARE(Fenster->EditEingabe->MaxLength(), schritt % 2 ? 64 : 36);
            QCOMPARE(Zustand->BriefFeld(1, 1).Buchstabe, '*'); // the choice blanked the letters
        }
    }

    void tabVisitsTheControlsInOrder() {
        Zeige();
        QWidget* const reihe[] = {Fenster->EditEingabe, Fenster->Auswahl->Item(0), Fenster->Ausgabe,
                                  Fenster->BriefAusgabe, Fenster->Start};
        for (QWidget* naechstes : reihe) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), naechstes);
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(Fenster->EditEingabe->selectedText(), Beispiel);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Fenster->Start));
    }

    void textLimitFollowsTheChoiceAndNeverShortens() {
        Zeige();
        Fenster->EditEingabe->setFocus();
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_End);
        QTest::keyClicks(Fenster->EditEingabe, QStringLiteral("XYZ"));
        QCOMPARE(Fenster->EditEingabe->TextQ(), Beispiel);

        Waehle(1);
        Fenster->EditEingabe->setFocus();
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_End);
        QTest::keyClicks(Fenster->EditEingabe, QString(40, QLatin1Char('Y')));
        QCOMPARE(Fenster->EditEingabe->Length(), 64);

        Waehle(0);
        QCOMPARE(Fenster->EditEingabe->Length(), 64);
        QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        const std::string text = Fenster->EditEingabe->Text();
        std::string gelesen;
        for (std::int32_t c = 1; c <= 6; ++c) {
            for (std::int32_t r = 1; r <= 6; ++r) {
                gelesen += char(Zustand->BriefFeld(c, r).Buchstabe);
            }
        }
        QVERIFY(gelesen.find('Y') == std::string::npos); // only the first 36 were placed
    }

    void pasteDropsCharactersWithoutAnEightBitCode() {
        Zeige();
        SetzeText(QString());
        QApplication::clipboard()->setText(QStringLiteral("A€B😀Ä\t–\n"));
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(Fenster->EditEingabe->TextQ(), QStringLiteral("A€BÄ–"));
    }

    void errorInAHandlerShowsTheBoxAndTheRunGoesOn_data() {
        QTest::addColumn<int>("groesse");
        QTest::addColumn<QString>("meldung");
        QTest::newRow("size above 20") << 21 << QStringLiteral("Fehler bei Bereichsprüfung.");
        QTest::newRow("size above 255") << 300 << QStringLiteral("Fehler bei Bereichsprüfung.");
    }
    void errorInAHandlerShowsTheBoxAndTheRunGoesOn() {
        QFETCH(int, groesse);
        QFETCH(QString, meldung);
        Zeige();
        Zustand->SchablonenGroesse = groesse;
        QString titel, text;
        QMessageBox::Icon symbol = QMessageBox::NoIcon;
        SchliesseFehlerKasten(&titel, &text, &symbol);
        QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        QTRY_COMPARE(text, meldung);
        QCOMPARE(titel, tk::Application::Title());
        QCOMPARE(symbol, QMessageBox::Critical);

        Zustand->SchablonenGroesse = 6;
        Zustand->LoescheBrief();
        QTest::mouseClick(Fenster->Start, Qt::LeftButton);
        QCOMPARE(Zustand->BriefFeld(1, 1).Ziffer, '1');
    }
};

QTEST_MAIN(TelvarinTest)
#include "TelvarinTest.moc"
