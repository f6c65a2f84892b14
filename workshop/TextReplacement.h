#pragma once
// Replaces the whole text of a field as one edit of its own, so that Ctrl+Z in the field brings
// the previous text back (QPlainTextEdit::setPlainText would clear the undo history).

#include <functional>

class QPlainTextEdit;
class QString;

namespace workshop {

class TextField;

void replaceText(QPlainTextEdit* edit, const QString& text);

// The same for a long text, one piece per turn of the event loop, so that the window keeps
// answering; the pieces are one edit. A line too long to lay out in one turn is held in joined
// blocks. done runs after the last piece (at once for a short text) unless the field is gone.
void replaceTextInPieces(TextField* edit, const QString& text, std::function<void()> done);

} // namespace workshop
