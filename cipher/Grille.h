#pragma once
// A turning grille of side 2 to 100: which cells are holes. The quarter turn splits the cells
// into orbits of four (on an odd side the centre is an orbit of its own); a grille opens at most
// one cell of each orbit, which open() enforces, so every grille held here is valid.

#include "Cell.h"

#include <array>
#include <cstdint>
#include <vector>

namespace cipher {

class Grille {
public:
    static constexpr int minSide = 2;
    static constexpr int maxSide = 100;

    // A grille with every cell closed. Throws SideError for a side outside 2 to 100.
    explicit Grille(int side);

    int side() const { return side_; }
    // Cells outside the square throw std::out_of_range.
    bool isOpen(Cell cell) const;
    // Opens cell; throws OrbitError naming both cells when another cell of its orbit is open.
    void open(Cell cell);
    void close(Cell cell);

    // The holes, row by row, left to right.
    std::vector<Cell> holes() const;
    int holeCount() const { return holeCount_; }
    // (side/2)^2 on an even side; m(m+1) + 1 on an odd side 2m + 1, the centre included.
    int orbitCount() const;
    // How many cells the four positions uncover: four per hole, one for an open centre.
    int capacity() const;
    // True when every orbit has its hole, so the four positions uncover the whole square.
    bool complete() const { return capacity() == side_ * side_; }
    bool hasCentre() const { return side_ % 2 != 0; }

    // cell carried by the given number of clockwise quarter turns (any whole number) of a
    // square of this side.
    static Cell turned(Cell cell, int side, int quarterTurns);
    // The four cells that cell visits under the quarter turn, cell first.
    std::array<Cell, 4> orbit(Cell cell) const;

    friend bool operator==(const Grille&, const Grille&) = default;

private:
    std::size_t indexOf(Cell cell) const;

    int side_;
    int holeCount_ = 0;
    std::vector<std::uint8_t> open_; // row by row, 1 = hole
};

} // namespace cipher
