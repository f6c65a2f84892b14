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

constexpr const char* context = "print::PrintDocument";

QString cannotWrite(const PrintLanguage& language, const QString& path, const QString& reason) {
    return language.text(context, "%1 kann nicht geschrieben werden: %2").arg(path, reason);
}

QSaveFile& openForWriting(const PrintLanguage& language, QSaveFile& file) {
    if (!file.open(QIODevice::WriteOnly)) {
        throw PrintError(cannotWrite(language, file.fileName(), file.errorString()));
    }
    return file;
}

// Commits the file and reads back its start: a file that is not there, or does not begin as a
// file of its kind, is not written.
void commitAndCheck(const PrintLanguage& language, QSaveFile& file,
                    const QByteArray& expectedStart) {
    if (!file.commit()) {
        throw PrintError(cannotWrite(language, file.fileName(), file.errorString()));
    }
    QFile written(file.fileName());
    if (!written.open(QIODevice::ReadOnly)) {
        throw PrintError(cannotWrite(language, file.fileName(), written.errorString()));
    }
    if (!written.read(expectedStart.size()).startsWith(expectedStart)) {
        throw PrintError(
            cannotWrite(language, file.fileName(), language.text(context, "Inhalt fehlt")));
    }
}

void endPainting(const PrintLanguage& language, QPainter& painter, QSaveFile& file) {
    if (!painter.end()) {
        file.cancelWriting();
        throw PrintError(
            cannotWrite(language, file.fileName(), language.text(context, "Zeichnen misslungen")));
    }
}

} // namespace

QString PrintDocument::say(const char* source) const {
    return language_.text(context, source);
}

void PrintDocument::render(QPainter& painter, int page) const {
    const double unitsPerMillimetre = painter.device()->logicalDpiX() / millimetresPerInch;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(unitsPerMillimetre, unitsPerMillimetre);
    paintPage(painter, page);
    painter.restore();
}

void PrintDocument::writePdf(const QString& path, const PrintLanguage& errors) const {
    QSaveFile file(path);
    QPdfWriter writer(&openForWriting(errors, file));
    writer.setResolution(pdfResolution);
    writer.setCreator(QStringLiteral("Morvalit"));
    const QPageLayout layout(pageSize(), QPageLayout::Portrait, QMarginsF(),
                             QPageLayout::Millimeter);
    if (!writer.setPageLayout(layout)) {
        throw PrintError(cannotWrite(errors, path, errors.text(context, "Seitenformat abgelehnt")));
    }
    QPainter painter;
    if (!painter.begin(&writer)) {
        throw PrintError(
            cannotWrite(errors, path, errors.text(context, "PDF lässt sich nicht beginnen")));
    }
    for (int page = 0; page < pageCount(); ++page) {
        if (page > 0 && !writer.newPage()) {
            painter.end();
            throw PrintError(
                cannotWrite(errors, path, errors.text(context, "neue Seite misslungen")));
        }
        render(painter, page);
    }
    endPainting(errors, painter, file);
    commitAndCheck(errors, file, QByteArrayLiteral("%PDF-"));
}

void PrintDocument::writeSvg(const QString& path) const {
    if (pageCount() != 1) {
        throw PrintError(
            say("%1: SVG hält nur eine Seite, hier sind es %2").arg(path).arg(pageCount()));
    }
    QSaveFile file(path);
    QSvgGenerator generator;
    generator.setOutputDevice(&openForWriting(language_, file));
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
        throw PrintError(cannotWrite(language_, path, say("SVG lässt sich nicht beginnen")));
    }
    render(painter, 0);
    endPainting(language_, painter, file);
    commitAndCheck(language_, file, QByteArrayLiteral("<?xml"));
}

QFont PrintDocument::fontOfHeight(const QPainter& painter, const QString& family,
                                  double emMillimetres) {
    QFont font(family);
    // render() scales millimetres to device units, and the device turns points into its units.
    font.setPointSizeF(emMillimetres * 72.0 / painter.device()->logicalDpiY());
    return font;
}

} // namespace print
