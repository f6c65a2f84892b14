// The workshop window driven through its controls, headless, and checked against cipher/: the
// editor's rules, encrypting and decrypting, the order of the steps, breaking and cancelling.

#include "Werkstatt.h"
#include "BreakPanel.h"
#include "CipherPanel.h"
#include "GrillePanel.h"
#include "GrilleText.h"
#include "GrilleView.h"
#include "LetterSquareView.h"
#include "StandardGrille.h"
#include "StepPanel.h"

#include "BlockCipher.h"
#include "LetterFolding.h"
#include "Permutation.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace workshop;

namespace {

const QString sample = QStringLiteral("KOMM UND BRING VELMO NACH TRELLINGEN");

std::u32string ucs4(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

QString shownPattern(const GrillePanel& panel) {
    return panel.view()->copyText();
}

// Replaces the field's text as pasting over a selection does.
void paste(QLineEdit* edit, const QString& text) {
    QApplication::clipboard()->setText(text);
    edit->selectAll();
    edit->paste();
}

void clickCell(GrilleView* view, int row, int column) {
    QTest::mouseClick(view, Qt::LeftButton, {}, view->cellRect(row, column).center());
}

} // namespace

class WerkstattTest : public QObject {
    Q_OBJECT

private slots:
    void punchingBlocksTheOrbit_data();
    void punchingBlocksTheOrbit();
    void keyAndPatternFollowTheGrille_data();
    void keyAndPatternFollowTheGrille();
    void textThatIsNoGrilleKeepsTheGrille_data();
    void textThatIsNoGrilleKeepsTheGrille();
    void encryptAndDecryptAgreeWithTheCipher_data();
    void encryptAndDecryptAgreeWithTheCipher();
    void stepsTakeTheTurnedHolesInOrder_data();
    void stepsTakeTheTurnedHolesInOrder();
    void breakingTheSampleFindsItsPlaintext();
    void ciphertextInGroupsIsReadAsPrinted();
    void squaresSideBySideWrittenBackwards();
    void faultsOfTheLengthAreSaidInGerman_data();
    void faultsOfTheLengthAreSaidInGerman();
    void missingLanguageDataIsSaidInGerman();
    void cancellingStopsTheBreakQuickly();
    void cancellingWhileTheModelsLoad();
};

// A cell is punched by a click or by Space on the focused cell; the other three cells of its
// orbit then read "gesperrt" and refuse to open, and closing the hole frees them.
void WerkstattTest::punchingBlocksTheOrbit_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("byKey");

    QTest::newRow("corner of an even side, by click") << 6 << 0 << 0 << false;
    QTest::newRow("inner cell of an even side, by Space") << 8 << 2 << 5 << true;
    QTest::newRow("odd side, off the centre") << 5 << 1 << 3 << false;
    QTest::newRow("smallest side") << 2 << 1 << 0 << true;
}

void WerkstattTest::punchingBlocksTheOrbit() {
    QFETCH(int, side);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, byKey);

    GrillePanel panel;
    panel.resize(500, 800);
    panel.show();
    panel.setGrille(cipher::Grille(side), cipher::Direction::Clockwise);
    GrilleView* view = panel.view();
    auto activate = [&](int r, int c) {
        if (byKey) {
            view->setFocus();
            view->setFocusCell(r, c);
            QTest::keyClick(view, Qt::Key_Space);
        } else {
            clickCell(view, r, c);
        }
    };
    activate(row, column);
    QCOMPARE(view->cellText(row, column), QStringLiteral("Loch"));
    const auto orbit = panel.editor().grille().orbit({row, column});
    for (std::size_t i = 1; i < orbit.size(); ++i) {
        QCOMPARE(view->cellText(orbit[i].row, orbit[i].column), QStringLiteral("gesperrt"));
        activate(orbit[i].row, orbit[i].column);
        QCOMPARE(view->cellText(orbit[i].row, orbit[i].column), QStringLiteral("gesperrt"));
    }
    QCOMPARE(panel.editor().grille().holeCount(), 1);
    activate(row, column);
    for (const cipher::Cell cell : orbit) {
        QCOMPARE(view->cellText(cell.row, cell.column), QStringLiteral("geschlossen"));
    }
}

