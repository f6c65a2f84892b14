#pragma once
// The words of a PDF page as pdftotext (poppler-utils) reads them, each with its box in
// millimetres from the page's top-left.

#include <QRectF>
#include <QString>

#include <vector>

namespace printtest {

struct PdfWord {
    QString text;
    QRectF box;
};

class PdfWords {
public:
    // Reads page (1-based) of pdf; error() is set when pdftotext fails.
    PdfWords(const QString& pdf, int page);

    const QString& error() const { return error_; }
    const std::vector<PdfWord>& words() const { return words_; }
    // The page's words joined by single spaces, in reading order.
    QString text() const;

private:
    std::vector<PdfWord> words_;
    QString error_;
};

} // namespace printtest
