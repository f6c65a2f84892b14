#include "Permutation.h"

namespace cipher {

Permutation::Permutation(const Grille& grille, Direction direction)
    : side_(grille.side()), direction_(direction) {
    cells_.reserve(static_cast<std::size_t>(grille.capacity()));
    const bool centreOpen = grille.hasCentre() && grille.isOpen({side_ / 2, side_ / 2});
    const int centre = side_ / 2;
    for (int position = 0; position < 4; ++position) {
        // Clockwise turns that bring the grille into this position; a cell is uncovered when
        // turning it back lands on a hole.
        const int turns = direction == Direction::Clockwise ? position : 4 - position;
        for (int row = 0; row < side_; ++row) {
            for (int column = 0; column < side_; ++column) {
                const bool isCentre = centreOpen && row == centre && column == centre;
                if (isCentre && position > 0) {
                    continue;
                }
                if (grille.isOpen(Grille::turned({row, column}, side_, -turns))) {
                    cells_.push_back(static_cast<std::uint32_t>(row * side_ + column));
                }
            }
        }
        positionEnd_[static_cast<std::size_t>(position)] = cells_.size();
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
