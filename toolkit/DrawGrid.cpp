#include "DrawGrid.h"

#include "AccessibleFactory.h"
#include "Application.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace tk {

namespace {

// Hands the painter to the canvas and takes it back however the paint ends.
class CanvasSession {
public:
    CanvasSession(Canvas& canvas, QPainter& painter) : canvas_(canvas) { canvas_.Begin(&painter); }
    ~CanvasSession() { canvas_.End(); }
    CanvasSession(const CanvasSession&) = delete;
    CanvasSession& operator=(const CanvasSession&) = delete;

private:
    Canvas& canvas_;
};

} // namespace

DrawGrid::DrawGrid(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(320, 120);
    AddCopyAction();
    AccessibleFactory::Install();
}

void DrawGrid::SetColCount(int n) {
    colCount_ = std::max(n, 1);
    ClampPosition();
    update();
    NotifyTableReset();
}

void DrawGrid::SetRowCount(int n) {
    rowCount_ = std::max(n, 1);
    ClampPosition();
    update();
    NotifyTableReset();
}

void DrawGrid::SetDefaultColWidth(int w) {
    colWidth_ = std::max(w, 0);
    ClampPosition();
    update();
}

void DrawGrid::SetBounds(int left, int top, int width, int height) {
    setGeometry(left, top, std::max(width, 0), std::max(height, 0));
}

void DrawGrid::SetWidth(int w) {
    resize(std::max(w, 0), height());
}

void DrawGrid::SetHeight(int h) {
    resize(width(), std::max(h, 0));
}

void DrawGrid::SetColor(TColor color) {
    color_ = color;
    update();
}

void DrawGrid::SetFont(const Font& font) {
    font_ = font;
    update();
}

void DrawGrid::Repaint() {
    if (isVisible()) {
        repaint();
    }
    NotifyCellsChanged();
}

TGridRect DrawGrid::Selection() const {
    return {std::min(anchorCol_, col_), std::min(anchorRow_, row_), std::max(anchorCol_, col_),
            std::max(anchorRow_, row_)};
}

int DrawGrid::ClientWidth() const {
    return std::max(width() - 2 * FrameWidth, 0);
}

int DrawGrid::ClientHeight() const {
    return std::max(height() - 2 * FrameWidth, 0);
}

int DrawGrid::WholeCols() const {
    const int whole = ClientWidth() >= colWidth_ ? (ClientWidth() - colWidth_) / ColPitch() + 1 : 0;
    return std::max(whole, 1);
}

int DrawGrid::WholeRows() const {
    const int whole =
        ClientHeight() >= RowHeight ? (ClientHeight() - RowHeight) / RowPitch() + 1 : 0;
    return std::max(whole, 1);
}

// The window's focus widget keeps its focus cell while another window is active.
bool DrawGrid::HasFocusInWindow() const {
    return hasFocus() || window()->focusWidget() == this;
}

bool DrawGrid::CellAt(QPoint point, bool clamp, int& col, int& row) const {
    int x = point.x() - FrameWidth;
    int y = point.y() - FrameWidth;
    if (clamp) {
        x = std::clamp(x, 0, std::max(ClientWidth() - 1, 0));
        y = std::clamp(y, 0, std::max(ClientHeight() - 1, 0));
    } else if (x < 0 || y < 0 || x >= ClientWidth() || y >= ClientHeight()) {
        return false;
    }
    col = leftCol_ + x / ColPitch();
    row = topRow_ + y / RowPitch();
    if (clamp) {
        col = std::min(col, colCount_ - 1);
        row = std::min(row, rowCount_ - 1);
    }
    return col < colCount_ && row < rowCount_;
}

void DrawGrid::MoveTo(int col, int row, bool extend) {
    col_ = std::clamp(col, 0, colCount_ - 1);
    row_ = std::clamp(row, 0, rowCount_ - 1);
    if (!extend) {
        anchorCol_ = col_;
        anchorRow_ = row_;
    }
    if (col_ < leftCol_) {
        leftCol_ = col_;
    } else if (col_ >= leftCol_ + WholeCols()) {
        leftCol_ = col_ - WholeCols() + 1;
    }
    if (row_ < topRow_) {
        topRow_ = row_;
    } else if (row_ >= topRow_ + WholeRows()) {
        topRow_ = row_ - WholeRows() + 1;
    }
    update();
    NotifyCurrentCell();
}

// Keeps the cells in range and leaves no empty space behind the last column or row while
// columns or rows are scrolled out on the other side.
void DrawGrid::ClampPosition() {
    col_ = std::min(col_, colCount_ - 1);
    row_ = std::min(row_, rowCount_ - 1);
    anchorCol_ = std::min(anchorCol_, colCount_ - 1);
    anchorRow_ = std::min(anchorRow_, rowCount_ - 1);
    leftCol_ = std::min(leftCol_, std::max(colCount_ - WholeCols(), 0));
    topRow_ = std::min(topRow_, std::max(rowCount_ - WholeRows(), 0));
}