// Whichever form is typed or pasted, the grille and the other form follow, as cipher/ reads
// and writes them.
void WerkstattTest::keyAndPatternFollowTheGrille_data() {
    QTest::addColumn<QString>("key");

    QTest::newRow("even side, complete") << QStringLiteral("3122132102100111");
    QTest::newRow("even side, with gaps") << QStringLiteral("0-3-");
    QTest::newRow("odd side, centre open") << QStringLiteral("0123010");
    QTest::newRow("odd side, centre closed") << QStringLiteral("-3-123012021-");
}

void WerkstattTest::keyAndPatternFollowTheGrille() {
    QFETCH(QString, key);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const QString pattern = QString::fromStdString(cipher::formatPattern(grille));

    GrillePanel byKey;
    paste(byKey.keyEdit(), key);
    QCOMPARE(byKey.editor().grille(), grille);
    QCOMPARE(shownPattern(byKey), pattern);
    QCOMPARE(byKey.patternEdit()->toPlainText() + u'\n', pattern);
    QCOMPARE(byKey.sideBox()->value(), grille.side());
    QVERIFY(byKey.keyMessage()->text().isEmpty());

    GrillePanel byPattern;
    byPattern.patternEdit()->setPlainText(pattern);
    QCOMPARE(byPattern.editor().grille(), grille);
    QCOMPARE(byPattern.keyEdit()->text(), key);
    QVERIFY(byPattern.patternMessage()->text().isEmpty());
}

// Text that is not a grille is answered next to its field, naming the place and the reason;
// the grille stays as it was and the typed text stays in the field.
void WerkstattTest::textThatIsNoGrilleKeepsTheGrille_data() {
    QTest::addColumn<bool>("isKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    QTest::newRow("key of no side's length") << true << QStringLiteral("01230") << "dieser hat 5";
    QTest::newRow("key with a foreign digit")
        << true << QStringLiteral("0140") << "Zeichen 3 ist „4“";
    QTest::newRow("key with a bad centre")
        << true << QStringLiteral("0123011") << "Mitte und ist „1“";
    QTest::newRow("key with an umlaut") << true << QStringLiteral("01Ä2") << "Zeichen 3 ist „Ä“";
    QTest::newRow("pattern with a foreign character")
        << false << QStringLiteral("O###\n##x#\n####\n####") << "Zeile 2, Spalte 3: „x“";
    QTest::newRow("pattern row too short") << false << QStringLiteral("O###\n###\n####\n####")
                                           << "Zeile 2 hat 3 Zellen, Zeile 1 aber 4";
    QTest::newRow("pattern one line short")
        << false << QStringLiteral("O###\n####\n####") << "endet in Zeile 3";
    QTest::newRow("pattern one line too many")
        << false << QStringLiteral("O##\n###\n###\n###") << "Zeile 4 ist zu viel";
    QTest::newRow("pattern starting empty")
        << false << QStringLiteral("\n####") << "Zeile 1 ist leer";
    QTest::newRow("pattern with two holes of one orbit")
        << false << QStringLiteral("O##O\n####\n####\n####")
        << "Zeile 1, Spalte 1 und Zeile 1, Spalte 4";
}

void WerkstattTest::textThatIsNoGrilleKeepsTheGrille() {
    QFETCH(bool, isKey);
    QFETCH(QString, text);
    QFETCH(QString, message);

    GrillePanel panel;
    const cipher::Grille before = panel.editor().grille();
    const QString keyBefore = panel.keyEdit()->text();
    if (isKey) {
        paste(panel.keyEdit(), text);
        QCOMPARE(panel.keyEdit()->text(), text);
    } else {
        panel.patternEdit()->setPlainText(text);
        QCOMPARE(panel.patternEdit()->toPlainText(), text);
    }
    const QLabel* shown = isKey ? panel.keyMessage() : panel.patternMessage();
    QVERIFY2(shown->text().contains(message), qPrintable(shown->text()));
    QCOMPARE(panel.editor().grille(), before);
    if (!isKey) {
        QCOMPARE(panel.keyEdit()->text(), keyBefore);
    }
}

// The ciphertext is what cipher/ writes with the same grille, direction and padding, and
// decrypting it gives back what cipher/ reads.
void WerkstattTest::encryptAndDecryptAgreeWithTheCipher_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("lettersOnly");

    QTest::newRow("standard grille, the sample")
        << QString::fromStdString(cipher::formatKey(cipher::standardGrille())) << true << sample
        << false;
    QTest::newRow("counter-clockwise, two squares")
        << QStringLiteral("3122") << false << QStringLiteral("Treffen am Brückentor um acht")
        << false;
    QTest::newRow("odd side with open centre, letters only")
        << QStringLiteral("0123010") << true << QStringLiteral("Größe: 5 × 5, ÄÖÜ!") << true;
    QTest::newRow("incomplete grille pads the cells it never uncovers")
        << QStringLiteral("0-3-") << true << QStringLiteral("ABCDEFGHIJ") << false;
}

