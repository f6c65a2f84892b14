// The cipher panel keeps what was typed: a run it refuses replaces nothing, a result it writes
// is taken back by Ctrl+Z, line breaks that are cells stay, a long text leaves the window
// answering and shows only its first squares, and "Knacken …" hands the ciphertext on.

#include "CipherPanel.h"
#include "BreakPanel.h"
#include "GrillePanel.h"
#include "LetterSquareView.h"
#include "Werkstatt.h"

#include "BlockCipher.h"
#include "GrilleText.h"
#include "StandardGrille.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QtTest>

using namespace workshop;

namespace {

std::u32string ucs4(const QString& text) {
    const QList<uint> codes = text.toUcs4();
    return std::u32string(codes.begin(), codes.end());
}

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

// Types text into a field as a user does, so that it is in the field's undo history.
void type(QPlainTextEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void undo(QPlainTextEdit* edit) {
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence::Undo);
}

} // namespace

class CipherPanelTest : public QObject {
    Q_OBJECT

private slots:
    void refusedRunsReplaceNothing_data();
    void refusedRunsReplaceNothing();
    void resultsAreTakenBackByUndo();
    void openingFromTheMainWindowIsTakenBackByUndo();
    void lineBreaksThatAreCellsStay();
    void manySquaresShowTheFirstAndCountTheRest();
    void longTextKeepsTheWindowAnswering();
    void longLineIsShownCopiedAndDecryptedWhole();
    void breakingTakesTheCiphertext();
};

// Each refused run names its fault beside the fields and leaves both texts as they were.
void CipherPanelTest::refusedRunsReplaceNothing_data() {
    QTest::addColumn<bool>("encrypting");
    QTest::addColumn<QString>("plaintext");
    QTest::addColumn<QString>("ciphertext");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("padding"); // empty: random letters

    QTest::newRow("empty plaintext") << true << QString() << "KEEPTHIS" << false << QString();
    QTest::newRow("letters only, no letter") << true << "1881: Σ + 𝔊 — 42!"
                                             << "KEEPTHIS" << true << QString();
    QTest::newRow("letters only, padding not A to Z") << true << "Treffen am Tor"
                                                      << "KEEPTHIS" << true << "*";
    QTest::newRow("letters only, small padding letter") << true << "Treffen am Tor"
                                                        << "KEEPTHIS" << true << "x";
    QTest::newRow("empty ciphertext") << false << "Keep this" << QString() << false << QString();
    QTest::newRow("ciphertext of one line break") << false << "Keep this"
                                                  << "\n"
                                                  << false << QString();
}

void CipherPanelTest::refusedRunsReplaceNothing() {
    QFETCH(bool, encrypting);
    QFETCH(QString, plaintext);
    QFETCH(QString, ciphertext);
    QFETCH(bool, letters);
    QFETCH(QString, padding);

    Werkstatt werkstatt;
    CipherPanel* panel = werkstatt.cipherPanel();
    panel->plaintextEdit()->setPlainText(plaintext);
    panel->ciphertextEdit()->setPlainText(ciphertext);
    panel->lettersBox()->setChecked(letters);
    if (!padding.isEmpty()) {
        panel->paddingBox()->setCurrentIndex(1);
        panel->paddingCharacter()->setText(padding);
    }
    QTest::mouseClick(encrypting ? panel->encryptButton() : panel->decryptButton(), Qt::LeftButton);
    QCOMPARE(panel->plaintextEdit()->toPlainText(), plaintext);
    QCOMPARE(panel->ciphertextEdit()->toPlainText(), ciphertext);
    QVERIFY(!panel->message()->text().isEmpty());
    QVERIFY(!panel->lastRun().has_value());
}

void CipherPanelTest::resultsAreTakenBackByUndo() {
    Werkstatt werkstatt;
    CipherPanel* panel = werkstatt.cipherPanel();
    type(panel->ciphertextEdit(), QStringLiteral("MYOWNCIPHER"));
    type(panel->plaintextEdit(), QStringLiteral("Treffen am Tor"));
    QTest::mouseClick(panel->encryptButton(), Qt::LeftButton);
    QVERIFY(panel->ciphertextEdit()->toPlainText() != QStringLiteral("MYOWNCIPHER"));
    undo(panel->ciphertextEdit());
    QCOMPARE(panel->ciphertextEdit()->toPlainText(), QStringLiteral("MYOWNCIPHER"));

    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    panel->ciphertextEdit()->setPlainText(fromUcs4(
        cipher::encrypt(permutation, U"Treffen am Tor", cipher::Padding::character(U'.'))));
    type(panel->plaintextEdit(), QStringLiteral("mine"));
    QTest::mouseClick(panel->decryptButton(), Qt::LeftButton);
    QVERIFY(panel->plaintextEdit()->toPlainText().startsWith(QStringLiteral("Treffen am Tor")));
    undo(panel->plaintextEdit());
    QCOMPARE(panel->plaintextEdit()->toPlainText(), QStringLiteral("mine"));
}

