// A long text written into a field in pieces: its lines are laid out in blocks short enough for
// one turn of the event loop, yet the field's text, its copy and Ctrl+Z are those of the text as
// it is; a line break typed or pasted into a joined block is a line break.

#include "TextField.h"
#include "TextReplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QTextBlock>
#include <QtTest>

#include <algorithm>

using namespace workshop;

namespace {

// Letters with no line break, a megabyte long as the workshop meets it.
QString oneLine(qsizetype length, char16_t first = u'A') {
    QString text(length, Qt::Uninitialized);
    for (qsizetype i = 0; i < length; ++i) {
        text[i] = QChar(static_cast<char16_t>(first + (i * 7) % 26));
    }
    return text;
}

void write(TextField& field, const QString& text) {
    bool done = false;
    replaceTextInPieces(&field, text, [&done] { done = true; });
    QTRY_VERIFY_WITH_TIMEOUT(done, 60000);
}

int longestBlock(const TextField& field) {
    int longest = 0;
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next()) {
        longest = std::max(longest, block.length());
    }
    return longest;
}

// The first block joined to the one before, from position from on.
QTextBlock firstJoined(const TextField& field, int from = 0) {
    for (QTextBlock block = field.document()->findBlock(from); block.isValid();
         block = block.next()) {
        if (TextField::joined(block)) {
            return block;
        }
    }
    return {};
}

void typeInto(TextField& field, const QString& text) {
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, text);
}

} // namespace

class TextFieldTest : public QObject {
    Q_OBJECT

private slots:
    void longTextsAreHeldWhole_data();
    void longTextsAreHeldWhole();
    void replacingJoinedTextIsTakenBack();
    void typedLineBreaksInAJoinedBlockStay_data();
    void typedLineBreaksInAJoinedBlockStay();
    void equalPlainTextStillReplacesJoins();
    void charactersOutsideTheBmpStayWhole();
};

void TextFieldTest::longTextsAreHeldWhole_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("a megabyte of letters in one line") << oneLine(1 << 20);
    QTest::newRow("a long line, then short ones")
        << oneLine(200000) + QStringLiteral("\nzwei\n\ndrei");
    QTest::newRow("short lines, then a long line ending in a line break")
        << QStringLiteral("eins\nzwei\n") + oneLine(150000) + u'\n';
    QTest::newRow("line breaks at every cut") << QString(100000, u'\n');
}

// The field holds the text as it is, its lines laid out in short blocks; selecting all and
// copying gives the text, and one Ctrl+Z brings back what was typed.
void TextFieldTest::longTextsAreHeldWhole() {
    QFETCH(QString, text);
    TextField field;
    typeInto(field, QStringLiteral("typed before"));
    write(field, text);
    QVERIFY(field.text() == text);
    QCOMPARE_LT(longestBlock(field), 100000);

    field.selectAll();
    field.copy();
    QVERIFY(QApplication::clipboard()->text() == text);

    QTest::keySequence(&field, QKeySequence::Undo);
    QCOMPARE(field.text(), QStringLiteral("typed before"));
    QTest::keySequence(&field, QKeySequence::Redo);
    QVERIFY(field.text() == text);
}

// Two long lines one after the other: Ctrl+Z brings back the first with its joins.
void TextFieldTest::replacingJoinedTextIsTakenBack() {
    TextField field;
    const QString first = oneLine(200000);
    const QString second = oneLine(150000, u'a');
    write(field, first);
    write(field, second);
    QVERIFY(field.text() == second);
    field.setFocus();
    QTest::keySequence(&field, QKeySequence::Undo);
    QVERIFY(field.text() == first);
}

void TextFieldTest::typedLineBreaksInAJoinedBlockStay_data() {
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("pasted");
    QTest::newRow("Enter inside a joined block") << 10 << false;
    QTest::newRow("Enter where a joined block begins") << 0 << false;
    QTest::newRow("pasted line breaks inside a joined block") << 10 << true;
}

// The line break goes into the text at the cursor, and Ctrl+Z takes it out again.
void TextFieldTest::typedLineBreaksInAJoinedBlockStay() {
    QFETCH(int, offset);
    QFETCH(bool, pasted);
    TextField field;
    const QString line = oneLine(200000);
    write(field, line);
    const QTextBlock joined = firstJoined(field);
    QVERIFY(joined.isValid());
    // Positions in the field count each join, one before this block.
    const int position = joined.position() + offset;
    const int inText = position - 1;
    QTextCursor cursor = field.textCursor();
    cursor.setPosition(position);
    field.setTextCursor(cursor);
    field.setFocus();
    QString inserted = QStringLiteral("\n");
    if (pasted) {
        inserted = QStringLiteral("x\ny\n");
        QApplication::clipboard()->setText(inserted);
        field.paste();
    } else {
        QTest::keyClick(&field, Qt::Key_Return);
    }
    QString expected = line;
    expected.insert(inText, inserted);
    QVERIFY(field.text() == expected);

    QTest::keySequence(&field, QKeySequence::Undo);
    QVERIFY(field.text() == line);
}

// A field whose joined text reads "AB" while its blocks read "A", "B" is replaced by the text
// "A\nB" although that is what the blocks say.
void TextFieldTest::equalPlainTextStillReplacesJoins() {
    TextField field;
    write(field, oneLine(100000));
    const QString plain = field.toPlainText();
    QVERIFY(plain != field.text());
    replaceText(&field, plain);
    QVERIFY(field.text() == plain);
}

// A line of characters of two UTF-16 units each, one unit off the cuts: no block begins with the
// second half of one, which would show as two broken characters.
void TextFieldTest::charactersOutsideTheBmpStayWhole() {
    TextField field;
    QString text = QStringLiteral("x");
    while (text.size() < 100000) {
        text += QStringLiteral("\U0001D504");
    }
    write(field, text);
    QVERIFY(field.text() == text);
    for (QTextBlock block = field.document()->begin(); block.isValid(); block = block.next()) {
        QVERIFY2(block.text().isEmpty() || !block.text().front().isLowSurrogate(),
                 qPrintable(QStringLiteral("block %1").arg(block.blockNumber())));
    }
}

QTEST_MAIN(TextFieldTest)
#include "TextFieldTest.moc"