void WerkstattTest::encryptAndDecryptAgreeWithTheCipher() {
    QFETCH(QString, key);
    QFETCH(bool, clockwise);
    QFETCH(QString, text);
    QFETCH(bool, lettersOnly);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const cipher::Direction direction =
        clockwise ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise;

    Werkstatt werkstatt;
    werkstatt.grillePanel()->setGrille(grille, direction);
    CipherPanel* panel = werkstatt.cipherPanel();
    // a letters-only text is padded with a letter
    const char32_t fill = lettersOnly ? U'Q' : U'*';
    panel->paddingBox()->setCurrentIndex(1);
    panel->paddingCharacter()->setText(QString(QChar(fill)));
    panel->lettersBox()->setChecked(lettersOnly);
    panel->plaintextEdit()->setPlainText(text);
    QTest::mouseClick(panel->encryptButton(), Qt::LeftButton);

    const cipher::Permutation permutation(grille, direction);
    const std::u32string plain = lettersOnly ? cipher::foldToLetters(ucs4(text)) : ucs4(text);
    const std::u32string expected =
        cipher::encrypt(permutation, plain, cipher::Padding::character(fill));
    QCOMPARE(panel->ciphertextEdit()->toPlainText(), fromUcs4(expected));
    QCOMPARE(panel->squareViews().size(), expected.size() / permutation.squareSize());

    panel->plaintextEdit()->clear();
    panel->ciphertextEdit()->setPlainText(fromUcs4(expected) + u'\n');
    QTest::mouseClick(panel->decryptButton(), Qt::LeftButton);
    QCOMPARE(panel->plaintextEdit()->toPlainText(),
             fromUcs4(cipher::decrypt(permutation, expected)));
    QVERIFY(panel->plaintextEdit()->toPlainText().startsWith(fromUcs4(plain)));
    QVERIFY(panel->message()->text().isEmpty());
}

// Each position uncovers the grille's holes turned that many quarter turns in the direction,
// and takes them row by row; the steps number them so.
void WerkstattTest::stepsTakeTheTurnedHolesInOrder_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("clockwise");
    QTest::addColumn<int>("textLength");

    QTest::newRow("standard grille, clockwise, full")
        << QString::fromStdString(cipher::formatKey(cipher::standardGrille())) << true << 36;
    QTest::newRow("counter-clockwise, full") << QStringLiteral("3122132102100111") << false << 64;
    QTest::newRow("odd side, centre open, block cut short")
        << QStringLiteral("0123010") << true << 20;
}

