#pragma once
// A 50 mm scale bar in five 10 mm fields, with "print at 100 %" beside it: a card printed
// shrunk ("fit to page", A4 on US Letter) shows it at once, before its holes miss the letters.

#include "PrintLanguage.h"

#include <QPointF>

class QPainter;

namespace print {

class ScaleBar {
public:
    static constexpr double length = 50.0;
    static constexpr double width = 60.0;
    static constexpr double height = 11.0;

    // Paints the bar and its caption within width x height from topLeft.
    static void paint(QPainter& painter, QPointF topLeft, const PrintLanguage& language);
};

} // namespace print
