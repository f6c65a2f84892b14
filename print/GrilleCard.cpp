#include "GrilleCard.h"

#include "GrilleText.h"
#include "PrintError.h"
#include "ScaleBar.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace print {

namespace {

constexpr double pageMargin = 10.0;
constexpr double textGap = 5.0;
constexpr double captionEm = 3.5;
constexpr double captionLine = 5.0;
constexpr double instructionEm = 3.0;
constexpr double instructionLine = 4.2;
constexpr int instructionLines = 3;
constexpr double instructionGap = 1.0;
constexpr double scaleGap = 3.0;
constexpr double keyEm = 3.0;
constexpr double keyLine = 4.0;
// DejaVu Sans Mono advances 0.602 em; a little more leaves room for another face.
constexpr double keyAdvance = 0.62 * keyEm;

const QString sansFamily = QStringLiteral("DejaVu Sans");
const QString monoFamily = QStringLiteral("DejaVu Sans Mono");

QSizeF printable(const QPageSize& page) {
    const QSizeF size = page.size(QPageSize::Millimeter);
    return {size.width() - 2 * pageMargin, size.height() - 2 * pageMargin};
}

} // namespace

GrilleCard::GrilleCard(const cipher::Grille& grille, cipher::Direction direction,
                       double cellMillimetres, const PrintLanguage& language)
    : PrintDocument(language), grille_(grille), direction_(direction),
      drawing_(grille, direction, cellMillimetres),
      key_(QString::fromStdString(cipher::formatKey(grille))), pageSize_(QPageSize::A4) {
    if (!std::isfinite(cellMillimetres) || cellMillimetres <= 0) {
        throw PrintError(say("Die Zellengröße muss eine positive Zahl in mm sein"));
    }
    if (!fitsOn(pageSize_)) {
        pageSize_ = QPageSize(QPageSize::A3);
        if (!fitsOn(pageSize_)) {
            throw PrintError(refusal());
        }
    }
}

QString GrilleCard::say(const char* source) const {
    return language().text("print::GrilleCard", source);
}

int GrilleCard::keyLineCount(double textWidth) const {
    const auto perLine = std::max<qsizetype>(1, static_cast<qsizetype>(textWidth / keyAdvance));
    return static_cast<int>((key_.size() + perLine - 1) / perLine);
}

double GrilleCard::textHeight(double textWidth) const {
    return textGap + captionLine + keyLineCount(textWidth) * keyLine + instructionGap +
           instructionLines * instructionLine + scaleGap + ScaleBar::height;
}

bool GrilleCard::fitsOn(const QPageSize& page) const {
    const QSizeF room = printable(page);
    return drawing_.side() <= room.width() &&
           drawing_.side() + textHeight(room.width()) <= room.height();
}

QString GrilleCard::refusal() const {
    const QSizeF room = printable(QPageSize(QPageSize::A3));
    const double squareRoom =
        std::min(room.width(), room.height() - textHeight(room.width())) - 2 * CardDrawing::band;
    const double largest = std::floor(squareRoom / grille_.side() * 10) / 10;
    return say("Eine Karte mit %1 × %1 Zellen zu %2 mm passt nicht auf A3; "
               "höchstens %3 mm je Zelle")
        .arg(grille_.side())
        .arg(language().number(drawing_.cell(), 1), language().number(largest, 1));
}

QRectF GrilleCard::cardRect() const {
    const double pageWidth = pageSize_.size(QPageSize::Millimeter).width();
    return {(pageWidth - drawing_.side()) / 2, pageMargin, drawing_.side(), drawing_.side()};
}

QRectF GrilleCard::gridRect() const {
    const double band = CardDrawing::band;
    return cardRect().adjusted(band, band, -band, -band);
}

void GrilleCard::paintPage(QPainter& painter, int) const {
    drawing_.paint(painter, cardRect().topLeft());
    paintText(painter);
}

QString GrilleCard::turnWords() const {
    return direction_ == cipher::Direction::Clockwise ? say("im Uhrzeigersinn")
                                                      : say("gegen den Uhrzeigersinn");
}

QString GrilleCard::instructions() const {
    QString text = say("Die grauen Zellen ausschneiden. Die Karte mit der 1 oben auf "
                       "Kästchenpapier legen und die Löcher Zeile für Zeile von links nach rechts "
                       "beschreiben; dann eine Vierteldrehung %1, bis die nächste Zahl oben "
                       "steht, und so fort bis 4.")
                       .arg(turnWords());
    const cipher::Cell centre{grille_.side() / 2, grille_.side() / 2};
    if (grille_.hasCentre() && grille_.isOpen(centre)) {
        text += QLatin1Char(' ') + say("Die Mitte nur in Stellung 1 beschreiben.");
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
                     say("Drehschablone %1 × %1 Zellen zu %2 mm, %3 gedreht, Schlüssel:")
                         .arg(grille_.side())
                         .arg(language().number(drawing_.cell(), 1), turnWords()));
    top += captionLine;

    painter.setFont(fontOfHeight(painter, monoFamily, keyEm));
    const auto perLine = static_cast<qsizetype>(width / keyAdvance);
    for (qsizetype start = 0; start < key_.size(); start += perLine) {
        painter.drawText(QRectF(pageMargin, top, width, keyLine), Qt::AlignLeft | Qt::AlignTop,
                         key_.mid(start, perLine));
        top += keyLine;
    }

    painter.setFont(fontOfHeight(painter, sansFamily, instructionEm));
    top += instructionGap;
    painter.drawText(QRectF(pageMargin, top, width, instructionLines * instructionLine),
                     Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, instructions());
    top += instructionLines * instructionLine + scaleGap;
    ScaleBar::paint(painter, QPointF(pageMargin, top), language());
}

} // namespace print
