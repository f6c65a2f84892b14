// The cut-out card: holes where the key puts them at the stated size, the edge numbers at the
// edge that is up in their position, the page that fits, the SVG's size, and unwritable paths.

#include "GrilleCard.h"
#include "GreyRaster.h"
#include "GrilleText.h"
#include "PrintError.h"
#include "RandomGrille.h"
#include "RecordingDevice.h"
#include "ScaleBar.h"
#include "StandardGrille.h"

#include <QPainter>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <limits>

using cipher::Direction;
using print::GrilleCard;
using print::PrintError;

namespace {

constexpr double tolerance = 0.2; // millimetres
constexpr int rasterDpi = 300;
constexpr double pixelsPerMillimetre = rasterDpi / 25.4;

bool rowByRow(const cipher::Cell& a, const cipher::Cell& b) {
    return std::pair(a.row, a.column) < std::pair(b.row, b.column);
}

void addGrilleRows() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<double>("cell");
    const auto key = [](const cipher::Grille& grille) {
        return QString::fromStdString(cipher::formatKey(grille));
    };
    const QString standard = key(cipher::standardGrille());
    const QString odd = key(cipher::randomGrille(7, 11));
    const QString ten = key(cipher::randomGrille(10, 5));
    QTest::newRow("standard 6x6 clockwise") << standard << Direction::Clockwise << 10.0;
    QTest::newRow("standard 6x6 counterclockwise")
        << standard << Direction::Counterclockwise << 10.0;
    QTest::newRow("7x7 open centre clockwise") << odd << Direction::Clockwise << 10.0;
    QTest::newRow("7x7 open centre counterclockwise") << odd << Direction::Counterclockwise << 10.0;
    QTest::newRow("10x10 at 8 mm clockwise") << ten << Direction::Clockwise << 8.0;
    QTest::newRow("10x10 at 8 mm counterclockwise") << ten << Direction::Counterclockwise << 8.0;
}

// The raster's size is the page's within the tolerance: PDF pages measure in whole points,
// and pdftoppm rounds up to whole pixels.
bool hasPageSize(const printtest::GreyRaster& raster, const QPageSize& page, double pixelsPerMm) {
    const QSizeF expected = page.size(QPageSize::Millimeter);
    return std::abs(raster.image().width() / pixelsPerMm - expected.width()) <= tolerance &&
           std::abs(raster.image().height() / pixelsPerMm - expected.height()) <= tolerance;
}

QString sizeText(const printtest::GreyRaster& raster) {
    return QStringLiteral("raster of %1 x %2 pixels")
        .arg(raster.image().width())
        .arg(raster.image().height());
}

// A length in millimetres as the SVG's root states it, or NaN.
double svgMillimetres(QStringView length) {
    if (!length.endsWith(QStringLiteral("mm"))) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    bool ok = false;
    const double value = length.chopped(2).toDouble(&ok);
    return ok ? value : std::numeric_limits<double>::quiet_NaN();
}

QTransform svgTransform(QStringView attribute) {
    if (!attribute.startsWith(QStringLiteral("matrix(")) || !attribute.endsWith(u')')) {
        return {};
    }
    const auto numbers = attribute.sliced(7).chopped(1).split(u',');
    if (numbers.size() != 6) {
        return {};
    }
    return QTransform(numbers[0].toDouble(), numbers[1].toDouble(), numbers[2].toDouble(),
                      numbers[3].toDouble(), numbers[4].toDouble(), numbers[5].toDouble());
}

// What the SVG says: its page in millimetres, and each filled rectangle in millimetres.
struct SvgCard {
    QSizeF page;
    std::vector<QRectF> filled;
};

