#pragma once
// Pages measured in millimetres, rendered true to size on any paint device and written as PDF
// or SVG, their texts and errors in a print language. A subclass gives the page size, the page
// count and what each page shows.

#include "PrintLanguage.h"

#include <QPageSize>
#include <QString>

class QFont;
class QPainter;

namespace print {

class PrintDocument {
public:
    explicit PrintDocument(const PrintLanguage& language) : language_(language) {}
    virtual ~PrintDocument() = default;

    const PrintLanguage& language() const { return language_; }

    virtual QPageSize pageSize() const = 0;
    virtual int pageCount() const = 0;

    // Paints page (0-based) on the painter's device at its true size, the device's dots per
    // inch giving the scale; the painter's state is restored afterwards.
    void render(QPainter& painter, int page) const;

    // Write every page to path, replacing the file only when all went well. Throw PrintError
    // naming the path, in errors or else the document's language, when it cannot be written;
    // writeSvg also when there is more than one page.
    void writePdf(const QString& path) const { writePdf(path, language_); }
    void writePdf(const QString& path, const PrintLanguage& errors) const;
    void writeSvg(const QString& path) const;

    // A font whose em is emMillimetres tall on the page that painter paints in millimetres.
    static QFont fontOfHeight(const QPainter& painter, const QString& family, double emMillimetres);

protected:
    // Called by render() with the painter measuring in millimetres from the page's top-left.
    virtual void paintPage(QPainter& painter, int page) const = 0;

private:
    // One of this class's texts in the document's language.
    QString say(const char* source) const;

    PrintLanguage language_;
};

} // namespace print
