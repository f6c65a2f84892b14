#include "BareGrid.h"

#include <QPainter>

BareGrid::BareGrid(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFixedSize(Side, Side);
}

void BareGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    for (int i = 0; i <= Cells; ++i) {
        const int at = i * (CellSide + 1);
        painter.fillRect(at, 0, 1, Side, Qt::gray);
        painter.fillRect(0, at, Side, 1, Qt::gray);
    }
}
