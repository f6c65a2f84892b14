#pragma once
// A grille as a card to cut out, true to size: each hole a grey, hatched cell inside its cut
// outline, closed cells white with light grid lines, a black border around the square; in the
// band around it the numbers 1 to 4, each at the edge that is up in that position and upright
// there; below, the key, the direction and how to use the card. One page, A4 portrait, or A3
// when the card does not fit on A4.

#include "Direction.h"
#include "Grille.h"
#include "PrintDocument.h"

#include <QRectF>
#include <QString>

namespace print {

class GrilleCard : public PrintDocument {
public:
    // Clockwise from the top.
    enum class Edge { Top, Right, Bottom, Left };

    static constexpr double defaultCellMillimetres = 10.0;

    // Throws PrintError when the cell size is not a positive number or the card does not fit
    // on A3 at that size.
    GrilleCard(const cipher::Grille& grille, cipher::Direction direction,
               double cellMillimetres = defaultCellMillimetres);

    QPageSize pageSize() const override { return pageSize_; }
    int pageCount() const override { return 1; }

    // In millimetres from the page's top-left: the square of cells, and the whole card with the
    // band of edge numbers around the square.
    QRectF gridRect() const;
    QRectF cardRect() const;
    // The edge that is up in position (0 to 3), after that many quarter turns in the direction.
    Edge edgeUpIn(int position) const;

protected:
    void paintPage(QPainter& painter, int page) const override;

private:
    int keyLineCount(double textWidth) const;
    double textHeight(double textWidth) const;
    bool fitsOn(const QPageSize& page) const;
    QString refusal() const;
    QString instructions() const;

    void paintCells(QPainter& painter) const;
    void paintHole(QPainter& painter, const QRectF& cell) const;
    void paintEdgeNumbers(QPainter& painter) const;
    void paintText(QPainter& painter) const;

    cipher::Grille grille_;
    cipher::Direction direction_;
    double cell_;
    QString key_;
    QPageSize pageSize_;
};

} // namespace print