SvgCard readSvg(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    QXmlStreamReader xml(&file);
    SvgCard card;
    double millimetresPerUnit = 0;
    std::vector<std::pair<QTransform, QString>> groups; // transform and fill of each open <g>
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement() && xml.name() == u"g") {
            groups.pop_back();
        }
        if (!xml.isStartElement()) {
            continue;
        }
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == u"svg") {
            card.page = QSizeF(svgMillimetres(attributes.value(QLatin1String("width"))),
                               svgMillimetres(attributes.value(QLatin1String("height"))));
            const auto viewBox = attributes.value(QLatin1String("viewBox")).split(u' ');
            millimetresPerUnit =
                viewBox.size() == 4 ? card.page.width() / viewBox[2].toDouble() : 0;
        } else if (xml.name() == u"g") {
            const QTransform outer = groups.empty() ? QTransform() : groups.back().first;
            groups.emplace_back(svgTransform(attributes.value(QLatin1String("transform"))) * outer,
                                attributes.value(QLatin1String("fill")).toString());
        } else if (xml.name() == u"rect" && !groups.empty()) {
            const QString fill = attributes.hasAttribute(QLatin1String("fill"))
                                     ? attributes.value(QLatin1String("fill")).toString()
                                     : groups.back().second;
            if (fill == u"none" || fill == u"#ffffff") {
                continue;
            }
            const QRectF rect(attributes.value(QLatin1String("x")).toDouble(),
                              attributes.value(QLatin1String("y")).toDouble(),
                              attributes.value(QLatin1String("width")).toDouble(),
                              attributes.value(QLatin1String("height")).toDouble());
            const QRectF units = groups.back().first.mapRect(rect);
            card.filled.emplace_back(units.topLeft() * millimetresPerUnit,
                                     units.size() * millimetresPerUnit);
        }
    }
    return xml.hasError() ? SvgCard{} : card;
}

// The inner edges of the black border, in pixels: left, top, right, bottom.
struct Edges {
    double left, top, right, bottom;
};

Edges borderInnerEdges(const printtest::GreyRaster& raster) {
    const std::vector<printtest::Blob> black = raster.blobs(0, 40);
    const auto border =
        std::max_element(black.begin(), black.end(), [](const auto& a, const auto& b) {
            return static_cast<long long>(a.width()) * a.height() <
                   static_cast<long long>(b.width()) * b.height();
        });
    const int middleY = (border->top + border->bottom) / 2;
    const int middleX = (border->left + border->right) / 2;
    const auto dark = [&](int x, int y) { return raster.grey(x, y) < 128; };
    int left = border->left, right = border->right, top = border->top, bottom = border->bottom;
    while (dark(left, middleY)) {
        ++left;
    }
    while (dark(right, middleY)) {
        --right;
    }
    while (dark(middleX, top)) {
        ++top;
    }
    while (dark(middleX, bottom)) {
        --bottom;
    }
    return {double(left), double(top), double(right + 1), double(bottom + 1)};
}

} // namespace

class GrilleCardTest : public QObject {
    Q_OBJECT

private slots:
    void holesWhereKeyPutsThem_data() { addGrilleRows(); }
    void holesWhereKeyPutsThem();
    void edgeNumbersUpInTheirPosition_data() { addGrilleRows(); }
    void edgeNumbersUpInTheirPosition();
    void pageFitsCard_data();
    void pageFitsCard();
    void cellSizeMustBePositive_data();
    void cellSizeMustBePositive();
    void svgTrueToSize_data();
    void svgTrueToSize();
    void unwritablePathFails_data();
    void unwritablePathFails();

private:
    QTemporaryDir dir_;
};

