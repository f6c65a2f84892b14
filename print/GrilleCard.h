#pragma once
// A grille as a card to cut out, true to size (see CardDrawing.h); below it the key, the
// direction, how to use the card, and a 50 mm scale bar. One page, A4 portrait, or A3 when the
// card does not fit on A4. Texts and numbers in the print language.

#include "CardDrawing.h"
#include "Direction.h"
#include "Grille.h"
#include "PrintDocument.h"

#include <QRectF>
#include <QString>

namespace print {

class GrilleCard : public PrintDocument {
public:
    using Edge = CardDrawing::Edge;

    static constexpr double defaultCellMillimetres = 10.0;

    // Throws PrintError when the cell size is not a positive number or the card does not fit
    // on A3 at that size.
    GrilleCard(const cipher::Grille& grille, cipher::Direction direction,
               double cellMillimetres = defaultCellMillimetres,
               const PrintLanguage& language = PrintLanguage::german());

    QPageSize pageSize() const override { return pageSize_; }
    int pageCount() const override { return 1; }

    // In millimetres from the page's top-left: the square of cells, and the whole card with the
    // band of edge numbers around the square.
    QRectF gridRect() const;
    QRectF cardRect() const;
    // The edge that is up in position (0 to 3), after that many quarter turns in the direction.
    Edge edgeUpIn(int position) const { return drawing_.edgeUpIn(position); }

protected:
    void paintPage(QPainter& painter, int page) const override;

private:
    QString say(const char* source) const;
    int keyLineCount(double textWidth) const;
    double textHeight(double textWidth) const;
    bool fitsOn(const QPageSize& page) const;
    QString refusal() const;
    QString turnWords() const;
    QString instructions() const;
    void paintText(QPainter& painter) const;

    cipher::Grille grille_;
    cipher::Direction direction_;
    CardDrawing drawing_;
    QString key_;
    QPageSize pageSize_;
};

} // namespace print
