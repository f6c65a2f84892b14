// The cells of a square grille of one side and turning direction grouped into orbits of the
// quarter turn, and the order in which a key's holes read a block (the decryption order).
// A key gives each orbit one digit 0..3: the number of clockwise quarter turns that carry the
// orbit's cell in the top-left quadrant (rows < side/2, columns < (side+1)/2, row by row) to
// its hole. Every orbit has a hole (a complete grille); on an odd side the centre may be open
// (read in the first position) or closed (its cell is padding).
#pragma once

#include "Grille.h"

#include <array>
#include <cstdint>
#include <vector>

namespace breaker {

using Key = std::vector<std::uint8_t>;

class GrilleLayout {
public:
    GrilleLayout(int side, bool clockwise);

    int side() const { return side_; }
    bool clockwise() const { return clockwise_; }
    std::size_t orbitCount() const { return orbitCount_; }
    bool hasCentre() const { return side_ % 2 == 1; }
    std::size_t blockSize() const { return static_cast<std::size_t>(side_ * side_); }
    // Characters a block gives: side², less one when an odd side's centre is closed.
    std::size_t readLength(bool centreOpen) const;

    // Cell indices (row * side + column) in the order the key reads them: position by
    // position, each position's holes row by row (the open centre among position 0's).
    void readingOrder(const Key& key, bool centreOpen, std::vector<std::uint16_t>& order) const;

    // The four cells of an orbit, in the order of the clockwise quarter turn.
    const std::array<std::uint16_t, 4>& orbitCells(std::size_t orbit) const {
        return orbitCells_[orbit];
    }
    // The position (0..3) in which a cell is read when its orbit's digit is given.
    std::size_t positionOf(std::size_t cell, std::uint8_t digit) const;

    // For blocks of at most 64 cells: the cells an orbit's hole reads, as bit sets (bit i =
    // cell i), indexed [digit][position]. The open centre is centreCell(), read first.
    using PassCells = std::array<std::array<std::uint64_t, 4>, 4>;
    PassCells orbitPassCells(std::size_t orbit) const;
    std::uint64_t centreCell() const;

    // The cipher library's grille of a key.
    cipher::Grille grille(const Key& key, bool centreOpen) const;

    // The key of the same grille turned by the given number of clockwise quarter turns.
    static Key turned(const Key& key, int quarterTurns);
    // Whether b is the key a turned by some number of quarter turns (all digits shifted alike).
    static bool isTurnOf(const Key& a, const Key& b);

private:
    int side_;
    bool clockwise_;
    std::size_t orbitCount_ = 0;
    std::vector<std::uint16_t> orbitOf_; // per cell; the centre has orbitCount_
    std::vector<std::uint8_t> turnsOf_;  // per cell: clockwise turns from its orbit's first cell
    std::vector<std::array<std::uint16_t, 4>> orbitCells_;
};

} // namespace breaker