// Rasterised at 300 dpi, every grey hole's centre lies in the cell the key opens, within the
// tolerance of that cell's centre measured from the border's top-left corner at the stated
// cell size; no closed cell is marked, and the square has the stated size.
void GrilleCardTest::holesWhereKeyPutsThem() {
    QFETCH(QString, key);
    QFETCH(Direction, direction);
    QFETCH(double, cell);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const QString pdf = dir_.filePath(QStringLiteral("holes.pdf"));
    GrilleCard(grille, direction, cell).writePdf(pdf);

    const printtest::GreyRaster raster(pdf, rasterDpi);
    QVERIFY2(!raster.isNull(), qPrintable(raster.error()));
    QVERIFY2(hasPageSize(raster, QPageSize(QPageSize::A4), pixelsPerMillimetre),
             qPrintable(sizeText(raster)));

    const Edges grid = borderInnerEdges(raster);
    const double sideMm = grille.side() * cell;
    QVERIFY2(std::abs((grid.right - grid.left) / pixelsPerMillimetre - sideMm) <= tolerance,
             qPrintable(QString::number((grid.right - grid.left) / pixelsPerMillimetre)));
    QVERIFY(std::abs((grid.bottom - grid.top) / pixelsPerMillimetre - sideMm) <= tolerance);

    const double cellPixels = cell * pixelsPerMillimetre;
    std::vector<cipher::Cell> found;
    double worst = 0;
    for (const printtest::Blob& blob : raster.blobs(90, 180)) {
        const bool holeSized = blob.width() >= cellPixels / 2 && blob.width() <= cellPixels &&
                               blob.height() >= cellPixels / 2 && blob.height() <= cellPixels &&
                               static_cast<double>(blob.pixels) >= cellPixels * cellPixels / 4;
        if (!holeSized) {
            continue;
        }
        const double x = (blob.centreX() - grid.left) / pixelsPerMillimetre;
        const double y = (blob.centreY() - grid.top) / pixelsPerMillimetre;
        const cipher::Cell at{int(std::floor(y / cell)), int(std::floor(x / cell))};
        worst = std::max(
            {worst, std::abs(x - (at.column + 0.5) * cell), std::abs(y - (at.row + 0.5) * cell)});
        found.push_back(at);
    }
    std::sort(found.begin(), found.end(), rowByRow);
    QCOMPARE(found, grille.holes());
    qInfo("%s: %zu holes, largest deviation of a centre %.3f mm, square %.3f mm for %.1f mm",
          QTest::currentDataTag(), found.size(), worst,
          (grid.right - grid.left) / pixelsPerMillimetre, sideMm);
    QVERIFY2(worst <= tolerance, qPrintable(QString::number(worst)));
}

// Read from the paint commands: turned as the cipher turns the grille in position k, the card
// shows the number k + 1 above the top edge's middle, upright. The cell beside the number is
// the edge's middle cell, which the grille's own quarter turns carry into the top row.
void GrilleCardTest::edgeNumbersUpInTheirPosition() {
    QFETCH(QString, key);
    QFETCH(Direction, direction);
    QFETCH(double, cell);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const GrilleCard card(grille, direction, cell);
    printtest::RecordingDevice device;
    QPainter painter(&device);
    card.render(painter, 0);
    painter.end();

    const QRectF grid = card.gridRect();
    const int sign = direction == Direction::Clockwise ? 1 : -1;
    std::array<int, 4> seen{};
    for (const printtest::PaintedText& text : device.texts()) {
        const QPointF at = text.centre / printtest::RecordingDevice::unitsPerMillimetre;
        const int number = text.text.toInt();
        if (!card.cardRect().contains(at) || grid.contains(at) || number < 1 || number > 4) {
            continue;
        }
        const int position = number - 1;
        ++seen[static_cast<std::size_t>(position)];

        QTransform turn;
        turn.rotate(90.0 * sign * position);
        const QPointF offset = turn.map(at - grid.center());
        QVERIFY2(offset.y() < -grid.height() / 2 && std::abs(offset.x()) < 1.0,
                 qPrintable(QStringLiteral("number %1 at %2, %3 mm from the centre when up")
                                .arg(number)
                                .arg(offset.x())
                                .arg(offset.y())));
        const QPointF reading =
            turn.map(text.transform.map(QPointF(1, 0)) - text.transform.map(QPointF(0, 0)));
        QVERIFY2(reading.x() > 0 && std::abs(reading.y()) < 1e-6 * reading.x(),
                 qPrintable(QStringLiteral("number %1 not upright").arg(number)));

        const auto clamp = [&](double mm) {
            return std::clamp(int(std::floor(mm / cell)), 0, grille.side() - 1);
        };
        const cipher::Cell beside{clamp(at.y() - grid.top()), clamp(at.x() - grid.left())};
        QCOMPARE(cipher::Grille::turned(beside, grille.side(), sign * position).row, 0);
    }
    QCOMPARE(seen, (std::array<int, 4>{1, 1, 1, 1}));
}

