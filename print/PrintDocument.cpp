#include "PrintDocument.h"

#include "PrintError.h"

#include <QFile>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

namespace print {

namespace {

constexpr double millimetresPerInch = 25.4;
// Fine enough for hairlines; the SVG's 254 gives whole units for every ISO page.
constexpr int pdfResolution = 1200;
constexpr int svgResolution = 254;

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("%1 kann nicht geschrieben werden: %2").arg(path, reason);
}

QSaveFile& openForWriting(QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly)) {
        throw PrintError(cannotWrite(file.fileName(), file.errorString()));
    }
    return file;
}

// Commits the file and reads back its start: a file that is not there, or does not begin as a
// file of its kind, is not written.
void commitAndCheck(QSaveFile& file, const QByteArray& expectedStart) {
    if (!file.commit()) {
        throw PrintError(cannotWrite(file.fileName(), file.errorString()));
    }
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        throw PrintError(cannotWrite(file.fileName(), written.errorString()));
    }
    if (!written.read(expectedStart.size()).startsWith(expectedStart)) {
        throw PrintError(cannotWrite(file.fileName(), QStringLiteral("Inhalt fehlt")));
    }
}

void endPainting(QPainter& painter, QSaveFile& file) {
    if (!painter.end()) {
        file.cancelWriting();
        throw PrintError(cannotWrite(file.fileName(), QStringLiteral("Zeichnen misslungen")));
    }
}

} // namespace

void PrintDocument::render(QPainter& painter, int page) const {
    const double unitsPerMillimetre = painter.device()->logicalDpiX() / millimetresPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(unitsPerMillimetre, unitsPerMillimetre);
    paintPage(painter, page);
    painter.restore();
}

void PrintDocument::writePdf(const QString& path) const {
    QSaveFile file(path);
    QPdfWriter writer(&openForWriting(file));
    writer.setResolution(pdfResolution);
    writer.setCreator(QStringLiteral("Morvalit"));
    const QPageLayout layout(pageSize(), QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Millimeter);
    if (!writer.setPageLayout(layout)) {
        throw PrintError(cannotWrite(path, QStringLiteral("Seitenformat abgelehnt")));
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw PrintError(cannotWrite(path, QStringLiteral("PDF lässt sich nicht beginnen")));
    }
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !writer.newPage()) {
            painter.end();
            throw PrintError(cannotWrite(path, QStringLiteral("neue Seite misslungen")));
        }
        render(painter, page);
    }
    endPainting(painter, file);
    commitAndCheck(file, QByteArrayLiteral("%PDF-"));
}

void PrintDocument::writeSvg(const QString& path) const {
    if (pageCount() != 1) {
        throw PrintError(QStringLiteral("%1: SVG hält nur eine Seite, hier sind es %2")
                             .arg(path)
                             .arg(pageCount()));
    }
    QSaveFile file(path);
    QSvgGenerator generator;
    generator.setOutputDevice(&openForWriting(file));
    // Whole units per millimetre, so that the width and height come out in exact millimetres.
    const QSizeF millimetres = pageSize().size(QPageSize::Millimeter);
    const double unitsPerMillimetre = svgResolution / millimetresPerInch;
    const QSize size(qRound(millimetres.width() * unitsPerMillimetre),
                     qRound(millimetres.height() * unitsPerMillimetre));
    generator.setResolution(svgResolution);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(QStringLiteral("Morvalit"));
    QPainter painter;
    if (!painter.begin(&generator)) {
        throw PrintError(cannotWrite(path, QStringLiteral("SVG lässt sich nicht beginnen")));
    }
    render(painter, 0);
    endPainting(painter, file);
    commitAndCheck(file, QByteArrayLiteral("<?xml"));
}

QFont PrintDocument::fontOfHeight(const QPainter& painter, const QString& family,
                                  double emMillimetres) {
    QFont font(family);
    // render() scales millimetres to device units, and the device turns points into its units.
    font.setPointSizeF(emMillimetres * 72.0 / painter.device()->logicalDpiY());
    return font;
}

} // namespace print
