#include "TextReplacement.h"

#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>

#include <memory>

namespace workshop {

namespace {

// Characters written in one turn of the event loop.
constexpr qsizetype pieceLength = 1 << 15;

// The end of the piece from start: the first line break after pieceLength characters, so that
// each piece adds whole paragraphs and none is laid out twice.
qsizetype pieceEnd(const QString& text, qsizetype start) {
    if (text.size() - start <= pieceLength) {
        return text.size();
    }
    const qsizetype lineBreak = text.indexOf(u'\n', start + pieceLength);
    return lineBreak < 0 ? text.size() : lineBreak + 1;
}

struct Pieces {
    QPlainTextEdit* edit;
    QString text;
    qsizetype written = 0;
    std::function<void()> done;
};

// The first piece replaces the old text, each later one joins that edit.
void writeNext(const std::shared_ptr<Pieces>& pieces) {
    const qsizetype end = pieceEnd(pieces->text, pieces->written);
    QTextCursor cursor(pieces->edit->document());
    if (pieces->written == 0) {
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
    } else {
        cursor.movePosition(QTextCursor::End);
        cursor.joinPreviousEditBlock();
    }
    cursor.insertText(pieces->text.mid(pieces->written, end - pieces->written));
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
    if (edit->toPlainText() == text) {
        return;
    }
    QTextCursor cursor(edit->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
}

void replaceTextInPieces(QPlainTextEdit* edit, const QString& text, std::function<void()> done) {
    if (text.size() <= pieceLength) {
        replaceText(edit, text);
        done();
        return;
    }
    auto pieces = std::make_shared<Pieces>(Pieces{edit, text, 0, std::move(done)});
    writeNext(pieces);
}

} // namespace workshop
