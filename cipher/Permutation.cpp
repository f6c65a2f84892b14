#include "Permutation.h"

namespace cipher {

Permutation::Permutation(const Grille& grille, Direction direction)
    : side_(grille.side()), direction_(direction) {
    // For each cell, the position that uncovers it; a valid grille uncovers a cell at most once.
    constexpr std::uint8_t none = 4;
    const auto side = static_cast<std::size_t>(side_);
    std::vector<std::uint8_t> uncoveredIn(side * side, none);
    const Cell centre{side_ / 2, side_ / 2};
    for (const Cell hole : grille.holes()) {
        const int positions = grille.hasCentre() && hole == centre ? 1 : 4;
        for (int position = 0; position < positions; ++position) {
            const int turns = direction == Direction::Clockwise ? position : -position;
            const Cell cell = Grille::turned(hole, side_, turns);
            uncoveredIn[static_cast<std::size_t>(cell.row) * side +
                        static_cast<std::size_t>(cell.column)] =
                static_cast<std::uint8_t>(position);
        }
    }
    cells_.reserve(static_cast<std::size_t>(grille.capacity()));
    for (std::uint8_t position = 0; position < 4; ++position) {
        for (std::size_t cell = 0; cell < uncoveredIn.size(); ++cell) {
            if (uncoveredIn[cell] == position) {
                cells_.push_back(static_cast<std::uint32_t>(cell));
            }
        }
        positionEnd_[position] = cells_.size();
    }
}

std::size_t Permutation::squareSize() const {
    return static_cast<std::size_t>(side_) * static_cast<std::size_t>(side_);
}

int Permutation::positionOf(std::size_t k) const {
    int position = 0;
    while (position < 3 && k >= positionEnd_[static_cast<std::size_t>(position)]) {
        ++position;
    }
    return position;
}

std::vector<int> Permutation::positionsInSquare(std::size_t filled) const {
    std::vector<int> square(squareSize(), -1);
    for (std::size_t k = 0; k < filled && k < cells_.size(); ++k) {
        square[cells_[k]] = positionOf(k);
    }
    return square;
}

} // namespace cipher