void GrilleCardTest::pageFitsCard_data() {
    QTest::addColumn<int>("side");
    QTest::addColumn<double>("cell");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("largest");
    QTest::newRow("6 at 10 mm on A4") << 6 << 10.0 << "A4"
                                      << "";
    QTest::newRow("17 at 10 mm just on A4") << 17 << 10.0 << "A4"
                                            << "";
    QTest::newRow("18 at 10 mm on A3") << 18 << 10.0 << "A3"
                                       << "";
    QTest::newRow("25 at 10 mm just on A3") << 25 << 10.0 << "A3"
                                            << "";
    QTest::newRow("26 at 10 mm refused") << 26 << 10.0 << ""
                                         << "9,8";
    QTest::newRow("100 at 1.7 mm on A3 for the key's lines") << 100 << 1.7 << "A3"
                                                             << "";
    QTest::newRow("100 at 2.5 mm on A3") << 100 << 2.5 << "A3"
                                         << "";
    QTest::newRow("100 at 3 mm refused") << 100 << 3.0 << ""
                                         << "2,5";
}

// The card takes A4 while it fits, else A3; the written PDF has that page size. A card too
// large for A3 is refused, naming a cell size that does fit.
void GrilleCardTest::pageFitsCard() {
    QFETCH(int, side);
    QFETCH(double, cell);
    QFETCH(QString, page);
    QFETCH(QString, largest);
    const cipher::Grille grille = cipher::randomGrille(side, 3);
    if (page.isEmpty()) {
        try {
            GrilleCard card(grille, Direction::Clockwise, cell);
            QFAIL("a card too large for A3 was accepted");
        } catch (const PrintError& error) {
            const QString message = QString::fromUtf8(error.what());
            QVERIFY2(message.contains(QStringLiteral("A3")) &&
                         message.contains(QStringLiteral("höchstens %1 mm").arg(largest)),
                     error.what());
        }
        GrilleCard fitting(grille, Direction::Clockwise,
                           QString(largest).replace(',', '.').toDouble());
        QCOMPARE(fitting.pageSize().id(), QPageSize::A3);
        return;
    }
    const GrilleCard card(grille, Direction::Clockwise, cell);
    const QPageSize expected(page == QStringLiteral("A4") ? QPageSize::A4 : QPageSize::A3);
    QCOMPARE(card.pageSize().id(), expected.id());

    const QString pdf = dir_.filePath(QStringLiteral("fit.pdf"));
    card.writePdf(pdf);
    const printtest::GreyRaster raster(pdf, 254); // 10 pixels per millimetre
    QVERIFY2(!raster.isNull(), qPrintable(raster.error()));
    QVERIFY2(hasPageSize(raster, expected, 10), qPrintable(sizeText(raster)));
    QVERIFY(QRectF(QPointF(0, 0), expected.size(QPageSize::Millimeter)).contains(card.cardRect()));
}

void GrilleCardTest::cellSizeMustBePositive_data() {
    QTest::addColumn<double>("cell");
    QTest::newRow("zero") << 0.0;
    QTest::newRow("negative") << -10.0;
    QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity();
}

void GrilleCardTest::cellSizeMustBePositive() {
    QFETCH(double, cell);
    QVERIFY_THROWS_EXCEPTION(PrintError,
                             GrilleCard(cipher::standardGrille(), Direction::Clockwise, cell));
}