// "In der Werkstatt öffnen" on an open workshop replaces the typed plaintext as one edit.
void CipherPanelTest::openingFromTheMainWindowIsTakenBackByUndo() {
    Werkstatt werkstatt;
    QPlainTextEdit* plaintext = werkstatt.cipherPanel()->plaintextEdit();
    type(plaintext, QStringLiteral("schon getippt"));
    werkstatt.open(cipher::standardGrille(), QStringLiteral("Aus dem Hauptfenster"));
    QCOMPARE(plaintext->toPlainText(), QStringLiteral("Aus dem Hauptfenster"));
    undo(plaintext);
    QCOMPARE(plaintext->toPlainText(), QStringLiteral("schon getippt"));
}

// Through the side-2 grille "0", a square "AB" and two line breaks is its own plaintext; the
// line break an editor adds after it is dropped.
void CipherPanelTest::lineBreaksThatAreCellsStay() {
    Werkstatt werkstatt;
    werkstatt.grillePanel()->setGrille(cipher::parseKey("0"), cipher::Direction::Clockwise);
    CipherPanel* panel = werkstatt.cipherPanel();
    for (const QString& typed : {QStringLiteral("AB\n\n"), QStringLiteral("AB\n\n\n")}) {
        panel->ciphertextEdit()->setPlainText(typed);
        QTest::mouseClick(panel->decryptButton(), Qt::LeftButton);
        QVERIFY2(panel->message()->text().isEmpty(), qPrintable(panel->message()->text()));
        QCOMPARE(panel->plaintextEdit()->toPlainText(), QStringLiteral("AB\n\n"));
        QCOMPARE(fromUcs4(panel->lastRun()->ciphertext), QStringLiteral("AB\n\n"));
        QTest::mouseClick(panel->copyButton(), Qt::LeftButton);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("AB\n\n"));
    }
}

// 25 squares of the side-2 grille "0": twelve are shown, the other 13 counted; the step view
// reaches the last.
void CipherPanelTest::manySquaresShowTheFirstAndCountTheRest() {
    Werkstatt werkstatt;
    werkstatt.grillePanel()->setGrille(cipher::parseKey("0"), cipher::Direction::Clockwise);
    CipherPanel* panel = werkstatt.cipherPanel();
    panel->plaintextEdit()->setPlainText(QString(100, u'A'));
    panel->encrypt();
    QCOMPARE(panel->lastRun()->squareCount(), std::size_t{25});
    QCOMPARE(panel->squareViews().size(), CipherPanel::shownSquares);
    QVERIFY(panel->moreSquaresLabel()->isVisibleTo(panel));
    QCOMPARE(panel->moreSquaresLabel()->text(),
             QStringLiteral("… und 13 weitere Quadrate (im Schritt für Schritt)"));

    panel->plaintextEdit()->setPlainText(QStringLiteral("ABCD"));
    panel->encrypt();
    QCOMPARE(panel->squareViews().size(), std::size_t{1});
    QVERIFY(!panel->moreSquaresLabel()->isVisibleTo(panel));
}

