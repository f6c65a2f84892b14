#include "GrilleLayout.h"

#include "GrilleText.h"

#include <stdexcept>

namespace breaker {

GrilleLayout::GrilleLayout(int side, bool clockwise) : side_(side), clockwise_(clockwise) {
    if (side < cipher::Grille::minSide || side > cipher::Grille::maxSide) {
        throw std::logic_error("grille side out of range");
    }
    const auto n = static_cast<std::size_t>(side);
    orbitOf_.assign(n * n, 0);
    turnsOf_.assign(n * n, 0);
    const std::size_t rows = n / 2;
    const std::size_t columns = (n + 1) / 2;
    orbitCount_ = rows * columns;
    orbitCells_.resize(orbitCount_);
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t c = 0; c < columns; ++c) {
            std::size_t row = r;
            std::size_t column = c;
            for (std::uint8_t turns = 0; turns < 4; ++turns) {
                orbitOf_[row * n + column] = static_cast<std::uint16_t>(r * columns + c);
                turnsOf_[row * n + column] = turns;
                orbitCells_[r * columns + c][turns] = static_cast<std::uint16_t>(row * n + column);
                const std::size_t next = n - 1 - row; // clockwise: (row, col) -> (col, n-1-row)
                row = column;
                column = next;
            }
        }
    }
    if (hasCentre()) {
        orbitOf_[(n / 2) * n + n / 2] = static_cast<std::uint16_t>(orbitCount_);
    }
}

std::size_t GrilleLayout::readLength(bool centreOpen) const {
    return blockSize() - (hasCentre() && !centreOpen ? 1 : 0);
}

// The hole of position p lies p turns (in the turning direction) from the key's hole.
std::size_t GrilleLayout::positionOf(std::size_t cell, std::uint8_t digit) const {
    const int turns = turnsOf_[cell] - digit;
    return static_cast<std::size_t>((clockwise_ ? turns : -turns) & 3);
}

void GrilleLayout::readingOrder(const Key& key, bool centreOpen,
                                std::vector<std::uint16_t>& order) const {
    const std::size_t open = hasCentre() && centreOpen ? 1 : 0;
    order.resize(4 * orbitCount_ + open);
    std::size_t fill[4] = {0, orbitCount_ + open, 2 * orbitCount_ + open, 3 * orbitCount_ + open};
    const std::size_t cells = blockSize();
    for (std::size_t cell = 0; cell < cells; ++cell) {
        const std::size_t orbit = orbitOf_[cell];
        if (orbit == orbitCount_) {
            if (open != 0) {
                order[fill[0]++] = static_cast<std::uint16_t>(cell);
            }
            continue;
        }
        order[fill[positionOf(cell, key[orbit])]++] = static_cast<std::uint16_t>(cell);
    }
}

GrilleLayout::PassCells GrilleLayout::orbitPassCells(std::size_t orbit) const {
    if (blockSize() > 64) {
        throw std::logic_error("bit sets of cells need a block of at most 64 cells");
    }
    PassCells cells{};
    for (std::size_t cell = 0; cell < blockSize(); ++cell) {
        if (orbitOf_[cell] != orbit) {
            continue;
        }
        for (std::uint8_t digit = 0; digit < 4; ++digit) {
            cells[digit][positionOf(cell, digit)] |= std::uint64_t{1} << cell;
        }
    }
    return cells;
}

std::uint64_t GrilleLayout::centreCell() const {
    if (blockSize() > 64) {
        throw std::logic_error("bit sets of cells need a block of at most 64 cells");
    }
    const auto n = static_cast<std::size_t>(side_);
    return hasCentre() ? std::uint64_t{1} << ((n / 2) * n + n / 2) : 0;
}

cipher::Grille GrilleLayout::grille(const Key& key, bool centreOpen) const {
    cipher::Grille result(side_);
    const std::vector<cipher::Cell> cells = cipher::keyCells(side_);
    for (std::size_t orbit = 0; orbit < orbitCount_; ++orbit) {
        result.open(cipher::Grille::turned(cells[orbit], side_, key[orbit]));
    }
    if (hasCentre() && centreOpen) {
        result.open({side_ / 2, side_ / 2});
    }
    return result;
}

Key GrilleLayout::turned(const Key& key, int quarterTurns) {
    Key result(key);
    for (auto& digit : result) {
        digit = static_cast<std::uint8_t>((digit + quarterTurns) & 3);
    }
    return result;
}

bool GrilleLayout::isTurnOf(const Key& a, const Key& b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 1; i < a.size(); ++i) {
        if (((a[i] - b[i]) & 3) != ((a[0] - b[0]) & 3)) {
            return false;
        }
    }
    return true;
}

} // namespace breaker
