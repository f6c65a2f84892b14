#include "Grille.h"

#include "OrbitError.h"
#include "SideError.h"

#include <stdexcept>

namespace cipher {

Grille::Grille(int side) : side_(side) {
    if (side < minSide || side > maxSide) {
        throw SideError(side);
    }
    open_.assign(static_cast<std::size_t>(side) * static_cast<std::size_t>(side), 0);
}

std::size_t Grille::indexOf(Cell cell) const {
    if (cell.row < 0 || cell.row >= side_ || cell.column < 0 || cell.column >= side_) {
        throw std::out_of_range("cell outside the grille: " + cell.describe());
    }
    return static_cast<std::size_t>(cell.row) * static_cast<std::size_t>(side_) +
           static_cast<std::size_t>(cell.column);
}

bool Grille::isOpen(Cell cell) const {
    return open_[indexOf(cell)] != 0;
}

void Grille::open(Cell cell) {
    const std::size_t index = indexOf(cell);
    if (open_[index] != 0) {
        return;
    }
    for (const Cell other : orbit(cell)) {
        if (open_[indexOf(other)] != 0) {
            throw OrbitError(other, cell);
        }
    }
    open_[index] = 1;
    ++holeCount_;
}

void Grille::close(Cell cell) {
    const std::size_t index = indexOf(cell);
    if (open_[index] != 0) {
        open_[index] = 0;
        --holeCount_;
    }
}

std::vector<Cell> Grille::holes() const {
    std::vector<Cell> result;
    result.reserve(static_cast<std::size_t>(holeCount_));
    for (int row = 0; row < side_; ++row) {
        for (int column = 0; column < side_; ++column) {
            if (isOpen({row, column})) {
                result.push_back({row, column});
            }
        }
    }
    return result;
}

int Grille::orbitCount() const {
    const int m = side_ / 2;
    return hasCentre() ? m * (m + 1) + 1 : m * m;
}

int Grille::capacity() const {
    if (hasCentre() && isOpen({side_ / 2, side_ / 2})) {
        return 4 * (holeCount_ - 1) + 1;
    }
    return 4 * holeCount_;
}

Cell Grille::turned(Cell cell, int side, int quarterTurns) {
    const int turns = ((quarterTurns % 4) + 4) % 4;
    for (int i = 0; i < turns; ++i) {
        cell = Cell{cell.column, side - 1 - cell.row};
    }
    return cell;
}

std::array<Cell, 4> Grille::orbit(Cell cell) const {
    indexOf(cell);
    return {cell, turned(cell, side_, 1), turned(cell, side_, 2), turned(cell, side_, 3)};
}

} // namespace cipher
