// The window on the desktop: its views copied to the clipboard and read back through the cipher
// library, and what assistive tools read of its controls and cells.

#include "Application.h"
#include "BlockCipher.h"
#include "GrilleText.h"
#include "Permutation.h"
#include "Telvarin.h"
#include "ZufallsGenerator.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

#include <memory>

namespace {

const QString Beispiel = QStringLiteral("KOMM UND BRING VELMO NACH TRELLINGEN");

// The letter square read row by row through the grille, as morvalit-cli decrypts it.
QString Entschluessele(const QString& muster, QString quadrat) {
    const cipher::Permutation permutation(cipher::parsePattern(muster.toStdString()),
                                          cipher::Direction::Clockwise);
    quadrat.remove(u'\n');
    const std::u32string text = cipher::decrypt(permutation, quadrat.toStdU32String());
    return QString::fromStdU32String(text);
}

} // namespace

class TelvarinDesktopTest : public QObject {
    Q_OBJECT

    std::unique_ptr<grille::TZustand> Zustand;
    std::unique_ptr<grille::TZufallsGenerator> Zufall;
    std::unique_ptr<TTelvarin> Fenster;

    bool Zeige() {
        Fenster->Show();
        QApplication::setActiveWindow(Fenster.get());
        return QTest::qWaitForWindowActive(Fenster.get());
    }
    void SetzeText(const QString& text) {
        Fenster->EditEingabe->setFocus();
        Fenster->EditEingabe->selectAll();
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_Delete);
        // Pasted, since typed keys reach only Latin-1.
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(Fenster->EditEingabe, Qt::Key_V, Qt::ControlModifier);
    }
    void Waehle(int item) {
        QWidget* knopf = Fenster->Auswahl->Item(item);
        QTest::mouseClick(knopf, Qt::LeftButton, {}, QPoint(8, knopf->height() / 2));
    }
    void DrueckeStart() { QTest::mouseClick(Fenster->Start, Qt::LeftButton, {}, QPoint(28, 16)); }
    // A click into the view, then Ctrl+C.
    QString Kopiere(tk::DrawGrid* ansicht) {
        QGuiApplication::clipboard()->clear();
        QTest::mouseClick(ansicht, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::keyClick(ansicht, Qt::Key_C, Qt::ControlModifier);
        return QGuiApplication::clipboard()->text();
    }
    QString Zelle(tk::DrawGrid* ansicht, int spalte, int zeile) {
        return QAccessible::queryAccessibleInterface(ansicht)
            ->tableInterface()
            ->cellAt(zeile, spalte)
            ->text(QAccessible::Name);
    }

private slots:
    void initTestCase() { tk::Application::Initialize(); }
    void init() {
        Zustand = std::make_unique<grille::TZustand>();
        Zufall = std::make_unique<grille::TZufallsGenerator>();
        Fenster = std::make_unique<TTelvarin>(*Zustand, *Zufall);
    }
    void cleanup() { Fenster.reset(); }

    void grilleViewCopiesThePattern() {
        QVERIFY(Zeige());
        QCOMPARE(Kopiere(Fenster->Ausgabe),
                 QStringLiteral("O#OO##\n#O###O\n######\n#OO#O#\n#####O\n######\n"));
    }

    // The copied grille and letter square, decrypted by the library, give the field's text;
    // cells that no character reached keep the "*" of a blank square.
    void copiedSquaresDecryptToTheText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("schablone");
        QTest::newRow("sample, standard grille") << Beispiel << 0;
        QTest::newRow("short text, standard grille") << QStringLiteral("ABC") << 0;
        QTest::newRow("eight-bit letters") << QStringLiteral("GRÜSSE AUS KÖLN, ÇA VA?") << 0;
        QTest::newRow("Windows-1252 beyond Latin-1")
            << QStringLiteral("„ZWÖLF €“ – SAGT ER… ‚JA‘") << 0;
        QTest::newRow("random grille, length not a multiple of four")
            << QStringLiteral("ZUFALL MIT") << 1;
        QTest::newRow("random grille, 64 characters")
            << QStringLiteral("DIE ZUFALLSSCHABLONE NIMMT BIS ZU VIERUNDSECHZIG ZEICHEN AUF, JA")
            << 1;
    }
    void copiedSquaresDecryptToTheText() {
        QFETCH(QString, text);
        QFETCH(int, schablone);
        QVERIFY(Zeige());
        // A random grille is made for the text's length when chosen; its limit admits 64.
        Waehle(schablone);
        SetzeText(text);
        if (schablone == 1) {
            Waehle(0);
            Waehle(1);
        }
        DrueckeStart();
        QCOMPARE(Fenster->EditEingabe->TextQ(), text);

        const QString muster = Kopiere(Fenster->Ausgabe);
        const QString quadrat = Kopiere(Fenster->BriefAusgabe);
        const int seite = Zustand->SchablonenGroesse;
        QCOMPARE(quadrat.count(u'\n'), seite);
        QCOMPARE(quadrat.size(), seite * (seite + 1));
        const QString klartext = Entschluessele(muster, quadrat);
        QVERIFY2(klartext.startsWith(text), qPrintable(klartext));
        QCOMPARE(klartext.mid(text.size()), QString(klartext.size() - text.size(), u'*'));
    }

    void fieldAndViewsAreNamed() {
        auto name = [](QWidget* w) {
            return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name);
        };
        QCOMPARE(name(Fenster->EditEingabe), QStringLiteral("Dein Text"));
        QCOMPARE(name(Fenster->LabelT), QStringLiteral("Dein Text"));
        QCOMPARE(name(Fenster->Auswahl), QStringLiteral("Schablonenwahl"));
        QCOMPARE(name(Fenster->Ausgabe), QStringLiteral("Schablone"));
        QCOMPARE(name(Fenster->BriefAusgabe), QStringLiteral("Buchstaben"));
        QCOMPARE(name(Fenster.get()), QStringLiteral("Morvalit"));
    }

    // Cells of the standard grille and of the sample written through it.
    void cellsSayWhatTheyShow_data() {
        QTest::addColumn<bool>("briefAnsicht");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("zeile");
        QTest::addColumn<QString>("vorStart");
        QTest::addColumn<QString>("nachStart");
        QTest::newRow("hole") << false << 0 << 0 << "offen"
                              << "offen";
        QTest::newRow("closed cell") << false << 1 << 0 << "geschlossen"
                                     << "geschlossen";
        QTest::newRow("first letter") << true << 0 << 0 << "leer"
                                      << "K, Durchgang 1";
        QTest::newRow("blank") << true << 5 << 1 << "leer"
                               << "Leerzeichen, Durchgang 1";
        QTest::newRow("first letter of pass 2") << true << 5 << 0 << "leer"
                                                << "B, Durchgang 2";
    }
    void cellsSayWhatTheyShow() {
        QFETCH(bool, briefAnsicht);
        QFETCH(int, spalte);
        QFETCH(int, zeile);
        QFETCH(QString, vorStart);
        QFETCH(QString, nachStart);
        tk::DrawGrid* ansicht = briefAnsicht ? Fenster->BriefAusgabe : Fenster->Ausgabe;
        QVERIFY(Zeige());
        QCOMPARE(Zelle(ansicht, spalte, zeile), vorStart);
        DrueckeStart();
        QCOMPARE(Zelle(ansicht, spalte, zeile), nachStart);
    }

    // A star in the text looks like a cell without a letter, and reads so.
    void starReadsAsEmpty() {
        QVERIFY(Zeige());
        SetzeText(QStringLiteral("*B"));
        DrueckeStart();
        QCOMPARE(Zelle(Fenster->BriefAusgabe, 0, 0), QStringLiteral("leer"));
        QCOMPARE(Zelle(Fenster->BriefAusgabe, 2, 0), QStringLiteral("B, Durchgang 1"));
    }
};

QTEST_MAIN(TelvarinDesktopTest)
#include "TelvarinDesktopTest.moc"
