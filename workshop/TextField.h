#pragma once
// A plain text field that may hold a long line in several blocks joined without a line break, so
// that each block is laid out on its own and a line of a megabyte does not stall the window.
// text() and copying give the text without those joins; a line break the user types or pastes is
// always one.

#include <QPlainTextEdit>
#include <QTextBlockFormat>

class QTextBlock;

namespace workshop {

class TextField : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit TextField(QWidget* parent = nullptr);

    // The text, the joins left out.
    QString text() const;
    // The format of a block that goes on from the one before it without a line break.
    static QTextBlockFormat joinedFormat();
    static bool joined(const QTextBlock& block);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The text from position from up to to, the joins left out.
    QString textBetween(int from, int to) const;
    // Blocks begun between from and the cursor by the user's own line breaks break from the one
    // before, in the edit that made them.
    void breakNewBlocks(int from);
};

} // namespace workshop
