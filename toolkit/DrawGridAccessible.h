#pragma once
// A draw grid for assistive tools: a table of ColCount x RowCount cells named by CellText, the
// current cell its focus child while the grid has the focus, the selection its selected cells,
// a cell outside the client area off screen.

#include "CellTableAccessible.h"

namespace tk {

class DrawGrid;

class DrawGridAccessible : public a11y::CellTableAccessible {
public:
    explicit DrawGridAccessible(DrawGrid* grid);

    int columnCount() const override;
    int rowCount() const override;
    QString cellText(int row, int column) const override;
    QRect cellRect(int row, int column) const override;
    bool isCellShown(int row, int column) const override;
    QPoint focusCell() const override;
    bool isCellFocused(int row, int column) const override;
    QRect selection() const override;
    bool isSelectable() const override { return true; }

private:
    DrawGrid* Grid() const;
};

} // namespace tk