// A text of 300,000 characters is encrypted off the event loop: meanwhile the fields take no
// input, the buttons are off and the main window's text is refused; then the ciphertext is
// cipher/'s, and Ctrl+Z takes it back.
void CipherPanelTest::longTextKeepsTheWindowAnswering() {
    Werkstatt werkstatt;
    CipherPanel* panel = werkstatt.cipherPanel();
    QString text;
    while (text.size() < 300000) {
        text += QStringLiteral("Die Werkstatt antwortet auch beim langen Text.\n");
    }
    panel->plaintextEdit()->setPlainText(text);
    type(panel->ciphertextEdit(), QStringLiteral("BEFORE"));
    panel->paddingBox()->setCurrentIndex(1);
    QSignalSpy finished(panel, &CipherPanel::runFinished);
    panel->encrypt();
    QVERIFY(panel->busy());
    QVERIFY(panel->plaintextEdit()->isReadOnly());
    QVERIFY(panel->ciphertextEdit()->isReadOnly());
    QVERIFY(!panel->encryptButton()->isEnabled());
    QVERIFY(!panel->decryptButton()->isEnabled());
    panel->decrypt(); // ignored while busy
    werkstatt.open(cipher::standardGrille(), QStringLiteral("Aus dem Hauptfenster")); // refused
    QVERIFY(!panel->message()->text().isEmpty());
    QCOMPARE(panel->plaintextEdit()->toPlainText().size(), text.size());
    QVERIFY(finished.wait(60000));
    QCOMPARE(finished.count(), 1);
    QVERIFY(!panel->busy());
    QVERIFY(!panel->ciphertextEdit()->isReadOnly());
    QVERIFY(panel->encryptButton()->isEnabled());

    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const std::u32string expected =
        cipher::encrypt(permutation, ucs4(text), cipher::Padding::character(U'X'));
    QVERIFY(panel->ciphertextEdit()->toPlainText() == fromUcs4(expected));
    QCOMPARE(panel->squareViews().size(), CipherPanel::shownSquares);
    undo(panel->ciphertextEdit());
    QCOMPARE(panel->ciphertextEdit()->toPlainText(), QStringLiteral("BEFORE"));
}

// 300,000 letters only make a ciphertext of one line, which the field holds in blocks that can
// each be laid out at once: "Geheimtext kopieren" copies it whole, and decrypting it gives the
// letters back.
void CipherPanelTest::longLineIsShownCopiedAndDecryptedWhole() {
    Werkstatt werkstatt;
    CipherPanel* panel = werkstatt.cipherPanel();
    QString letters;
    while (letters.size() < 300000) {
        letters += QStringLiteral("WERKSTATTOHNELEERZEICHEN");
    }
    panel->plaintextEdit()->setPlainText(letters);
    panel->lettersBox()->setChecked(true);
    panel->paddingBox()->setCurrentIndex(1);
    QSignalSpy finished(panel, &CipherPanel::runFinished);
    panel->encrypt();
    QVERIFY(finished.wait(60000));
    const cipher::Permutation permutation(cipher::standardGrille(), cipher::Direction::Clockwise);
    const QString expected =
        fromUcs4(cipher::encrypt(permutation, ucs4(letters), cipher::Padding::character(U'X')));
    QVERIFY(panel->ciphertextEdit()->text() == expected);
    QVERIFY(panel->ciphertextEdit()->document()->blockCount() > 1);

    QTest::mouseClick(panel->copyButton(), Qt::LeftButton);
    QVERIFY(QApplication::clipboard()->text() == expected);

    type(panel->plaintextEdit(), QStringLiteral("BEFORE"));
    panel->decrypt();
    QVERIFY(finished.wait(60000));
    QVERIFY(panel->plaintextEdit()->text().startsWith(letters));
    undo(panel->plaintextEdit());
    QCOMPARE(panel->plaintextEdit()->text(), QStringLiteral("BEFORE"));
}

// "Knacken …" is there after encrypting, not after decrypting, and hands the run's ciphertext
// to the break tab as one edit that Ctrl+Z takes back.
void CipherPanelTest::breakingTakesTheCiphertext() {
    Werkstatt werkstatt;
    CipherPanel* panel = werkstatt.cipherPanel();
    QVERIFY(!panel->breakButton()->isEnabled());
    QPlainTextEdit* breakField = werkstatt.breakPanel()->ciphertextEdit();
    type(breakField, QStringLiteral("typed before"));
    panel->plaintextEdit()->setPlainText(QStringLiteral("Treffen am Brückentor um acht"));
    panel->encrypt();
    QVERIFY(panel->breakButton()->isEnabled());
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    QCOMPARE(breakField->toPlainText(), fromUcs4(panel->lastRun()->ciphertext));
    QCOMPARE(werkstatt.tabs()->currentWidget(), static_cast<QWidget*>(werkstatt.breakPanel()));
    undo(breakField);
    QCOMPARE(breakField->toPlainText(), QStringLiteral("typed before"));

    panel->decrypt();
    QVERIFY(!panel->breakButton()->isEnabled());
}

QTEST_MAIN(CipherPanelTest)
#include "CipherPanelTest.moc"
