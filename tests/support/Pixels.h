#pragma once
// Pixel helpers for checking what widgets paint: colours without alpha, a widget rendered onto
// a known background, and colour matches that tolerate antialiased text.

#include "Color.h"

#include <QImage>
#include <QRect>
#include <QRgb>
#include <set>

class QWidget;

namespace support {

// The colour as 0xRRGGBB.
QRgb Rgb(tk::TColor color);
// Pixel (x, y) as 0xRRGGBB.
QRgb At(const QImage& image, int x, int y);
// The widget as it paints itself over magenta.
QImage Render(QWidget* widget);
// Pixels in the area that show yellow text; antialiased edges blend into the background.
int YellowPixels(const QImage& image, const QRect& area);
// Whether any of the colours comes close to the colour: text is antialiased, so its strokes
// blend into the background at their edges and, on some backgrounds, in their cores too.
bool ShowsNear(const std::set<QRgb>& colors, QRgb color);

} // namespace support
