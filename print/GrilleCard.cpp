#include "GrilleCard.h"

#include "GrilleText.h"
#include "PrintError.h"

#include <QLocale>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

constexpr double pageMargin = 10.0;
constexpr double band = 10.0;
constexpr double numberEm = 6.0;
constexpr double textGap = 5.0;
constexpr double captionEm = 3.5;
constexpr double captionLine = 5.0;
constexpr double instructionEm = 3.0;
constexpr double instructionLine = 4.2;
constexpr int instructionLines = 3;
constexpr double instructionGap = 1.0;
constexpr double keyEm = 3.0;
constexpr double keyLine = 4.0;
// DejaVu Sans Mono advances 0.602 em; a little more leaves room for another face.
constexpr double keyAdvance = 0.62 * keyEm;

constexpr double borderWidth = 0.6;
constexpr double gridLineWidth = 0.2;
constexpr double outlineWidth = 0.25;
constexpr double hatchWidth = 0.15;
const QColor cardOutlineGrey(128, 128, 128);
const QColor gridGrey(200, 200, 200);
const QColor holeGrey(160, 160, 160);
const QColor hatchGrey(112, 112, 112);
const QColor cutGrey(64, 64, 64);

const QString sansFamily = QStringLiteral("DejaVu Sans");
const QString monoFamily = QStringLiteral("DejaVu Sans Mono");

QSizeF printable(const QPageSize& page) {
    const QSizeF size = page.size(QPageSize::Millimeter);
    return {size.width() - 2 * pageMargin, size.height() - 2 * pageMargin};
}

QPen pen(const QColor& colour, double width) {
    QPen result(colour, width);
    result.setJoinStyle(Qt::MiterJoin);
    result.setCapStyle(Qt::FlatCap);
    return result;
}

QString millimetres(double value) {
    return QLocale(QLocale::German).toString(value, 'f', 1);
}

QString turnWords(cipher::Direction direction) {
    return direction == cipher::Direction::Clockwise ? QStringLiteral("im Uhrzeigersinn")
                                                     : QStringLiteral("gegen den Uhrzeigersinn");
}

} // namespace

GrilleCard::GrilleCard(const cipher::Grille& grille, cipher::Direction direction,
                       double cellMillimetres)
    : grille_(grille), direction_(direction), cell_(cellMillimetres),
      key_(QString::fromStdString(cipher::formatKey(grille))), pageSize_(QPageSize::A4) {
    if (!std::isfinite(cell_) || cell_ <= 0) {
        throw PrintError(QStringLiteral("Die Feldgröße muss eine positive Zahl in mm sein"));
    }
    if (!fitsOn(pageSize_)) {
        pageSize_ = QPageSize(QPageSize::A3);
        if (!fitsOn(pageSize_)) {
            throw PrintError(refusal());
        }
    }
}

int GrilleCard::keyLineCount(double textWidth) const {
    const auto perLine = std::max<qsizetype>(1, static_cast<qsizetype>(textWidth / keyAdvance));
    return static_cast<int>((key_.size() + perLine - 1) / perLine);
}

double GrilleCard::textHeight(double textWidth) const {
    return textGap + captionLine + keyLineCount(textWidth) * keyLine + instructionGap +
           instructionLines * instructionLine;
}

bool GrilleCard::fitsOn(const QPageSize& page) const {
    const QSizeF room = printable(page);
    const double cardSide = grille_.side() * cell_ + 2 * band;
    return cardSide <= room.width() && cardSide + textHeight(room.width()) <= room.height();
}

QString GrilleCard::refusal() const {
    const QSizeF room = printable(QPageSize(QPageSize::A3));
    const double squareRoom =
        std::min(room.width(), room.height() - textHeight(room.width())) - 2 * band;
    const double largest = std::floor(squareRoom / grille_.side() * 10) / 10;
    return QStringLiteral("Eine Karte mit %1 × %1 Feldern zu %2 mm passt nicht auf A3; "
                          "höchstens %3 mm je Feld")
        .arg(grille_.side())
        .arg(millimetres(cell_), millimetres(largest));
}