void DrawGrid::paintEvent(QPaintEvent* event) {
    if (width() <= 0 || height() <= 0) {
        return;
    }
    try {
        QPainter painter(this);
        const QSize shown = ShownCells();
        painter.save();
        painter.translate(FrameWidth, FrameWidth);
        painter.setClipRect(0, 0, ClientWidth(), ClientHeight());
        PaintLines(painter, shown);
        PaintCells(painter, shown, event->region());
        PaintSpareArea(painter, shown);
        painter.restore();
        PaintFrame(painter);
    } catch (...) {
        Application::HandleExceptionLater(std::current_exception());
    }
}

QSize DrawGrid::ShownCells() const {
    const int cols = std::min(colCount_ - leftCol_, (ClientWidth() + ColPitch() - 1) / ColPitch());
    const int rows = std::min(rowCount_ - topRow_, (ClientHeight() + RowPitch() - 1) / RowPitch());
    return {cols, rows};
}

// Silver lines, or grey ones where silver would not show on the background.
void DrawGrid::PaintLines(QPainter& painter, QSize shown) const {
    const bool silver = (ToQColor(color_).rgb() & 0xFFFFFF) == 0xC0C0C0;
    const QColor lines = ToQColor(silver ? clGray : clSilver);
    for (int c = 0; c < shown.width(); ++c) {
        painter.fillRect(c * ColPitch() + colWidth_, 0, GridLineWidth(),
                         shown.height() * RowPitch(), lines);
    }
    for (int r = 0; r < shown.height(); ++r) {
        painter.fillRect(0, r * RowPitch() + RowHeight, shown.width() * ColPitch(), GridLineWidth(),
                         lines);
    }
}

// Cells outside the damaged region are skipped; a handler's exception ends the cells.
void DrawGrid::PaintCells(QPainter& painter, QSize shown, const QRegion& region) {
    const CanvasSession session(canvas_, painter);
    for (int r = 0; r < shown.height(); ++r) {
        for (int c = 0; c < shown.width(); ++c) {
            const TRect rect{c * ColPitch(), r * RowPitch(), c * ColPitch() + colWidth_,
                             r * RowPitch() + RowHeight};
            const QRect area(rect.Left + FrameWidth, rect.Top + FrameWidth, rect.Width(),
                             rect.Height());
            if (region.intersects(area) && !PaintCell(leftCol_ + c, topRow_ + r, rect)) {
                return;
            }
        }
    }
}

TGridDrawState DrawGrid::StateOf(int col, int row) const {
    const TGridRect selection = Selection();
    TGridDrawState state = 0;
    if (col >= selection.Left && col <= selection.Right && row >= selection.Top &&
        row <= selection.Bottom) {
        state |= gdSelected;
    }
    if (col == col_ && row == row_ && HasFocusInWindow()) {
        state |= gdFocused;
    }
    return state;
}

// Each cell starts with the view's font and colour, or the highlight colours for a selected cell
// that does not carry the focus outline.
void DrawGrid::ResetCanvas(TGridDrawState state) {
    canvas_.SetFont(font_);
    if ((state & gdSelected) != 0 && (state & gdFocused) == 0) {
        canvas_.SetBrushColor(clHighlight);
        canvas_.SetFontColor(clHighlightText);
    } else {
        canvas_.SetBrushColor(color_);
    }
}

bool DrawGrid::PaintCell(int col, int row, const TRect& rect) {
    const TGridDrawState state = StateOf(col, row);
    ResetCanvas(state);
    canvas_.FillRect(rect);
    if (OnDrawCell) {
        try {
            OnDrawCell(this, col, row, rect, state);
        } catch (...) {
            Application::HandleExceptionLater(std::current_exception());
            return false;
        }
    }
    if ((state & gdFocused) != 0) {
        canvas_.DrawFocusRect(rect);
    }
    return true;
}

// The client area right of and below the cells.
void DrawGrid::PaintSpareArea(QPainter& painter, QSize shown) const {
    const int gridWidth = shown.width() * ColPitch();
    const int gridHeight = shown.height() * RowPitch();
    const QColor background = ToQColor(color_);
    painter.fillRect(gridWidth, 0, ClientWidth() - gridWidth, ClientHeight(), background);
    painter.fillRect(0, gridHeight, gridWidth, ClientHeight() - gridHeight, background);
}

// Sunken: shadow on the top and left, light on the bottom and right.
void DrawGrid::PaintFrame(QPainter& painter) const {
    const QColor shadow = ToQColor(clBtnShadow);
    const QColor light = ToQColor(clBtnHighlight);
    painter.fillRect(0, 0, width() - 1, FrameWidth, shadow);
    painter.fillRect(0, 0, FrameWidth, height() - 1, shadow);
    painter.fillRect(0, height() - FrameWidth, width(), FrameWidth, light);
    painter.fillRect(width() - FrameWidth, 0, FrameWidth, height(), light);
}

