#include "LetterSquareView.h"

#include "PassColours.h"

#include <QPainter>

#include <algorithm>

namespace workshop {

namespace {

// Letter and background tint of a cell: the position's colour, darkened where it is too light to
// read on the pale wash of itself that fills the cell; padding grey.
struct PositionColour {
    QColor letter;
    QColor tint;
};

QColor washed(const QColor& colour) {
    constexpr int share = 15;
    const auto mix = [](int channel) { return (channel * share + 255 * (100 - share)) / 100; };
    return QColor(mix(colour.red()), mix(colour.green()), mix(colour.blue()));
}

QColor readable(const QColor& colour) {
    constexpr int darkest = 70;
    return QColor::fromHsl(colour.hslHue(), colour.hslSaturation(),
                           std::min(colour.lightness(), darkest));
}

PositionColour colourOf(int position) {
    if (position < 0 || position > 3) {
        return {QColor(120, 120, 120), QColor(245, 245, 245)};
    }
    const QColor colour = print::passColour(position);
    return {readable(colour), washed(colour)};
}

} // namespace

LetterSquareView::LetterSquareView(QWidget* parent)
    : SquareTable(parent), square_{1, std::u32string(1, U' '), {-1}} {
    setAccessibleName(tr("Buchstaben"));
    contentChanged();
}

void LetterSquareView::setSquare(const LetterSquare& square) {
    square_ = square;
    steps_.reset();
    contentChanged();
}

void LetterSquareView::setStep(const std::optional<StepSequence>& steps, int position) {
    steps_ = steps;
    position_ = position;
    contentChanged();
}

QString LetterSquareView::character(std::size_t cell) const {
    const char32_t c = square_.cells[cell];
    return QString::fromUcs4(&c, 1);
}

bool LetterSquareView::covered(std::size_t cell) const {
    if (!steps_) {
        return false;
    }
    const auto& open = steps_->openCells(position_);
    return std::find(open.begin(), open.end(), cell) == open.end();
}

int LetterSquareView::takenOrder(std::size_t cell) const {
    if (!steps_) {
        return 0;
    }
    const auto& taken = steps_->takenCells(position_);
    const auto found = std::find(taken.begin(), taken.end(), cell);
    return found == taken.end() ? 0 : static_cast<int>(found - taken.begin()) + 1;
}

QString LetterSquareView::cellText(int row, int column) const {
    const auto cell = static_cast<std::size_t>(row * side() + column);
    if (covered(cell)) {
        return tr("verdeckt");
    }
    const QString shown = square_.cells[cell] == U' ' ? tr("Leerzeichen") : character(cell);
    const int position = square_.positions[cell];
    QString text = position < 0 ? tr("%1, Füllzeichen").arg(shown)
                                : tr("%1, Durchgang %2").arg(shown).arg(position + 1);
    if (const int order = takenOrder(cell); order > 0) {
        text += tr(", Schritt %1").arg(order);
    }
    return text;
}

QString LetterSquareView::copyText() const {
    QString text;
    for (int row = 0; row < side(); ++row) {
        for (int column = 0; column < side(); ++column) {
            text += character(static_cast<std::size_t>(row * side() + column));
        }
        text += u'\n';
    }
    return text;
}

void LetterSquareView::paintCell(QPainter& painter, const QRect& rect, int row, int column) const {
    const auto cell = static_cast<std::size_t>(row * side() + column);
    if (covered(cell)) {
        painter.fillRect(rect, QColor(60, 60, 70));
        return;
    }
    const PositionColour colour = colourOf(square_.positions[cell]);
    const int order = takenOrder(cell);
    painter.fillRect(rect, order > 0 ? QColor(255, 240, 150) : colour.tint);
    QFont font = painter.font();
    font.setPixelSize(std::max(6, rect.height() * 11 / 20));
    font.setBold(true);
    painter.setFont(font);
    if (square_.cells[cell] == U' ') {
        // a space takes a cell too: a faint open box shows it
        QColor faint = colour.letter;
        faint.setAlpha(90);
        painter.setPen(faint);
        painter.drawText(rect, Qt::AlignCenter, QStringLiteral("\u2423"));
    } else {
        painter.setPen(colour.letter);
        painter.drawText(rect, Qt::AlignCenter, character(cell));
    }
    if (order > 0) {
        font.setPixelSize(std::max(5, rect.height() / 4));
        font.setBold(false);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(rect.adjusted(2, 1, -2, -1), Qt::AlignTop | Qt::AlignLeft,
                         QString::number(order));
    }
}

} // namespace workshop
