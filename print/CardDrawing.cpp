#include "CardDrawing.h"

#include "PrintDocument.h"

#include <QPainter>
#include <QPen>

#include <algorithm>

namespace print {

namespace {

constexpr double numberEm = 6.0;
constexpr double labelEm = 2.6;
constexpr double borderWidth = 0.6;
constexpr double gridLineWidth = 0.2;
constexpr double outlineWidth = 0.25;
constexpr double hatchWidth = 0.15;
constexpr double cutMarkWidth = 0.2;
constexpr double cutMarkGap = 1.0;
const QColor cardOutlineGrey(128, 128, 128);
const QColor gridGrey(200, 200, 200);
const QColor holeGrey(160, 160, 160);
const QColor hatchGrey(112, 112, 112);
const QColor cutGrey(64, 64, 64);
const QString sansFamily = QStringLiteral("DejaVu Sans");

QPen pen(const QColor& colour, double width) {
    QPen result(colour, width);
    result.setJoinStyle(Qt::MiterJoin);
    result.setCapStyle(Qt::FlatCap);
    return result;
}

} // namespace

CardDrawing::CardDrawing(const cipher::Grille& grille, cipher::Direction direction,
                         double cellMillimetres)
    : grille_(grille), direction_(direction), cell_(cellMillimetres) {}

CardDrawing::Edge CardDrawing::edgeUpIn(int position) const {
    // A clockwise quarter turn brings each edge to the next one clockwise, the left edge to the
    // top.
    const int clockwiseTurns = direction_ == cipher::Direction::Clockwise ? position : -position;
    return static_cast<Edge>(((-clockwiseTurns) % 4 + 4) % 4);
}

void CardDrawing::paint(QPainter& painter, QPointF topLeft, const QString& cornerLabel) const {
    const QRectF card(topLeft, QSizeF(side(), side()));
    const QRectF grid = card.adjusted(band, band, -band, -band);
    painter.setPen(pen(cardOutlineGrey, 0.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(card);
    paintCells(painter, grid);
    const double half = borderWidth / 2;
    painter.setPen(pen(Qt::black, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(grid.adjusted(-half, -half, half, half));
    paintEdgeNumbers(painter, grid);
    if (!cornerLabel.isEmpty()) {
        painter.setPen(Qt::black);
        painter.setFont(PrintDocument::fontOfHeight(painter, sansFamily, labelEm));
        painter.drawText(QRectF(topLeft, QSizeF(band, band)), Qt::AlignCenter, cornerLabel);
    }
}

void CardDrawing::paintCutMarks(QPainter& painter, QPointF topLeft) const {
    painter.setPen(pen(Qt::black, cutMarkWidth));
    const double s = side();
    for (const QPointF corner :
         {topLeft, topLeft + QPointF(s, 0), topLeft + QPointF(0, s), topLeft + QPointF(s, s)}) {
        // Outward from the corner along both edges' lines, leaving a gap at the card.
        const double dx = corner.x() > topLeft.x() ? 1 : -1;
        const double dy = corner.y() > topLeft.y() ? 1 : -1;
        painter.drawLine(corner + QPointF(dx * cutMarkGap, 0),
                         corner + QPointF(dx * cutMarkReach, 0));
        painter.drawLine(corner + QPointF(0, dy * cutMarkGap),
                         corner + QPointF(0, dy * cutMarkReach));
    }
}

void CardDrawing::paintCells(QPainter& painter, const QRectF& grid) const {
    painter.setPen(pen(gridGrey, gridLineWidth));
    for (int line = 1; line < grille_.side(); ++line) {
        const double offset = line * cell_;
        painter.drawLine(QPointF(grid.left() + offset, grid.top()),
                         QPointF(grid.left() + offset, grid.bottom()));
        painter.drawLine(QPointF(grid.left(), grid.top() + offset),
                         QPointF(grid.right(), grid.top() + offset));
    }
    for (const cipher::Cell hole : grille_.holes()) {
        paintHole(painter, QRectF(grid.left() + hole.column * cell_, grid.top() + hole.row * cell_,
                                  cell_, cell_));
    }
}

void CardDrawing::paintHole(QPainter& painter, const QRectF& cell) const {
    const double inset = std::min(0.4, cell_ * 0.08);
    const QRectF hole = cell.adjusted(inset, inset, -inset, -inset);
    painter.setPen(Qt::NoPen);
    painter.setBrush(holeGrey);
    painter.drawRect(hole);

    // Strokes rising to the right, cut to the hole: the points with x + y = sum.
    painter.setPen(pen(hatchGrey, hatchWidth));
    const double spacing = hole.width() / 3;
    for (double sum = hole.left() + hole.top() + spacing / 2; sum < hole.right() + hole.bottom();
         sum += spacing) {
        const double fromX = std::max(hole.left(), sum - hole.bottom());
        const double toX = std::min(hole.right(), sum - hole.top());
        painter.drawLine(QPointF(fromX, sum - fromX), QPointF(toX, sum - toX));
    }

    const double half = std::min(outlineWidth, cell_ * 0.04) / 2;
    painter.setPen(pen(cutGrey, 2 * half));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(hole.adjusted(half, half, -half, -half));
}

void CardDrawing::paintEdgeNumbers(QPainter& painter, const QRectF& grid) const {
    const QPointF centre = grid.center();
    const double outward = grid.width() / 2 + band / 2;
    painter.setPen(Qt::black);
    QFont font = PrintDocument::fontOfHeight(painter, sansFamily, numberEm);
    font.setBold(true);
    painter.setFont(font);
    for (int position = 0; position < 4; ++position) {
        // Edges lie clockwise from the top, a quarter turn apart; the number is turned so that
        // it reads upright once its edge is up.
        const double degrees = 90.0 * static_cast<int>(edgeUpIn(position));
        painter.save();
        painter.translate(centre);
        painter.rotate(degrees);
        painter.translate(0, -outward);
        painter.drawText(QRectF(-band / 2, -band / 2, band, band), Qt::AlignCenter,
                         QString::number(position + 1));
        painter.restore();
    }
}

} // namespace print
