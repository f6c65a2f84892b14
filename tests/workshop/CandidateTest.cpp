// The candidates of a break: moving through them changes nothing, activating one loads the
// cells that were broken with its grille, text and letter squares, Ctrl+Z takes that back, an
// edit of the ciphertext drops them, their padding is drawn grey, a crib with "ß" is read as the
// command line reads it, and their count is said in good German. The first break serves the tests
// that follow it.

#include "BreakPanel.h"
#include "CipherPanel.h"
#include "GrillePanel.h"
#include "LetterSquareView.h"
#include "Werkstatt.h"

#include "BlockCipher.h"
#include "GrilleText.h"
#include "LetterFolding.h"
#include "StandardGrille.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

#include <algorithm>
#include <memory>

using namespace workshop;

namespace {

QString fromUcs4(const std::u32string& text) {
    return QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size()));
}

void type(QPlainTextEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

void undo(QPlainTextEdit* edit) {
    edit->setFocus();
    QTest::keySequence(edit, QKeySequence::Undo);
}

const cipher::Permutation standard(cipher::standardGrille(), cipher::Direction::Clockwise);

} // namespace

class CandidateTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void movingThroughTheListChangesNoText();
    void paddingIsDrawnGrey();
    void activatingLoadsTheBrokenCells();
    void editingTheCiphertextDropsTheCandidates();
    void cribWithSharpSFindsTheGrille();
    void oneCandidateIsCountedInTheSingular();
    void lineBreaksThatAreCellsAreBroken();
    void automaticLanguageIsNamedInTheResult();

private:
    bool breakNow();

    std::unique_ptr<Werkstatt> werkstatt_;
    std::u32string plaintext_; // 31 letters and the padding
    std::u32string cells_;
    const QString typedPlaintext_ = QStringLiteral("mein Klartext");
    QString typedCiphertext_;
};

bool CandidateTest::breakNow() {
    BreakPanel* panel = werkstatt_->breakPanel();
    QSignalSpy finished(panel, &BreakPanel::finished);
    QTest::mouseClick(panel->breakButton(), Qt::LeftButton);
    return finished.wait(120000);
}

// The letters of the main window's sample through the standard grille, typed in groups of five
// over two lines; beside it a run of a 4 x 4 grille and texts typed since.
void CandidateTest::initTestCase() {
    werkstatt_ = std::make_unique<Werkstatt>();
    plaintext_ = cipher::foldToLetters(U"KOMM UND BRING VELMO NACH TRELLINGEN") + U"XXXXX";
    cells_ = cipher::encrypt(standard, plaintext_, {});
    const QString letters = fromUcs4(cells_);
    QString printed;
    for (qsizetype at = 0; at < letters.size(); at += 5) {
        printed += (at == 0    ? QString()
                    : at == 20 ? QStringLiteral("\n")
                               : QStringLiteral(" ")) +
                   letters.mid(at, 5);
    }
    werkstatt_->breakPanel()->ciphertextEdit()->setPlainText(printed);
    QVERIFY(breakNow());
    QVERIFY(werkstatt_->breakPanel()->candidates().size() > 1);

    werkstatt_->grillePanel()->setGrille(cipher::parseKey("0123"), cipher::Direction::Clockwise);
    CipherPanel* cipher = werkstatt_->cipherPanel();
    cipher->plaintextEdit()->setPlainText(QStringLiteral("Vier mal vier"));
    cipher->encrypt();
    typedCiphertext_ = cipher->ciphertextEdit()->toPlainText() + QStringLiteral("!");
    type(cipher->ciphertextEdit(), typedCiphertext_);
    type(cipher->plaintextEdit(), typedPlaintext_);
}

// Arrow keys, tabbing in and a new current row load nothing.
void CandidateTest::movingThroughTheListChangesNoText() {
    QListWidget* list = werkstatt_->breakPanel()->candidateList();
    CipherPanel* cipher = werkstatt_->cipherPanel();
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    list->setCurrentRow(2);
    QCOMPARE(cipher->plaintextEdit()->toPlainText(), typedPlaintext_);
    QCOMPARE(cipher->ciphertextEdit()->toPlainText(), typedCiphertext_);
    QCOMPARE(werkstatt_->grillePanel()->editor().grille().side(), 4);
    QCOMPARE(cipher->squareViews().front()->square().side, 4);
}

// The best candidate's padding, after the message as the judge read it, is drawn grey, as the
// squares draw it; the item's text stays the plain text.
void CandidateTest::paddingIsDrawnGrey() {
    BreakPanel* panel = werkstatt_->breakPanel();
    const breaker::Candidate& candidate = panel->candidates().front();
    const QString plaintext = fromUcs4(candidate.plaintexts.front());
    const auto message = static_cast<qsizetype>(candidate.messageLengths.front());
    QVERIFY(message < plaintext.size());
    const QListWidgetItem* best = panel->candidateList()->item(0);
    const QString shown = best->data(BreakPanel::kShownTextRole).toString();
    QVERIFY2(shown.endsWith(plaintext.left(message) +
                            QStringLiteral("<span style=\"color:gray\">") + plaintext.mid(message) +
                            QStringLiteral("</span>")),
             qPrintable(shown));
    QVERIFY(best->text().endsWith(plaintext));
}