void WerkstattTest::stepsTakeTheTurnedHolesInOrder() {
    QFETCH(QString, key);
    QFETCH(bool, clockwise);
    QFETCH(int, textLength);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const int side = grille.side();

    Werkstatt werkstatt;
    werkstatt.grillePanel()->setGrille(grille, clockwise ? cipher::Direction::Clockwise
                                                         : cipher::Direction::Counterclockwise);
    werkstatt.cipherPanel()->plaintextEdit()->setPlainText(QString(textLength, u'A'));
    werkstatt.cipherPanel()->encrypt();
    StepPanel* steps = werkstatt.stepPanel();
    QCOMPARE(steps->stepCount(), 4);

    int taken = 0;
    for (int position = 0; position < 4; ++position) {
        steps->showStep(position);
        std::vector<cipher::Cell> holes;
        for (const cipher::Cell hole : grille.holes()) {
            holes.push_back(cipher::Grille::turned(hole, side, clockwise ? position : -position));
        }
        if (position > 0 && grille.hasCentre()) {
            holes.erase(std::remove(holes.begin(), holes.end(), cipher::Cell{side / 2, side / 2}),
                        holes.end());
        }
        std::sort(holes.begin(), holes.end(), [](cipher::Cell a, cipher::Cell b) {
            return a.row != b.row ? a.row < b.row : a.column < b.column;
        });
        int order = 0;
        for (const cipher::Cell hole : holes) {
            const QString text = steps->view()->cellText(hole.row, hole.column);
            if (taken < textLength) {
                ++order;
                ++taken;
                QVERIFY2(text.endsWith(QStringLiteral(", Schritt %1").arg(order)),
                         qPrintable(QStringLiteral("position %1: %2").arg(position).arg(text)));
            } else {
                QVERIFY2(!text.contains(QStringLiteral("Schritt")), qPrintable(text));
            }
        }
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const bool open =
                    std::find(holes.begin(), holes.end(), cipher::Cell{row, column}) != holes.end();
                QCOMPARE(steps->view()->cellText(row, column) == QStringLiteral("verdeckt"), !open);
            }
        }
    }
}

// The main window's sample through the standard grille comes back among the candidates, and
// choosing it loads its grille, direction and text.
void WerkstattTest::breakingTheSampleFindsItsPlaintext() {
    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const std::u32string ciphertext =
        cipher::encrypt(permutation, ucs4(sample), cipher::Padding::character(U' '));

    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    QCOMPARE(panel->progressBar()->value(), 0);
    panel->ciphertextEdit()->setPlainText(fromUcs4(ciphertext));
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY(panel->running());
    QVERIFY(!panel->breakButton()->isEnabled());
    QVERIFY(finished.wait(120000));
    QVERIFY(!panel->running());
    QCOMPARE(panel->progressBar()->value(), panel->progressBar()->maximum());
    const auto& candidates = panel->candidates();
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [](const auto& c) { return fromUcs4(c.plaintext) == sample; });
    QVERIFY(found != candidates.end());

    panel->candidateList()->setCurrentRow(static_cast<int>(found - candidates.begin()));
    QTest::mouseClick(panel->takeButton(), Qt::LeftButton);
    QCOMPARE(werkstatt.cipherPanel()->plaintextEdit()->toPlainText(), sample);
    QCOMPARE(werkstatt.grillePanel()->editor().grille(), cipher::standardGrille());
    QCOMPARE(werkstatt.grillePanel()->editor().direction(), cipher::Direction::Clockwise);
}

// A ciphertext typed in groups of five over two lines is broken without its spaces and line
// break, and the result says so.
void WerkstattTest::ciphertextInGroupsIsReadAsPrinted() {
    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const std::u32string plaintext = cipher::foldToLetters(ucs4(sample)); // 31 letters
    const QString letters =
        fromUcs4(cipher::encrypt(permutation, plaintext, cipher::Padding::character(U'X')));
    QString printed;
    for (qsizetype at = 0; at < letters.size(); at += 5) {
        printed += (at == 0    ? QString()
                    : at == 20 ? QStringLiteral("\n")
                               : QStringLiteral(" ")) +
                   letters.mid(at, 5);
    }

    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(printed);
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY(finished.wait(120000));
    const auto& candidates = panel->candidates();
    QVERIFY(std::any_of(candidates.begin(), candidates.end(),
                        [&](const auto& c) { return c.plaintext == plaintext + U"XXXXX"; }));
    QVERIFY2(panel->statusLabel()->text().endsWith(
                 QStringLiteral("Wie gedruckt gelesen, ohne 6 Leerzeichen und 1 Zeilenwechsel: "
                                "36 Zeichen.")),
             qPrintable(panel->statusLabel()->text()));
}

