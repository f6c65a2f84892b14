#pragma once
// A square of equal cells that a subclass paints and names: the cell size follows the font, and
// so the zoom; a square of up to fullSizeSides is drawn at that size, larger ones may shrink to
// a readable one. The arrow keys move a focused cell, Ctrl+C and the context menu's "Kopieren" copy
// the square as text, and assistive tools read it as a table (SquareTableAccessible) whose cells
// say cellText.

#include <QWidget>

class QAction;

namespace workshop {

class SquareTable : public QWidget {
    Q_OBJECT

public:
    static constexpr int fullSizeSides = 8;

    explicit SquareTable(QWidget* parent = nullptr);

    virtual int side() const = 0;
    // A cell's content in words, for assistive tools.
    virtual QString cellText(int row, int column) const = 0;
    // The square as text, one line per row, or empty when there is nothing to copy.
    virtual QString copyText() const = 0;

    int focusRow() const { return focusRow_; }
    int focusColumn() const { return focusColumn_; }
    void setFocusCell(int row, int column);
    // The cell's area in widget coordinates.
    QRect cellRect(int row, int column) const;
    // False when the point is outside every cell.
    bool cellAt(QPoint point, int& row, int& column) const;
    // Adds an action to the context menu, after "Kopieren".
    void addMenuAction(QAction* action);

    // In a scroll area the cells keep a readable size and the square scrolls; elsewhere a large
    // square shrinks its cells below that rather than grow the window past the screen.
    void setScrolled(bool scrolled);
    // The cell drawn when there is room for it, this many lines of the font high (2 unless set).
    void setCellLines(qreal lines);
    int cellSize() const;
    // The smallest cell that is still read.
    int readableCell() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // Space on the focused cell, or a click on a cell.
    void cellActivated(int row, int column);
    // The focused cell moved; cell is its area, for a scroll area to bring into view.
    void focusCellMoved(const QRect& cell);

protected:
    virtual void paintCell(QPainter& painter, const QRect& rect, int row, int column) const = 0;
    // Call after the side or the cells' contents change.
    void contentChanged();

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void copyToClipboard() const;

    int focusRow_ = 0;
    int focusColumn_ = 0;
    QAction* copyAction_;
    QList<QAction*> menuActions_;
    int shownSide_ = 0;
    bool scrolled_ = false;
    qreal cellLines_ = 2;
};

} // namespace workshop
