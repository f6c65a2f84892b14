#pragma once
// A plain top-level Qt window with the main window's client size, 390 x 381, holding one
// BareGrid where the main window shows its letter view.

#include "BareGrid.h"

#include <QWidget>

class BareWindow : public QWidget {
public:
    static constexpr int ClientWidth = 390;
    static constexpr int ClientHeight = 381;

    BareWindow();

    BareGrid* Grid;
};