// Three squares printed side by side, each line a row of each, of a text written backwards (as
// Jules Verne prints a cryptogram): broken together, each square shown the right way round, and
// choosing the candidate loads the text as it was encrypted.
void WerkstattTest::squaresSideBySideWrittenBackwards() {
    std::u32string text = cipher::foldToLetters(
        U"Die Reise beginnt morgen früh am alten Hafen, wo das Schiff schon wartet und der "
        U"Kapitän die Karten prüft, bevor er den Anker lichten lässt und hinausfährt.");
    text.resize(108);
    const std::u32string written(text.rbegin(), text.rend());
    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const std::u32string ciphertext = cipher::encrypt(permutation, written, {});
    QString printed;
    for (std::size_t row = 0; row < 6; ++row) {
        for (std::size_t square = 0; square < 3; ++square) {
            printed += fromUcs4(ciphertext.substr(square * 36 + row * 6, 6)) +
                       (square < 2 ? QStringLiteral(" ") : QStringLiteral("\n"));
        }
    }

    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->sideBySideBox()->setChecked(true);
    QVERIFY(!panel->sideBox()->isEnabled());
    panel->ciphertextEdit()->setPlainText(QStringLiteral("ABCDE FGHIJ"));
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY(!panel->running());
    QVERIFY(panel->statusLabel()->text().startsWith(QStringLiteral("Knacken nicht möglich")));

    panel->ciphertextEdit()->setPlainText(printed);
    panel->backwardsBox()->setChecked(true);
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY(finished.wait(120000));
    QVERIFY2(panel->statusLabel()->text().endsWith(
                 QStringLiteral("Als nebeneinander gedruckte Quadrate gelesen: 3.")),
             qPrintable(panel->statusLabel()->text()));
    const auto& candidates = panel->candidates();
    QVERIFY(!candidates.empty());
    const breaker::Candidate& first = candidates.front();
    QVERIFY(first.backwards);
    QCOMPARE(first.plaintexts.size(), std::size_t{3});
    for (std::size_t square = 0; square < 3; ++square) {
        const std::u32string block = written.substr(square * 36, 36);
        QCOMPARE(fromUcs4(first.plaintexts[square]), fromUcs4({block.rbegin(), block.rend()}));
    }
    panel->candidateList()->setCurrentRow(0);
    QTest::mouseClick(panel->takeButton(), Qt::LeftButton);
    QCOMPARE(werkstatt.cipherPanel()->plaintextEdit()->toPlainText(), fromUcs4(written));
    QCOMPARE(werkstatt.grillePanel()->editor().grille(), cipher::standardGrille());
    // the squares that were broken, not the groups as typed, and their letter squares
    QCOMPARE(werkstatt.cipherPanel()->ciphertextEdit()->toPlainText(), fromUcs4(ciphertext));
    QCOMPARE(werkstatt.cipherPanel()->squareViews().size(), std::size_t{3});
    QCOMPARE(fromUcs4(werkstatt.cipherPanel()->squareViews()[2]->square().cells),
             fromUcs4(ciphertext.substr(72, 36)));
}

void WerkstattTest::faultsOfTheLengthAreSaidInGerman_data() {
    QTest::addColumn<QString>("ciphertext");
    QTest::addColumn<int>("side");
    QTest::addColumn<QString>("status");
    const QString multiple =
        QStringLiteral(" Die Länge muss ein Vielfaches von Seite × Seite sein.");
    QTest::newRow("empty") << QString() << 1
                           << QStringLiteral("Knacken nicht möglich: Der Geheimtext ist leer.");
    QTest::newRow("no side fits") << QStringLiteral("ABCDEFG") << 1
                                  << QStringLiteral(
                                         "Knacken nicht möglich: Keine Seite passt zu 7 Zeichen:") +
                                         multiple;
    QTest::newRow("side chosen does not fit")
        << QStringLiteral("ABCDEFGHIJKLMNOP") << 3
        << QStringLiteral("Knacken nicht möglich: Die gewählte Seite passt nicht zu 16 Zeichen:") +
               multiple;
}