QRectF GrilleCard::cardRect() const {
    const double side = grille_.side() * cell_ + 2 * band;
    const double pageWidth = pageSize_.size(QPageSize::Millimeter).width();
    return {(pageWidth - side) / 2, pageMargin, side, side};
}

QRectF GrilleCard::gridRect() const {
    return cardRect().adjusted(band, band, -band, -band);
}

GrilleCard::Edge GrilleCard::edgeUpIn(int position) const {
    // A clockwise quarter turn brings each edge to the next one clockwise, the left edge to the
    // top.
    const int clockwiseTurns = direction_ == cipher::Direction::Clockwise ? position : -position;
    return static_cast<Edge>(((-clockwiseTurns) % 4 + 4) % 4);
}

void GrilleCard::paintPage(QPainter& painter, int) const {
    painter.setPen(pen(cardOutlineGrey, 0.3));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(cardRect());
    paintCells(painter);
    const double half = borderWidth / 2;
    painter.setPen(pen(Qt::black, borderWidth));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(gridRect().adjusted(-half, -half, half, half));
    paintEdgeNumbers(painter);
    paintText(painter);
}

void GrilleCard::paintCells(QPainter& painter) const {
    const QRectF grid = gridRect();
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

void GrilleCard::paintHole(QPainter& painter, const QRectF& cell) const {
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

void GrilleCard::paintEdgeNumbers(QPainter& painter) const {
    const QRectF grid = gridRect();
    const QPointF centre = grid.center();
    const double outward = grid.width() / 2 + band / 2;
    painter.setPen(Qt::black);
    QFont font = fontOfHeight(painter, sansFamily, numberEm);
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

QString GrilleCard::instructions() const {
    QString text =
        QStringLiteral("Die grauen Felder ausschneiden. Die Karte mit der 1 oben auf "
                       "Kästchenpapier legen und die Löcher Zeile für Zeile von links nach rechts "
                       "beschreiben; dann eine Vierteldrehung %1, bis die nächste Zahl oben "
                       "steht, und so fort bis 4.")
            .arg(turnWords(direction_));
    const cipher::Cell centre{grille_.side() / 2, grille_.side() / 2};
    if (grille_.hasCentre() && grille_.isOpen(centre)) {
        text += QStringLiteral(" Die Mitte nur in Stellung 1 beschreiben.");
    }
    return text;
}

void GrilleCard::paintText(QPainter& painter) const {
    const double width = printable(pageSize_).width();
    double top = cardRect().bottom() + textGap;

    painter.setPen(Qt::black);
    QFont caption = fontOfHeight(painter, sansFamily, captionEm);
    caption.setBold(true);
    painter.setFont(caption);
    painter.drawText(QRectF(pageMargin, top, width, captionLine), Qt::AlignLeft | Qt::AlignTop,
                     QStringLiteral("Drehschablone %1 × %1 Felder, %2 gedreht, Schlüssel:")
                         .arg(grille_.side())
                         .arg(turnWords(direction_)));
    top += captionLine;

    painter.setFont(fontOfHeight(painter, monoFamily, keyEm));
    const auto perLine = static_cast<qsizetype>(width / keyAdvance);
    for (qsizetype start = 0; start < key_.size(); start += perLine) {
        painter.drawText(QRectF(pageMargin, top, width, keyLine), Qt::AlignLeft | Qt::AlignTop,
                         key_.mid(start, perLine));
        top += keyLine;
    }

    painter.setFont(fontOfHeight(painter, sansFamily, instructionEm));
    painter.drawText(
        QRectF(pageMargin, top + instructionGap, width, instructionLines * instructionLine),
        Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instructions());
}

} // namespace print
