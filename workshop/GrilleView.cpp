#include "GrilleView.h"

#include <QPainter>

namespace workshop {

namespace {

struct CellLook {
    QColor fill;
    bool crossed;
};

CellLook lookOf(GrilleEditor::CellState state) {
    switch (state) {
    case GrilleEditor::CellState::Hole:
        return {QColor(255, 255, 240), false};
    case GrilleEditor::CellState::Closed:
        return {QColor(60, 60, 70), false};
    case GrilleEditor::CellState::Blocked:
        return {QColor(110, 110, 120), true};
    }
    return {Qt::black, false};
}

} // namespace

GrilleView::GrilleView(const GrilleEditor& editor, QWidget* parent)
    : SquareTable(parent), editor_(editor) {
    setAccessibleName(tr("Schablone"));
    contentChanged();
}

QString GrilleView::cellText(int row, int column) const {
    switch (editor_.state({row, column})) {
    case GrilleEditor::CellState::Hole:
        return tr("Loch");
    case GrilleEditor::CellState::Closed:
        return tr("geschlossen");
    case GrilleEditor::CellState::Blocked:
        return tr("gesperrt");
    }
    return {};
}

QString GrilleView::copyText() const {
    QString text;
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            text += editor_.grille().isOpen({row, column}) ? u'O' : u'#';
        }
        text += u'\n';
    }
    return text;
}

void GrilleView::paintCell(QPainter& painter, const QRect& rect, int row, int column) const {
    const CellLook look = lookOf(editor_.state({row, column}));
    painter.fillRect(rect, look.fill);
    if (look.crossed) {
        painter.setPen(QPen(QColor(200, 200, 210), 1.5));
        const QRect inner = rect.adjusted(rect.width() / 4, rect.height() / 4, -rect.width() / 4,
                                          -rect.height() / 4);
        painter.drawLine(inner.topLeft(), inner.bottomRight());
        painter.drawLine(inner.topRight(), inner.bottomLeft());
    }
}

} // namespace workshop
