#include "Pixels.h"

#include <QColor>
#include <QWidget>
#include <algorithm>

namespace support {

QRgb Rgb(tk::TColor color) {
    return tk::ToQColor(color).rgb() & 0xFFFFFF;
}

QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFF;
}

QImage Render(QWidget* widget) {
    QImage image(widget->size(), QImage::Format_RGB32);
    image.fill(Qt::magenta);
    widget->render(&image);
    return image;
}

int YellowPixels(const QImage& image, const QRect& area) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += c.red() >= 200 && c.green() >= 200 && c.blue() <= 100 ? 1 : 0;
        }
    }
    return count;
}

bool ShowsNear(const std::set<QRgb>& colors, QRgb color) {
    return std::any_of(colors.begin(), colors.end(), [color](QRgb pixel) {
        const int dr = qRed(pixel) - qRed(color);
        const int dg = qGreen(pixel) - qGreen(color);
        const int db = qBlue(pixel) - qBlue(color);
        return dr * dr + dg * dg + db * db < 48 * 48;
    });
}

} // namespace support