void DrawGrid::resizeEvent(QResizeEvent* event) {
    ClampPosition();
    QWidget::resizeEvent(event);
}

void DrawGrid::mousePressEvent(QMouseEvent* event) {
    Application::Dispatch([&] {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        setFocus(Qt::MouseFocusReason);
        int col = 0;
        int row = 0;
        if (CellAt(event->position().toPoint(), false, col, row)) {
            MoveTo(col, row, (event->modifiers() & Qt::ShiftModifier) != 0);
            dragging_ = true;
        }
    });
}

void DrawGrid::mouseMoveEvent(QMouseEvent* event) {
    Application::Dispatch([&] {
        int col = 0;
        int row = 0;
        if (dragging_ && (event->buttons() & Qt::LeftButton) != 0 &&
            CellAt(event->position().toPoint(), true, col, row) && (col != col_ || row != row_)) {
            MoveTo(col, row, true);
        }
    });
}

void DrawGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        dragging_ = false;
    }
}

void DrawGrid::keyPressEvent(QKeyEvent* event) {
    Application::Dispatch([&] {
        const bool ctrl = (event->modifiers() & Qt::ControlModifier) != 0;
        int col = col_;
        int row = row_;
        switch (event->key()) {
        case Qt::Key_Left:
            --col;
            break;
        case Qt::Key_Right:
            ++col;
            break;
        case Qt::Key_Up:
            --row;
            break;
        case Qt::Key_Down:
            ++row;
            break;
        case Qt::Key_Home:
            col = 0;
            row = ctrl ? 0 : row;
            break;
        case Qt::Key_End:
            col = colCount_ - 1;
            row = ctrl ? rowCount_ - 1 : row;
            break;
        case Qt::Key_PageUp:
            row -= WholeRows();
            break;
        case Qt::Key_PageDown:
            row += WholeRows();
            break;
        default:
            QWidget::keyPressEvent(event);
            return;
        }
        MoveTo(col, row, (event->modifiers() & Qt::ShiftModifier) != 0);
        event->accept();
    });
}

void DrawGrid::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    NotifyCurrentCell();
}

void DrawGrid::AddCopyAction() {
    copyAction_ = new QAction(QStringLiteral("Kopieren"), this);
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this,
            [this] { Application::Dispatch([this] { CopyToClipboard(); }); });
    addAction(copyAction_);
}

void DrawGrid::AddMenuAction(QAction* action) {
    menuActions_.append(action);
}

void DrawGrid::contextMenuEvent(QContextMenuEvent* event) {
    copyAction_->setEnabled(bool(OnCopyCell));
    QMenu menu(this);
    menu.addAction(copyAction_);
    menu.addActions(menuActions_);
    menu.exec(event->globalPos());
    copyAction_->setEnabled(true);
}

QString DrawGrid::CopyText() const {
    QString text;
    if (!OnCopyCell) {
        return text;
    }
    text.reserve(rowCount_ * (colCount_ + 1));
    for (int row = 0; row < rowCount_; ++row) {
        for (int col = 0; col < colCount_; ++col) {
            text += OnCopyCell(col, row);
        }
        text += u'\n';
    }
    return text;
}

void DrawGrid::CopyToClipboard() const {
    if (OnCopyCell) {
        QGuiApplication::clipboard()->setText(CopyText());
    }
}

QString DrawGrid::CellText(int col, int row) const {
    if (!OnCellText) {
        return {};
    }
    try {
        return OnCellText(col, row);
    } catch (...) {
        Application::HandleExceptionLater(std::current_exception());
        return {};
    }
}

QRect DrawGrid::CellRect(int col, int row) const {
    return QRect(FrameWidth + (col - leftCol_) * ColPitch(),
                 FrameWidth + (row - topRow_) * RowPitch(), ColPitch() - GridLineWidth(),
                 RowPitch() - GridLineWidth());
}

bool DrawGrid::IsCellSelected(int col, int row) const {
    const TGridRect selection = Selection();
    return col >= selection.Left && col <= selection.Right && row >= selection.Top &&
           row <= selection.Bottom;
}

bool DrawGrid::IsCellFocused(int col, int row) const {
    return hasFocus() && col == col_ && row == row_;
}

void DrawGrid::NotifyCurrentCell() {
    if (QAccessible::isActive() && hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(row_ * colCount_ + col_);
        QAccessible::updateAccessibility(&event);
    }
}

void DrawGrid::NotifyCellsChanged() {
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::DataChanged);
        event.setFirstRow(0);
        event.setFirstColumn(0);
        event.setLastRow(rowCount_ - 1);
        event.setLastColumn(colCount_ - 1);
        QAccessible::updateAccessibility(&event);
    }
}

void DrawGrid::NotifyTableReset() {
    if (QAccessible::isActive()) {
        QAccessibleTableModelChangeEvent event(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace tk