// A ciphertext whose length no grille fits is refused in the window's language.
void WerkstattTest::faultsOfTheLengthAreSaidInGerman() {
    QFETCH(QString, ciphertext);
    QFETCH(int, side);
    QFETCH(QString, status);
    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(ciphertext);
    panel->sideBox()->setValue(side);
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY(finished.wait(60000));
    QCOMPARE(panel->statusLabel()->text(), status);
}

// Language data that an installation lacks is named, with what to do, in the window's language.
void WerkstattTest::missingLanguageDataIsSaidInGerman() {
    QTemporaryDir empty;
    QVERIFY(empty.isValid());
    const QByteArray before = qgetenv("MORVALIT_MODEL_DIR");
    qputenv("MORVALIT_MODEL_DIR", QFile::encodeName(empty.path()));
    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(QStringLiteral("KROMEBMMRLI LON NGIUNND AGVEC NEH LT"));
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    const bool ended = finished.wait(60000);
    if (before.isNull()) {
        qunsetenv("MORVALIT_MODEL_DIR");
    } else {
        qputenv("MORVALIT_MODEL_DIR", before);
    }
    QVERIFY(ended);
    QCOMPARE(panel->progressBar()->value(), 0);
    QCOMPARE(
        panel->statusLabel()->text(),
        QStringLiteral("Knacken nicht möglich: Die Sprachdaten fehlen (the language model "
                       "%1/de-spaces.lm is missing). Eine neue Installation von Morvalit stellt "
                       "sie wieder her.")
            .arg(empty.path()));
}

// "Abbrechen" ends a long search within 100 ms and keeps what it found so far.
void WerkstattTest::cancellingStopsTheBreakQuickly() {
    const cipher::Permutation permutation(cipher::parseKey(std::string(64, '2')),
                                          cipher::Direction::Clockwise);
    std::u32string text;
    while (text.size() < 256) {
        text += cipher::foldToLetters(
            U"Der lange Brief geht morgen früh mit der ersten Post an die Werkstatt");
    }
    text.resize(256);
    const std::u32string ciphertext =
        cipher::encrypt(permutation, text, cipher::Padding::character(U'X'));

    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(fromUcs4(ciphertext));
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    // Cancelled once a best text so far is shown.
    QTRY_VERIFY_WITH_TIMEOUT(panel->statusLabel()->text().contains(QStringLiteral("probiert")),
                             30000);
    QVERIFY(panel->running());
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    QVERIFY(finished.wait(5000));
    const qint64 took = clock.elapsed();
    QVERIFY2(took < 100, qPrintable(QStringLiteral("cancelling took %1 ms").arg(took)));
    QVERIFY(panel->statusLabel()->text().startsWith(QStringLiteral("Abgebrochen")));
    QVERIFY(!panel->candidates().empty());
    QVERIFY(panel->breakButton()->isEnabled());
}

// A fresh window loads its models first, which takes seconds: "Abbrechen" then still ends the run
// within 100 ms, and "Knacken" right after returns at once while the load finishes on the worker.
void WerkstattTest::cancellingWhileTheModelsLoad() {
    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const std::u32string ciphertext =
        cipher::encrypt(permutation, ucs4(sample), cipher::Padding::character(U' '));
    Werkstatt werkstatt;
    BreakPanel* panel = werkstatt.breakPanel();
    panel->ciphertextEdit()->setPlainText(fromUcs4(ciphertext));
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(panel->cancelButton(), Qt::LeftButton);
    QVERIFY(finished.count() == 1 || finished.wait(5000));
    QVERIFY2(clock.elapsed() < 100,
             qPrintable(QStringLiteral("cancelling took %1 ms").arg(clock.elapsed())));
    QVERIFY(panel->statusLabel()->text().startsWith(QStringLiteral("Abgebrochen")));

    clock.restart();
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QVERIFY2(clock.elapsed() < 100,
             qPrintable(QStringLiteral("starting again took %1 ms").arg(clock.elapsed())));
    QVERIFY(panel->running());
    QTRY_VERIFY_WITH_TIMEOUT(panel->statusLabel()->text().contains(QStringLiteral("probiert")) ||
                                 !panel->running(),
                             30000);
    panel->cancel();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->running(), 5000);
}

QTEST_MAIN(WerkstattTest)
#include "WerkstattTest.moc"
