#pragma once
// A grid of equal cells that the owner paints through OnDrawCell, cell by cell, on GetCanvas().
// A current cell and a selection follow mouse and keys; the view scrolls only to show the current
// cell. A handler's exception ends the paint and is shown once the event is done.
// Ctrl+C and the context menu's "Kopieren" copy the square of cells as text, through OnCopyCell;
// assistive tools read the grid as a table whose cells say what OnCellText gives.

#include "Canvas.h"
#include "Color.h"
#include "Font.h"
#include "Rect.h"

#include <QSize>
#include <QWidget>
#include <functional>

class QAction;
class QPainter;
class QRegion;

namespace tk {

enum TGridDrawStateFlag : unsigned { gdSelected = 1, gdFocused = 2 };
using TGridDrawState = unsigned;

// Cell coordinates, both corners included.
struct TGridRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;

    friend bool operator==(const TGridRect&, const TGridRect&) = default;
};

class DrawGrid : public QWidget {
    Q_OBJECT

public:
    explicit DrawGrid(QWidget* parent = nullptr);

    // Rect is in client coordinates, right and bottom just outside the cell.
    std::function<void(DrawGrid* sender, int ACol, int ARow, TRect rect, TGridDrawState state)>
        OnDrawCell;
    // A cell's content in words, for assistive tools.
    std::function<QString(int ACol, int ARow)> OnCellText;
    // The character that stands for a cell in the copied square; without it nothing is copied.
    std::function<QChar(int ACol, int ARow)> OnCopyCell;

    int ColCount() const { return colCount_; }
    void SetColCount(int n);
    int RowCount() const { return rowCount_; }
    void SetRowCount(int n);
    void SetDefaultColWidth(int w);
    int GridLineWidth() const { return 1; }

    // Outer sizes, frame included; a size of 0 shows nothing.
    void SetBounds(int left, int top, int width, int height);
    void SetWidth(int w);
    void SetHeight(int h);
    int Width() const { return width(); }
    int Height() const { return height(); }

    TColor Color() const { return color_; }
    void SetColor(TColor color);
    void SetFont(const Font& font);
    Canvas& GetCanvas() { return canvas_; }

    // Paints the whole view before returning, if it is shown.
    void Repaint();

    int Col() const { return col_; }
    int Row() const { return row_; }
    TGridRect Selection() const;
    int LeftCol() const { return leftCol_; }
    int TopRow() const { return topRow_; }

    static constexpr int FrameWidth = 1;

    // Every row of cells as one line of OnCopyCell characters, each line ending in a line feed;
    // empty without OnCopyCell.
    QString CopyText() const;
    // Puts CopyText on the clipboard, if there is an OnCopyCell.
    void CopyToClipboard() const;
    // Adds an action to the context menu, after "Kopieren".
    void AddMenuAction(QAction* action);
    // OnCellText's answer; a handler's exception is shown once the event is done and gives "".
    QString CellText(int col, int row) const;
    // The cell's area in widget coordinates, wherever scrolling has put it.
    QRect CellRect(int col, int row) const;
    bool IsCellSelected(int col, int row) const;
    // The current cell is the focused one while the grid has the keyboard focus.
    bool IsCellFocused(int col, int row) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void AddCopyAction();
    // Tell assistive tools that the current cell moved, the cells' texts changed, or the
    // table's size changed.
    void NotifyCurrentCell();
    void NotifyCellsChanged();
    void NotifyTableReset();

    int ColPitch() const { return colWidth_ + GridLineWidth(); }
    int RowPitch() const { return RowHeight + GridLineWidth(); }
    int ClientWidth() const;
    int ClientHeight() const;
    // Cells shown whole from LeftCol/TopRow on; at least 1.
    int WholeCols() const;
    int WholeRows() const;
    bool HasFocusInWindow() const;
    // The cell under a point of the widget; clamped into the client area when asked to.
    bool CellAt(QPoint point, bool clamp, int& col, int& row) const;
    void MoveTo(int col, int row, bool extend);
    void ClampPosition();
    // Columns and rows that show, the last ones perhaps in part.
    QSize ShownCells() const;
    void PaintLines(QPainter& painter, QSize shown) const;
    void PaintCells(QPainter& painter, QSize shown, const QRegion& region);
    TGridDrawState StateOf(int col, int row) const;
    void ResetCanvas(TGridDrawState state);
    // False when the handler threw.
    bool PaintCell(int col, int row, const TRect& rect);
    void PaintSpareArea(QPainter& painter, QSize shown) const;
    void PaintFrame(QPainter& painter) const;

    int colCount_ = 5;
    int rowCount_ = 5;
    int colWidth_ = 64;
    static constexpr int RowHeight = 24;
    TColor color_ = clWindow;
    Font font_;
    Canvas canvas_;
    int col_ = 0;
    int row_ = 0;
    int anchorCol_ = 0;
    int anchorRow_ = 0;
    int leftCol_ = 0;
    int topRow_ = 0;
    bool dragging_ = false;
    QAction* copyAction_ = nullptr;
    QList<QAction*> menuActions_;
};

} // namespace tk
