#include "ScaleBar.h"

#include "PrintDocument.h"

#include <QPainter>
#include <QPen>

namespace print {

namespace {

constexpr double barHeight = 2.5;
constexpr double field = 10.0;
constexpr double textEm = 2.8;
constexpr double textLine = 3.8;
const QString sansFamily = QStringLiteral("DejaVu Sans");

} // namespace

void ScaleBar::paint(QPainter& painter, QPointF topLeft, const PrintLanguage& language) {
    painter.save();
    painter.setFont(PrintDocument::fontOfHeight(painter, sansFamily, textEm));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(topLeft, QSizeF(width, textLine)), Qt::AlignLeft | Qt::AlignTop,
                     language.text("print::ScaleBar", "Mit 100 % drucken, nicht angepasst:"));
    const QPointF bar = topLeft + QPointF(0, textLine + 0.5);
    QPen outline(Qt::black, 0.2);
    outline.setJoinStyle(Qt::MiterJoin);
    painter.setPen(outline);
    for (int index = 0; index * field < length; ++index) {
        painter.setBrush(index % 2 == 0 ? QColor(Qt::black) : QColor(Qt::white));
        painter.drawRect(QRectF(bar + QPointF(index * field, 0), QSizeF(field, barHeight)));
    }
    painter.drawText(QRectF(bar + QPointF(0, barHeight + 0.3), QSizeF(width, textLine)),
                     Qt::AlignLeft | Qt::AlignTop,
                     language.text("print::ScaleBar", "Dieser Balken misst %1 mm.")
                         .arg(language.number(length, 0)));
    painter.restore();
}

} // namespace print