// Enter on the right candidate: its grille, its text, the 36 cells without the spaces and line
// break they were typed with, and its 6 x 6 square; Ctrl+Z in each field brings the typed text
// back.
void CandidateTest::activatingLoadsTheBrokenCells() {
    BreakPanel* panel = werkstatt_->breakPanel();
    const auto& candidates = panel->candidates();
    const auto found = std::find_if(candidates.begin(), candidates.end(),
                                    [&](const auto& c) { return c.plaintext == plaintext_; });
    QVERIFY(found != candidates.end());
    panel->candidateList()->setCurrentRow(static_cast<int>(found - candidates.begin()));
    QVERIFY(panel->takeButton()->isEnabled());
    QTest::keyClick(panel->candidateList(), Qt::Key_Return);

    CipherPanel* cipher = werkstatt_->cipherPanel();
    QCOMPARE(werkstatt_->grillePanel()->editor().grille(), cipher::standardGrille());
    QCOMPARE(cipher->plaintextEdit()->toPlainText(), fromUcs4(plaintext_));
    QCOMPARE(cipher->ciphertextEdit()->toPlainText(), fromUcs4(cells_));
    QCOMPARE(cipher->squareViews().size(), std::size_t{1});
    QCOMPARE(cipher->squareViews().front()->square().side, 6);
    QCOMPARE(fromUcs4(cipher->squareViews().front()->square().cells), fromUcs4(cells_));
    QVERIFY(cipher->lastRun().has_value());
    QCOMPARE(cipher->lastRun()->textLength, plaintext_.size());

    undo(cipher->plaintextEdit());
    undo(cipher->ciphertextEdit());
    QCOMPARE(cipher->plaintextEdit()->toPlainText(), typedPlaintext_);
    QCOMPARE(cipher->ciphertextEdit()->toPlainText(), typedCiphertext_);
}

void CandidateTest::editingTheCiphertextDropsTheCandidates() {
    BreakPanel* panel = werkstatt_->breakPanel();
    QVERIFY(panel->candidateList()->count() > 0);
    QTest::keyClicks(panel->ciphertextEdit(), QStringLiteral("Q"));
    QCOMPARE(panel->candidateList()->count(), 0);
    QVERIFY(panel->candidates().empty());
    QVERIFY(!panel->takeButton()->isEnabled());
}

// "Straße" as the known word finds a text with word spaces that holds it.
void CandidateTest::cribWithSharpSFindsTheGrille() {
    const std::u32string text = U"Wir gehen heute die Straße hinab zum";
    BreakPanel* panel = werkstatt_->breakPanel();
    panel->ciphertextEdit()->setPlainText(
        fromUcs4(cipher::encrypt(standard, text, cipher::Padding::character(U' '))));
    panel->cribEdit()->setText(QStringLiteral("Straße"));
    QVERIFY(breakNow());
    const QString status = panel->statusLabel()->text();
    QVERIFY2(!panel->candidates().empty(), qPrintable(status));
    QCOMPARE(fromUcs4(panel->candidates().front().plaintext), fromUcs4(text));
    const QRegularExpressionMatch count =
        QRegularExpression(QStringLiteral("(\\d+) Kandidat(en)?\\.")).match(status);
    QVERIFY2(count.hasMatch(), qPrintable(status));
    QCOMPARE(count.captured(1).toInt(), static_cast<int>(panel->candidates().size()));
    QCOMPARE(count.captured(2).isEmpty(), panel->candidates().size() == 1);
}

// Of the eight readings of a 2 x 2 square only one holds the known word.
void CandidateTest::oneCandidateIsCountedInTheSingular() {
    BreakPanel* panel = werkstatt_->breakPanel();
    panel->ciphertextEdit()->setPlainText(QStringLiteral("ABDC"));
    panel->cribEdit()->setText(QStringLiteral("ABCD"));
    QVERIFY(breakNow());
    QCOMPARE(panel->candidates().size(), std::size_t{1});
    const QString status = panel->statusLabel()->text();
    QVERIFY2(status.contains(QStringLiteral(": 1 Kandidat.")), qPrintable(status));
}

// With the side known, line breaks that fill the square are cells, as decrypt reads them.
void CandidateTest::lineBreaksThatAreCellsAreBroken() {
    BreakPanel* panel = werkstatt_->breakPanel();
    panel->cribEdit()->clear();
    panel->sideBox()->setValue(2);
    panel->ciphertextEdit()->setPlainText(QStringLiteral("AB\n\n"));
    QVERIFY(breakNow());
    const auto& candidates = panel->candidates();
    QVERIFY2(std::any_of(candidates.begin(), candidates.end(),
                         [](const auto& c) { return c.plaintext == U"AB\n\n"; }),
             qPrintable(panel->statusLabel()->text()));
}

// "automatisch" guesses the language of the ciphertext; the result says which it took, and a
// break with a language chosen by hand says nothing of it.
void CandidateTest::automaticLanguageIsNamedInTheResult() {
    BreakPanel* panel = werkstatt_->breakPanel();
    panel->sideBox()->setValue(6);
    panel->ciphertextEdit()->setPlainText(fromUcs4(cipher::encrypt(
        standard, cipher::foldToLetters(U"Die Katze schläft auf dem warmen Sofa und"), {})));
    const int automatic = panel->languageBox()->findData(QStringLiteral("auto"));
    QVERIFY(automatic >= 0);
    QCOMPARE(panel->languageBox()->itemText(automatic), QStringLiteral("automatisch"));
    panel->languageBox()->setCurrentIndex(automatic);
    QVERIFY(breakNow());
    const QString status = panel->statusLabel()->text();
    QVERIFY2(status.contains(QStringLiteral(" Sprache automatisch gewählt: Deutsch.")),
             qPrintable(status));
    QVERIFY2(!panel->candidates().empty(), qPrintable(status));

    panel->languageBox()->setCurrentIndex(panel->languageBox()->findData(QStringLiteral("de")));
    QVERIFY(breakNow());
    QVERIFY2(!panel->statusLabel()->text().contains(QStringLiteral("automatisch")),
             qPrintable(panel->statusLabel()->text()));
}

QTEST_MAIN(CandidateTest)
#include "CandidateTest.moc"
