#pragma once
// A 6 x 6 grid of 24-pixel cells between 1-pixel lines, painted in paintEvent and nothing else:
// the least a painted grid view can cost, the baseline for the main window's views.

#include <QWidget>

class BareGrid : public QWidget {
public:
    static constexpr int Cells = 6;
    static constexpr int CellSide = 24;
    // Lines before, between and after the cells.
    static constexpr int Side = Cells * (CellSide + 1) + 1;

    explicit BareGrid(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
