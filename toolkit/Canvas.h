#pragma once
// The surface a draw-cell handler paints on: brush, font and font colour as state, drawing
// through the painter of the grid that is painting. Outside a paint the drawing calls do nothing.

#include "Color.h"
#include "Font.h"
#include "Rect.h"

#include <QString>

class QPainter;

namespace tk {

enum class TBrushStyle { bsSolid, bsClear };

class Canvas {
public:
    // A clear brush paints nothing; its colour becomes clWhite.
    void SetBrushStyle(TBrushStyle style);
    TBrushStyle BrushStyle() const { return brushStyle_; }
    // Makes a clear brush solid again.
    void SetBrushColor(TColor color);
    TColor BrushColor() const { return brushColor_; }
    // Face, height, weight and colour.
    void SetFont(const Font& font);
    const Font& GetFont() const { return font_; }
    void SetFontColor(TColor color) { font_.Color = color; }

    // Paints r with the brush; its right and bottom edges stay outside.
    void FillRect(const TRect& r);
    // The text's cell has its top-left corner at (x, y); with a solid brush the cell is filled
    // first, with a clear brush the background shows through.
    void TextOut(int x, int y, const QString& text);
    // A dotted outline on the border of r, every other pixel inverted; a second call restores it.
    void DrawFocusRect(const TRect& r);

    // The grid hands its painter over for the time of one paint.
    void Begin(QPainter* painter) { painter_ = painter; }
    void End() { painter_ = nullptr; }

private:
    QPainter* painter_ = nullptr;
    TBrushStyle brushStyle_ = TBrushStyle::bsSolid;
    TColor brushColor_ = clWhite;
    Font font_;
    QFont qfont_; // font_ as Qt draws it, made anew only when face, height or weight change
    bool qfontValid_ = false;
};

} // namespace tk