void GrilleCardTest::svgTrueToSize_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("cell");
    QTest::newRow("standard 6x6 on A4")
        << QString::fromStdString(cipher::formatKey(cipher::standardGrille())) << 10.0;
    QTest::newRow("10x10 at 8 mm on A4")
        << QString::fromStdString(cipher::formatKey(cipher::randomGrille(10, 5))) << 8.0;
    QTest::newRow("31x31 at 5 mm on A3")
        << QString::fromStdString(cipher::formatKey(cipher::randomGrille(31, 9))) << 5.0;
}

// The SVG states the page in millimetres, its filled rectangles in the square are the holes,
// each nearly a cell and centred on its cell, and below the card the scale bar is 50 mm long.
void GrilleCardTest::svgTrueToSize() {
    QFETCH(QString, key);
    QFETCH(double, cell);
    const cipher::Grille grille = cipher::parseKey(key.toStdString());
    const GrilleCard card(grille, Direction::Clockwise, cell);
    const QString path = dir_.filePath(QStringLiteral("card.svg"));
    card.writeSvg(path);

    const SvgCard svg = readSvg(path);
    const QSizeF page = card.pageSize().size(QPageSize::Millimeter);
    QVERIFY2(std::abs(svg.page.width() - page.width()) < 0.01 &&
                 std::abs(svg.page.height() - page.height()) < 0.01,
             qPrintable(QStringLiteral("%1 x %2 mm").arg(svg.page.width()).arg(svg.page.height())));

    const QRectF grid = card.gridRect();
    std::vector<cipher::Cell> found;
    QRectF scaleBar;
    for (const QRectF& hole : svg.filled) {
        if (!grid.contains(hole.center())) {
            scaleBar |= hole;
            continue;
        }
        const QPointF at = hole.center() - grid.topLeft();
        const cipher::Cell in{int(std::floor(at.y() / cell)), int(std::floor(at.x() / cell))};
        QVERIFY(std::abs(at.x() - (in.column + 0.5) * cell) <= tolerance);
        QVERIFY(std::abs(at.y() - (in.row + 0.5) * cell) <= tolerance);
        QVERIFY(hole.width() >= 0.8 * cell && hole.width() <= cell);
        QVERIFY(hole.height() >= 0.8 * cell && hole.height() <= cell);
        found.push_back(in);
    }
    std::sort(found.begin(), found.end(), rowByRow);
    QCOMPARE(found, grille.holes());
    // Outside the square only the scale bar's black fields are filled, 50 mm from end to end.
    QVERIFY2(std::abs(scaleBar.width() - print::ScaleBar::length) <= tolerance,
             qPrintable(QStringLiteral("scale bar %1 mm").arg(scaleBar.width())));
    QVERIFY(scaleBar.top() > card.cardRect().bottom());
}

void GrilleCardTest::unwritablePathFails_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("svg");
    QTest::newRow("PDF in a missing folder") << "/nonexistent/dir/card.pdf" << false;
    QTest::newRow("SVG in a missing folder") << "/nonexistent/dir/card.svg" << true;
    QTest::newRow("PDF onto a folder") << "folder" << false;
    QTest::newRow("SVG onto a folder") << "folder" << true;
}

// Writing fails with the path in the message, and leaves no file behind.
void GrilleCardTest::unwritablePathFails() {
    QFETCH(QString, path);
    QFETCH(bool, svg);
    if (QFileInfo(path).isRelative()) {
        QVERIFY(QDir(dir_.path()).mkpath(path));
        path = dir_.filePath(path);
    }
    const GrilleCard card(cipher::standardGrille(), Direction::Clockwise);
    try {
        svg ? card.writeSvg(path) : card.writePdf(path);
        QFAIL("writing reported no failure");
    } catch (const PrintError& error) {
        QVERIFY2(QString::fromUtf8(error.what()).contains(path), error.what());
    }
    QVERIFY(!QFileInfo(path).isFile());
}

QTEST_MAIN(GrilleCardTest)
#include "GrilleCardTest.moc"
