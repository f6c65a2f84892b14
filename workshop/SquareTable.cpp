#include "SquareTable.h"

#include "SquareTableAccessible.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <algorithm>

namespace workshop {

SquareTable::SquareTable(QWidget* parent) : QWidget(parent) {
    SquareTableAccessible::install();
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    copyAction_ = new QAction(tr("Kopieren"), this);
    copyAction_->setShortcut(QKeySequence::Copy);
    copyAction_->setShortcutContext(Qt::WidgetShortcut);
    connect(copyAction_, &QAction::triggered, this, [this] { copyToClipboard(); });
    addAction(copyAction_);
}

int SquareTable::cellSize() const {
    return qRound(fontMetrics().height() * cellLines_);
}

int SquareTable::readableCell() const {
    return fontMetrics().height() + 4;
}

void SquareTable::setCellLines(qreal lines) {
    cellLines_ = lines;
    updateGeometry();
    update();
}

QSize SquareTable::sizeHint() const {
    const int extent = side() * cellSize() + 2;
    return {extent, extent};
}

void SquareTable::setScrolled(bool scrolled) {
    scrolled_ = scrolled;
    updateGeometry();
}

QSize SquareTable::minimumSizeHint() const {
    if (side() <= fullSizeSides) {
        const int extent = side() * cellSize() + 2;
        return {extent, extent};
    }
    // Unscrolled, no more room than a square of this many readable cells takes.
    constexpr int largestReadable = 16;
    const int cells = scrolled_ ? side() : std::min(side(), largestReadable);
    const int extent = cells * readableCell() + 2;
    return {extent, extent};
}

// Cells stay square, as large as the room allows up to cellSize(), centred.
QRect SquareTable::cellRect(int row, int column) const {
    const int size = std::min(
        {(width() - 2) / std::max(side(), 1), (height() - 2) / std::max(side(), 1), cellSize()});
    const int extent = side() * size;
    const QPoint corner((width() - extent) / 2, (height() - extent) / 2);
    return {corner.x() + column * size, corner.y() + row * size, size, size};
}

bool SquareTable::cellAt(QPoint point, int& row, int& column) const {
    for (int r = 0; r < side(); ++r) {
        for (int c = 0; c < side(); ++c) {
            if (cellRect(r, c).contains(point)) {
                row = r;
                column = c;
                return true;
            }
        }
    }
    return false;
}

void SquareTable::setFocusCell(int row, int column) {
    focusRow_ = std::clamp(row, 0, side() - 1);
    focusColumn_ = std::clamp(column, 0, side() - 1);
    update();
    emit focusCellMoved(cellRect(focusRow_, focusColumn_));
    if (hasFocus()) {
        QAccessibleEvent event(this, QAccessible::Focus);
        event.setChild(focusRow_ * side() + focusColumn_);
        QAccessible::updateAccessibility(&event);
    }
}

void SquareTable::addMenuAction(QAction* action) {
    menuActions_.append(action);
}

void SquareTable::contentChanged() {
    if (side() != shownSide_) {
        shownSide_ = side();
        updateGeometry();
        setFocusCell(focusRow_, focusColumn_);
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    } else {
        QAccessibleTableModelChangeEvent changed(this,
                                                 QAccessibleTableModelChangeEvent::DataChanged);
        changed.setFirstRow(0);
        changed.setLastRow(side() - 1);
        changed.setFirstColumn(0);
        changed.setLastColumn(side() - 1);
        QAccessible::updateAccessibility(&changed);
    }
    update();
}

void SquareTable::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            paintCell(painter, cellRect(row, column), row, column);
        }
    }
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(Qt::NoBrush);
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            painter.drawRect(cellRect(row, column));
        }
    }
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 3));
        painter.drawRect(cellRect(focusRow_, focusColumn_).adjusted(2, 2, -2, -2));
    }
}

void SquareTable::mousePressEvent(QMouseEvent* event) {
    int row = 0;
    int column = 0;
    if (event->button() != Qt::LeftButton || !cellAt(event->position().toPoint(), row, column)) {
        QWidget::mousePressEvent(event);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    setFocusCell(row, column);
    emit cellActivated(row, column);
}

void SquareTable::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Left:
        setFocusCell(focusRow_, focusColumn_ - 1);
        break;
    case Qt::Key_Right:
        setFocusCell(focusRow_, focusColumn_ + 1);
        break;
    case Qt::Key_Up:
        setFocusCell(focusRow_ - 1, focusColumn_);
        break;
    case Qt::Key_Down:
        setFocusCell(focusRow_ + 1, focusColumn_);
        break;
    case Qt::Key_Space:
        emit cellActivated(focusRow_, focusColumn_);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SquareTable::contextMenuEvent(QContextMenuEvent* event) {
    copyAction_->setEnabled(!copyText().isEmpty());
    QMenu menu(this);
    menu.addAction(copyAction_);
    menu.addActions(menuActions_);
    menu.exec(event->globalPos());
    copyAction_->setEnabled(true);
}

void SquareTable::copyToClipboard() const {
    const QString text = copyText();
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}

} // namespace workshop
