#pragma once
// A SquareTable for assistive tools: a table of side x side cells named by cellText, the
// focused cell its focus child while the square has the focus.

#include "CellTableAccessible.h"

namespace workshop {

class SquareTable;

class SquareTableAccessible : public a11y::CellTableAccessible {
public:
    explicit SquareTableAccessible(SquareTable* table);

    // Registers the factory that makes these for every SquareTable; once is enough.
    static void install();

    int columnCount() const override;
    int rowCount() const override;
    QString cellText(int row, int column) const override;
    QRect cellRect(int row, int column) const override;
    QPoint focusCell() const override;

private:
    SquareTable* table() const;
};

} // namespace workshop
