#pragma once
// The letter squares of an encryption, one per block, on A4 portrait pages: each character in
// its cell in the colour of the position that placed it (see PassColours.h), padding in black,
// a legend at the foot of every page. Texts in the print language.

#include "Cell.h"
#include "Permutation.h"
#include "PrintDocument.h"

#include <QRectF>

#include <string>
#include <string_view>

namespace print {

class SquareSheet : public PrintDocument {
public:
    // ciphertext is whole letter squares as cipher::encrypt() writes them through permutation;
    // its first textLength characters in block order are the text, the rest padding. Throws
    // PrintError when the ciphertext is not whole squares or holds fewer characters than the
    // text.
    SquareSheet(const cipher::Permutation& permutation, std::u32string_view ciphertext,
                std::size_t textLength, const PrintLanguage& language = PrintLanguage::german());

    QPageSize pageSize() const override;
    int pageCount() const override;

    int squareCount() const { return squareCount_; }
    // The page (0-based) that shows square (0-based), and where on it the cell lies, in
    // millimetres from the page's top-left.
    int pageOf(int square) const;
    QRectF cellRect(int square, cipher::Cell cell) const;

protected:
    void paintPage(QPainter& painter, int page) const override;

private:
    QString say(const char* source) const;
    double squareTop(int square) const;
    void paintSquare(QPainter& painter, int square) const;
    void paintLegend(QPainter& painter) const;

    cipher::Permutation permutation_;
    std::u32string ciphertext_;
    std::size_t textLength_;
    int squareCount_;
    double cell_;
    int squaresPerPage_;
};

} // namespace print
