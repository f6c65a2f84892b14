#include "BareWindow.h"

BareWindow::BareWindow() : Grid(new BareGrid(this)) {
    setFixedSize(ClientWidth, ClientHeight);
    Grid->move(216, 88);
}
