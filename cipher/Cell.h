#pragma once
// One cell of a square, counted from 0 at the top-left; describe() names it as users count,
// from 1.

#include <string>

namespace cipher {

struct Cell {
    int row = 0;
    int column = 0;

    std::string describe() const {
        return "row " + std::to_string(row + 1) + ", column " + std::to_string(column + 1);
    }
    friend bool operator==(const Cell&, const Cell&) = default;
};

} // namespace cipher
