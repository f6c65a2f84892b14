#include "GreyRaster.h"

#include <QFileInfo>
#include <QProcess>

#include <utility>

namespace printtest {

GreyRaster::GreyRaster(const QString& pdf, int dotsPerInch, int page) {
    const QString prefix = QFileInfo(pdf).absoluteFilePath() + QStringLiteral(".raster");
    QProcess pdftoppm;
    pdftoppm.start(QStringLiteral("pdftoppm"),
                   {QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                    QString::number(page), QStringLiteral("-l"), QString::number(page),
                    QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, prefix});
    if (!pdftoppm.waitForFinished(60000) || pdftoppm.exitStatus() != QProcess::NormalExit ||
        pdftoppm.exitCode() != 0) {
        error_ = QStringLiteral("pdftoppm failed: %1 %2")
                     .arg(pdftoppm.errorString(),
                          QString::fromLocal8Bit(pdftoppm.readAllStandardError()));
        return;
    }
    const QString file = prefix + QStringLiteral(".pgm");
    if (!image_.load(file)) {
        error_ = QStringLiteral("cannot read %1").arg(file);
        return;
    }
    image_ = image_.convertToFormat(QImage::Format_Grayscale8);
}

std::vector<Blob> GreyRaster::blobs(int darkest, int lightest) const {
    const int width = image_.width();
    const int height = image_.height();
    std::vector<bool> seen(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const auto index = [width](int x, int y) {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x);
    };
    const auto inRange = [&](int x, int y) {
        const int value = grey(x, y);
        return value >= darkest && value <= lightest;
    };
    std::vector<Blob> found;
    std::vector<std::pair<int, int>> stack;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (seen[index(x, y)] || !inRange(x, y)) {
                continue;
            }
            Blob blob{x, y, x, y};
            seen[index(x, y)] = true;
            stack.assign(1, {x, y});
            while (!stack.empty()) {
                const auto [px, py] = stack.back();
                stack.pop_back();
                blob.left = std::min(blob.left, px);
                blob.right = std::max(blob.right, px);
                blob.top = std::min(blob.top, py);
                blob.bottom = std::max(blob.bottom, py);
                ++blob.pixels;
                blob.sumX += px;
                blob.sumY += py;
                for (const auto& [nx, ny] : {std::pair{px - 1, py}, std::pair{px + 1, py},
                                             std::pair{px, py - 1}, std::pair{px, py + 1}}) {
                    if (nx >= 0 && ny >= 0 && nx < width && ny < height && !seen[index(nx, ny)] &&
                        inRange(nx, ny)) {
                        seen[index(nx, ny)] = true;
                        stack.push_back({nx, ny});
                    }
                }
            }
            found.push_back(blob);
        }
    }
    return found;
}

QRectF GreyRaster::innerEdges(const Blob& outline) const {
    const int middleY = (outline.top + outline.bottom) / 2;
    const int middleX = (outline.left + outline.right) / 2;
    const auto dark = [&](int x, int y) { return grey(x, y) < 128; };
    int left = outline.left, right = outline.right, top = outline.top, bottom = outline.bottom;
    while (left < right && dark(left, middleY)) {
        ++left;
    }
    while (right > left && dark(right, middleY)) {
        --right;
    }
    while (top < bottom && dark(middleX, top)) {
        ++top;
    }
    while (bottom > top && dark(middleX, bottom)) {
        --bottom;
    }
    return QRectF(QPointF(left, top), QPointF(right + 1, bottom + 1));
}

} // namespace printtest
