#pragma once
// The four positions of a grille over one letter square, one at a time: which cells the grille
// uncovers in each position, and which of them that position writes (encrypting) or reads
// (decrypting), in the order it takes them. No Qt.

#include "Permutation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace workshop {

class StepSequence {
public:
    static constexpr int positionCount = 4;

    // filled: the characters of this square's block, at most the permutation's block size.
    StepSequence(const cipher::Permutation& permutation, std::size_t filled);

    int side() const { return side_; }
    // Cells (row * side + column) that the grille uncovers in a position (0 to 3).
    const std::vector<std::uint32_t>& openCells(int position) const;
    // The uncovered cells that a position takes, in order.
    const std::vector<std::uint32_t>& takenCells(int position) const;
    // The index in the block of the first character a position takes.
    std::size_t firstIndex(int position) const;

private:
    int side_;
    std::vector<std::vector<std::uint32_t>> open_;
    std::vector<std::vector<std::uint32_t>> taken_;
    std::vector<std::size_t> first_;
};

} // namespace workshop
