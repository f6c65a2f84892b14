#include "Canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

namespace tk {

void Canvas::SetBrushStyle(TBrushStyle style) {
    brushStyle_ = style;
    if (style == TBrushStyle::bsClear) {
        brushColor_ = clWhite;
    }
}

void Canvas::SetBrushColor(TColor color) {
    brushColor_ = color;
    brushStyle_ = TBrushStyle::bsSolid;
}

void Canvas::SetFont(const Font& font) {
    if (font.Name != font_.Name || font.Height != font_.Height || font.Bold != font_.Bold) {
        qfontValid_ = false;
    }
    font_ = font;
}

void Canvas::FillRect(const TRect& r) {
    if (painter_ == nullptr || brushStyle_ == TBrushStyle::bsClear || r.Width() <= 0 ||
        r.Height() <= 0) {
        return;
    }
    painter_->fillRect(QRect(r.Left, r.Top, r.Width(), r.Height()), ToQColor(brushColor_));
}

void Canvas::TextOut(int x, int y, const QString& text) {
    if (painter_ == nullptr) {
        return;
    }
    if (!qfontValid_) {
        qfont_ = font_.ToQFont();
        qfontValid_ = true;
    }
    painter_->setFont(qfont_);
    const QFontMetrics metrics = painter_->fontMetrics();
    if (brushStyle_ == TBrushStyle::bsSolid) {
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()),
                           ToQColor(brushColor_));
    }
    painter_->setPen(ToQColor(font_.Color));
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
}

void Canvas::DrawFocusRect(const TRect& r) {
    if (painter_ == nullptr || r.Width() <= 0 || r.Height() <= 0) {
        return;
    }
    // Each border pixel is taken once, so that the corners are not inverted twice.
    QPolygon dots;
    const auto take = [&](int x, int y) {
        if ((x - r.Left + y - r.Top) % 2 == 0) {
            dots << QPoint(x, y);
        }
    };
    for (int x = r.Left; x < r.Right; ++x) {
        take(x, r.Top);
        if (r.Bottom - 1 > r.Top) {
            take(x, r.Bottom - 1);
        }
    }
    for (int y = r.Top + 1; y < r.Bottom - 1; ++y) {
        take(r.Left, y);
        if (r.Right - 1 > r.Left) {
            take(r.Right - 1, y);
        }
    }
    painter_->save();
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setCompositionMode(QPainter::RasterOp_NotDestination);
    painter_->setPen(QPen(Qt::black, 1));
    painter_->drawPoints(dots);
    painter_->restore();
}

} // namespace tk
