#pragma once
// The cut-out card of a grille, drawn at any place on a page measured in millimetres: each hole
// a grey, hatched cell inside its cut outline, closed cells white with light grid lines, a black
// border around the square, and in the band around it the numbers 1 to 4, each at the edge that
// is up in that position and upright there. Optionally a label in the band's top-left corner
// and cut marks at the card's corners.

#include "Direction.h"
#include "Grille.h"

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace print {

class CardDrawing {
public:
    // Clockwise from the top.
    enum class Edge { Top, Right, Bottom, Left };

    static constexpr double band = 10.0;
    // How far the cut marks reach out from the card's corners.
    static constexpr double cutMarkReach = 5.0;

    CardDrawing(const cipher::Grille& grille, cipher::Direction direction, double cellMillimetres);

    double cell() const { return cell_; }
    // The card's side: the square of cells and the band around it.
    double side() const { return grille_.side() * cell_ + 2 * band; }
    // The edge that is up in position (0 to 3), after that many quarter turns in the direction.
    Edge edgeUpIn(int position) const;

    // Paints the card with its top-left corner at topLeft.
    void paint(QPainter& painter, QPointF topLeft, const QString& cornerLabel = {}) const;
    void paintCutMarks(QPainter& painter, QPointF topLeft) const;

private:
    void paintCells(QPainter& painter, const QRectF& grid) const;
    void paintHole(QPainter& painter, const QRectF& cell) const;
    void paintEdgeNumbers(QPainter& painter, const QRectF& grid) const;

    cipher::Grille grille_;
    cipher::Direction direction_;
    double cell_;
};

} // namespace print
