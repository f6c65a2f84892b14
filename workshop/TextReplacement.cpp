#include "TextReplacement.h"

#include "TextField.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>

#include <memory>

namespace workshop {

namespace {

// Characters written in one turn of the event loop.
constexpr qsizetype pieceLength = 1 << 14;

// The end of the piece from start: the first line break after pieceLength characters, so that
// each piece adds whole lines and none is laid out twice; a line that goes on for much longer
// is cut after pieceLength characters.
qsizetype pieceEnd(const QString& text, qsizetype start) {
    if (text.size() - start <= pieceLength) {
        return text.size();
    }
    const qsizetype lineBreak = text.indexOf(u'\n', start + pieceLength);
    if (lineBreak < 0 || lineBreak - start >= 2 * pieceLength) {
        // a character outside the BMP stays whole in one block
        return start + pieceLength + (text.at(start + pieceLength - 1).isHighSurrogate() ? 1 : 0);
    }
    return lineBreak + 1;
}

struct Pieces {
    TextField* edit;
    QString text;
    qsizetype written = 0;
    std::function<void()> done;
};

// The first piece replaces the old text, each later one joins that edit; a piece that goes on
// with the line of the one before begins a joined block.
void writeNext(const std::shared_ptr<Pieces>& pieces) {
    const qsizetype end = pieceEnd(pieces->text, pieces->written);
    QTextCursor cursor(pieces->edit->document());
    int joinedBlock = -1;
    if (pieces->written == 0) {
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.removeSelectedText();
        cursor.setBlockFormat(QTextBlockFormat());
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.joinPreviousEditBlock();
        if (pieces->text.at(pieces->written - 1) != u'\n') {
            cursor.insertBlock(QTextBlockFormat());
            joinedBlock = cursor.position();
        }
    }
    cursor.insertText(pieces->text.mid(pieces->written, end - pieces->written));
    if (joinedBlock >= 0) {
        cursor.setPosition(joinedBlock);
        cursor.setBlockFormat(TextField::joinedFormat());
    }
    cursor.endEditBlock();
    pieces->written = end;
    if (pieces->written < pieces->text.size()) {
        QTimer::singleShot(0, pieces->edit, [pieces] { writeNext(pieces); });
        return;
    }
    pieces->done();
}

} // namespace

void replaceText(QPlainTextEdit* edit, const QString& text) {
    const auto* field = qobject_cast<const TextField*>(edit);
    if ((field != nullptr ? field->text() : edit->toPlainText()) == text) {
        return;
    }
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setBlockFormat(QTextBlockFormat());
    cursor.insertText(text);
    cursor.endEditBlock();
}

void replaceTextInPieces(TextField* edit, const QString& text, std::function<void()> done) {
    if (text.size() <= pieceLength) {
        replaceText(edit, text);
        done();
        return;
    }
    auto pieces = std::make_shared<Pieces>(Pieces{edit, text, 0, std::move(done)});
    writeNext(pieces);
}

} // namespace workshop
