#include "TextField.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace workshop {

namespace {

constexpr int joinProperty = QTextFormat::UserProperty + 1;

} // namespace

TextField::TextField(QWidget* parent) : QPlainTextEdit(parent) {}

QTextBlockFormat TextField::joinedFormat() {
    QTextBlockFormat format;
    format.setProperty(joinProperty, true);
    return format;
}

bool TextField::joined(const QTextBlock& block) {
    return block.isValid() && block.blockNumber() > 0 &&
           block.blockFormat().boolProperty(joinProperty);
}

QString TextField::text() const {
    return textBetween(0, document()->characterCount() - 1);
}

// Each block's separator is one character of the plain text, so positions match.
QString TextField::textBetween(int from, int to) const {
    const QString plain = document()->toPlainText();
    QString text;
    text.reserve(to - from);
    int copied = from;
    for (QTextBlock block = document()->findBlock(from).next();
         block.isValid() && block.position() <= to; block = block.next()) {
        if (joined(block)) {
            const int separator = block.position() - 1;
            text += QStringView(plain).sliced(copied, separator - copied);
            copied = separator + 1;
        }
    }
    text += QStringView(plain).sliced(copied, to - copied);
    return text;
}

QMimeData* TextField::createMimeDataFromSelection() const {
    const QTextCursor cursor = textCursor();
    auto* mime = new QMimeData;
    mime->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return mime;
}

void TextField::insertFromMimeData(const QMimeData* source) {
    const int from = textCursor().selectionStart();
    QPlainTextEdit::insertFromMimeData(source);
    breakNewBlocks(from);
}

void TextField::keyPressEvent(QKeyEvent* event) {
    const int from = textCursor().selectionStart();
    QPlainTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        breakNewBlocks(from);
    }
}

void TextField::breakNewBlocks(int from) {
    const int to = textCursor().position();
    QTextCursor cursor(document());
    bool editing = false;
    for (QTextBlock block = document()->findBlock(from).next();
         block.isValid() && block.position() <= to; block = block.next()) {
        if (!joined(block)) {
            continue;
        }
        if (!editing) {
            cursor.joinPreviousEditBlock();
            editing = true;
        }
        cursor.setPosition(block.position());
        cursor.setBlockFormat(QTextBlockFormat());
    }
    if (editing) {
        cursor.endEditBlock();
    }
}

} // namespace workshop
