#include "SquareSheet.h"

#include "PassColours.h"
#include "PrintError.h"

#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>

namespace print {

namespace {

constexpr double pageMargin = 10.0;
constexpr double largestCell = 10.0;
constexpr double headingLine = 7.0;
constexpr double squareGap = 6.0;
constexpr double legendLine = 8.0;
constexpr double textEm = 3.5;
const QColor gridGrey(200, 200, 200);
const QString sansFamily = QStringLiteral("DejaVu Sans");

QSizeF printable() {
    const QSizeF size = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return {size.width() - 2 * pageMargin, size.height() - 2 * pageMargin - legendLine};
}

} // namespace

SquareSheet::SquareSheet(const cipher::Permutation& permutation, std::u32string_view ciphertext,
                         std::size_t textLength, const PrintLanguage& language)
    : PrintDocument(language), permutation_(permutation), ciphertext_(ciphertext),
      textLength_(textLength),
      squareCount_(static_cast<int>(ciphertext.size() / permutation.squareSize())),
      cell_(std::min(largestCell, printable().width() / permutation.side())) {
    if (ciphertext.size() % permutation.squareSize() != 0) {
        throw PrintError(say("%1 Zeichen füllen keine ganzen Quadrate zu %2 Zellen")
                             .arg(ciphertext.size())
                             .arg(permutation.squareSize()));
    }
    if (textLength > static_cast<std::size_t>(squareCount_) * permutation.blockSize()) {
        throw PrintError(
            say("Der Geheimtext hat keinen Platz für %1 Zeichen Text").arg(textLength));
    }
    const double block = headingLine + permutation.side() * cell_ + squareGap;
    squaresPerPage_ = std::max(1, static_cast<int>((printable().height() + squareGap) / block));
}

QString SquareSheet::say(const char* source) const {
    return language().text("print::SquareSheet", source);
}

QPageSize SquareSheet::pageSize() const {
    return QPageSize(QPageSize::A4);
}

int SquareSheet::pageCount() const {
    return std::max(1, (squareCount_ + squaresPerPage_ - 1) / squaresPerPage_);
}

int SquareSheet::pageOf(int square) const {
    return square / squaresPerPage_;
}

double SquareSheet::squareTop(int square) const {
    const double block = headingLine + permutation_.side() * cell_ + squareGap;
    return pageMargin + (square % squaresPerPage_) * block + headingLine;
}

QRectF SquareSheet::cellRect(int square, cipher::Cell cell) const {
    const double left =
        (pageSize().size(QPageSize::Millimeter).width() - permutation_.side() * cell_) / 2;
    return {left + cell.column * cell_, squareTop(square) + cell.row * cell_, cell_, cell_};
}

void SquareSheet::paintPage(QPainter& painter, int page) const {
    const int first = page * squaresPerPage_;
    for (int square = first; square < std::min(squareCount_, first + squaresPerPage_); ++square) {
        paintSquare(painter, square);
    }
    paintLegend(painter);
}

void SquareSheet::paintSquare(QPainter& painter, int square) const {
    const int side = permutation_.side();
    const QRectF whole = cellRect(square, {0, 0}).united(cellRect(square, {side - 1, side - 1}));
    painter.setPen(Qt::black);
    painter.setFont(fontOfHeight(painter, sansFamily, textEm));
    painter.drawText(QRectF(whole.left(), whole.top() - headingLine, whole.width(), headingLine),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     say("Quadrat %1 von %2").arg(square + 1).arg(squareCount_));

    const std::size_t blockStart = static_cast<std::size_t>(square) * permutation_.blockSize();
    const std::size_t filled =
        textLength_ > blockStart ? std::min(textLength_ - blockStart, permutation_.blockSize()) : 0;
    const std::vector<int> positions = permutation_.positionsInSquare(filled);
    const std::size_t squareStart = static_cast<std::size_t>(square) * permutation_.squareSize();
    QFont letters = fontOfHeight(painter, sansFamily, cell_ * 0.6);
    letters.setBold(true);
    painter.setFont(letters);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const std::size_t index = static_cast<std::size_t>(row * side + column);
            const QRectF cell = cellRect(square, {row, column});
            painter.setPen(QPen(gridGrey, 0.2));
            painter.drawRect(cell);
            const int position = positions[index];
            painter.setPen(position < 0 ? QColor(Qt::black) : passColour(position));
            const char32_t character = ciphertext_[squareStart + index];
            painter.drawText(cell, Qt::AlignCenter, QString::fromUcs4(&character, 1));
        }
    }
    painter.setPen(QPen(Qt::black, 0.4));
    painter.drawRect(whole);
}

void SquareSheet::paintLegend(QPainter& painter) const {
    const QSizeF page = pageSize().size(QPageSize::Millimeter);
    QRectF line(pageMargin, page.height() - pageMargin - legendLine / 2, printable().width(),
                legendLine / 2);
    painter.setFont(fontOfHeight(painter, sansFamily, textEm));
    const std::array<QString, 4> names = {say("rot"), say("blau"), say("grün"), say("türkis")};
    for (int position = 0; position < 4; ++position) {
        painter.setPen(passColour(position));
        const QString entry = say("Stellung %1: %2")
                                  .arg(position + 1)
                                  .arg(names[static_cast<std::size_t>(position)]) +
                              QStringLiteral("   ");
        QRectF used;
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, entry, &used);
        line.setLeft(used.right());
    }
    painter.setPen(Qt::black);
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, say("schwarz: Füllzeichen"));
}

} // namespace print
