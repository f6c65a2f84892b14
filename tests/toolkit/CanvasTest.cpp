// The canvas: fills, text cells and the dotted focus outline, checked on the pixels it paints.

#include "Canvas.h"
#include "Pixels.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QtTest>

using namespace tk;
using support::At;
using support::Rgb;

class CanvasTest : public QObject {
    Q_OBJECT

private slots:
    void canvasFillsWithoutRightAndBottomEdge_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<QRect>("filled");
        QTest::newRow("solid") << 0 << QRect(QPoint(2, 3), QPoint(7, 5))
                               << QRect(QPoint(2, 3), QPoint(6, 4));
        QTest::newRow("one pixel")
            << 0 << QRect(QPoint(4, 4), QPoint(5, 5)) << QRect(QPoint(4, 4), QPoint(4, 4));
        QTest::newRow("empty") << 0 << QRect(QPoint(4, 4), QPoint(4, 9)) << QRect();
        QTest::newRow("turned over") << 0 << QRect(QPoint(7, 7), QPoint(2, 2)) << QRect();
        QTest::newRow("clear brush") << 1 << QRect(QPoint(2, 3), QPoint(7, 5)) << QRect();
        QTest::newRow("clear, then a colour")
            << 2 << QRect(QPoint(0, 0), QPoint(10, 10)) << QRect(QPoint(0, 0), QPoint(9, 9));
    }
    // The rect's corners are passed as Left/Top = topLeft, Right/Bottom = bottomRight.
    void canvasFillsWithoutRightAndBottomEdge() {
        QFETCH(int, style);
        QFETCH(QRect, rect);
        QFETCH(QRect, filled);
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::white);
        Canvas canvas;
        canvas.SetBrushColor(clRed);
        if (style >= 1) {
            canvas.SetBrushStyle(TBrushStyle::bsClear);
            QCOMPARE(canvas.BrushColor(), clWhite);
        }
        if (style == 2) {
            canvas.SetBrushColor(clRed);
            QCOMPARE(canvas.BrushStyle(), TBrushStyle::bsSolid);
        }
        {
            QPainter painter(&image);
            canvas.Begin(&painter);
            canvas.FillRect({rect.left(), rect.top(), rect.right(), rect.bottom()});
            canvas.End();
        }
        for (int y = 0; y < 10; ++y) {
            for (int x = 0; x < 10; ++x) {
                QCOMPARE(At(image, x, y), filled.contains(x, y) ? Rgb(clRed) : Rgb(clWhite));
            }
        }
    }

    void canvasTextCellStartsAtThePoint_data() {
        QTest::addColumn<bool>("clear");
        QTest::newRow("solid brush") << false;
        QTest::newRow("clear brush") << true;
    }
    void canvasTextCellStartsAtThePoint() {
        QFETCH(bool, clear);
        QImage image(60, 50, QImage::Format_RGB32);
        image.fill(Qt::green);
        Font font;
        font.Height = 20;
        font.Color = clBlue;
        Canvas canvas;
        canvas.SetFont(font);
        canvas.SetBrushColor(clYellow);
        if (clear) {
            canvas.SetBrushStyle(TBrushStyle::bsClear);
        }
        const QFontMetrics metrics(font.ToQFont(), &image);
        const QRect cell(5, 7, metrics.horizontalAdvance(QStringLiteral("HI")), metrics.height());
        {
            QPainter painter(&image);
            canvas.Begin(&painter);
            canvas.TextOut(cell.left(), cell.top(), QStringLiteral("HI"));
            canvas.End();
        }
        const QRgb ground = clear ? qRgb(0, 255, 0) & 0xFFFFFF : Rgb(clYellow);
        QCOMPARE(At(image, cell.left(), cell.top()), ground);
        QCOMPARE(At(image, cell.right(), cell.bottom()), ground);
        int lowestInk = -1;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = At(image, x, y);
                if (!cell.contains(x, y)) {
                    QCOMPARE(pixel, qRgb(0, 255, 0) & 0xFFFFFF);
                } else if (pixel != ground) {
                    lowestInk = y;
                }
            }
        }
        // "HI" stands on the baseline: its lowest ink lies on the row just above it.
        QCOMPARE(lowestInk, cell.top() + metrics.ascent() - 1);
        bool fontColour = false;
        for (int x = cell.left(); x <= cell.right(); ++x) {
            fontColour = fontColour || At(image, x, lowestInk) == Rgb(clBlue);
        }
        QVERIFY(fontColour);
    }

    void focusRectInvertsEveryOtherBorderPixel_data() {
        QTest::addColumn<QRect>("rect");
        QTest::newRow("cell") << QRect(2, 2, 24, 24);
        QTest::newRow("odd sides") << QRect(1, 1, 5, 3);
        QTest::newRow("one row") << QRect(1, 4, 7, 1);
        QTest::newRow("one column") << QRect(6, 1, 1, 6);
        QTest::newRow("one pixel") << QRect(3, 3, 1, 1);
        QTest::newRow("empty") << QRect(3, 3, 0, 5);
    }
    void focusRectInvertsEveryOtherBorderPixel() {
        QFETCH(QRect, rect);
        QImage image(30, 30, QImage::Format_RGB32);
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                image.setPixel(x, y, qRgb(x * 8, y * 8, 77));
            }
        }
        const QImage before = image;
        Canvas canvas;
        const TRect r{rect.left(), rect.top(), rect.left() + rect.width(),
                      rect.top() + rect.height()};
        QPainter painter(&image);
        canvas.Begin(&painter);
        canvas.DrawFocusRect(r);
        painter.end();
        for (int y = 0; y < 30; ++y) {
            for (int x = 0; x < 30; ++x) {
                const bool border =
                    x == rect.left() || x == rect.right() || y == rect.top() || y == rect.bottom();
                const bool dot =
                    rect.contains(x, y) && border && (x - rect.left() + y - rect.top()) % 2 == 0;
                const QRgb old = At(before, x, y);
                QCOMPARE(At(image, x, y), dot ? ~old & 0xFFFFFF : old);
            }
        }
        painter.begin(&image);
        canvas.DrawFocusRect(r);
        canvas.End();
        painter.end();
        QCOMPARE(image, before);
    }
};

QTEST_MAIN(CanvasTest)
#include "CanvasTest.moc"
