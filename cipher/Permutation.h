#pragma once
// Where a grille in a direction writes each character of a block: computed once, after which
// writing or reading a block is one table look-up per character and allocates nothing.
//
// The grille's holes are read in position 1 (as given), then after each of three quarter turns
// in the direction; in each position row by row, left to right. An open centre takes one
// character, in position 1 only. Cells are numbered row * side + column.

#include "Direction.h"
#include "Grille.h"

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace cipher {

class Permutation {
public:
    Permutation(const Grille& grille, Direction direction);

    int side() const { return side_; }
    Direction direction() const { return direction_; }
    // Characters one pass of the grille places: the grille's capacity.
    std::size_t blockSize() const { return cells_.size(); }
    // Cells of the letter square, side * side.
    std::size_t squareSize() const;
    // cells()[k] is the cell that the k-th character of a block goes to.
    std::span<const std::uint32_t> cells() const { return cells_; }
    // The position (0 to 3) that places the k-th character of a block; k < blockSize().
    int positionOf(std::size_t k) const;
    // For each cell of the square, the position that places a character there when a block
    // holds `filled` characters, or -1 for a cell no character reaches.
    std::vector<int> positionsInSquare(std::size_t filled) const;

    // Writes block (at most blockSize() items) into square (squareSize() items); cells that
    // the block does not reach are left as they are.
    template <typename T> void scatter(std::span<const T> block, std::span<T> square) const {
        assert(block.size() <= cells_.size() && square.size() == squareSize());
        for (std::size_t k = 0; k < block.size(); ++k) {
            square[cells_[k]] = block[k];
        }
    }
    // Reads block (at most blockSize() items) back out of square (squareSize() items).
    template <typename T> void gather(std::span<const T> square, std::span<T> block) const {
        assert(block.size() <= cells_.size() && square.size() == squareSize());
        for (std::size_t k = 0; k < block.size(); ++k) {
            block[k] = square[cells_[k]];
        }
    }

private:
    int side_;
    Direction direction_;
    std::vector<std::uint32_t> cells_;
    std::array<std::size_t, 4> positionEnd_{}; // one past the last k of each position
};

} // namespace cipher
