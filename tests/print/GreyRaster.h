#pragma once
// A PDF page rasterised in grey by pdftoppm, and the connected areas of its pixels within a
// range of grey values.

#include <QImage>
#include <QRectF>
#include <QString>

#include <vector>

namespace printtest {

// 4-connected pixels whose grey value lies in a range, with their bounding box and centroid.
struct Blob {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    long long pixels = 0;
    double sumX = 0;
    double sumY = 0;

    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
    // The centroid, pixel centres at half-integers.
    double centreX() const { return sumX / static_cast<double>(pixels) + 0.5; }
    double centreY() const { return sumY / static_cast<double>(pixels) + 0.5; }
};

class GreyRaster {
public:
    // Rasterises a page (1-based) of pdf at dotsPerInch; isNull() with error() set when that
    // fails.
    GreyRaster(const QString& pdf, int dotsPerInch, int page = 1);

    bool isNull() const { return image_.isNull(); }
    const QString& error() const { return error_; }
    const QImage& image() const { return image_; }
    int grey(int x, int y) const { return image_.constScanLine(y)[x]; }

    std::vector<Blob> blobs(int darkest, int lightest) const;
    // Within a blob that is a rectangle's dark outline, the inner edges of that outline in
    // pixels, walked inward from the middle of each side.
    QRectF innerEdges(const Blob& outline) const;

private:
    QImage image_;
    QString error_;
};

} // namespace printtest
