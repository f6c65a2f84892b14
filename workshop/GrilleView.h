#pragma once
// The grille being edited as a square of cells: holes light, closed cells dark, blocked cells
// (another cell of their orbit is a hole) dark and crossed. A click or Space asks for the cell
// to be toggled through cellActivated; the owner changes the editor and calls refresh().

#include "GrilleEditor.h"
#include "SquareTable.h"

namespace workshop {

class GrilleView : public SquareTable {
    Q_OBJECT

public:
    // editor outlives the view.
    explicit GrilleView(const GrilleEditor& editor, QWidget* parent = nullptr);

    int side() const override { return editor_.side(); }
    // "Loch", "geschlossen" or "gesperrt".
    QString cellText(int row, int column) const override;
    // The pattern: 'O' a hole, '#' any other cell.
    QString copyText() const override;
    void refresh() { contentChanged(); }

protected:
    void paintCell(QPainter& painter, const QRect& rect, int row, int column) const override;

private:
    const GrilleEditor& editor_;
};

} // namespace workshop
