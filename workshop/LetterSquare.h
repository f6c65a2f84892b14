#pragma once
// One letter square as it is shown: its characters row by row and, for each cell, the grille
// position (0 to 3) that placed the character, or -1 for padding. No Qt.

#include "Run.h"

#include <string>
#include <vector>

namespace workshop {

struct LetterSquare {
    int side = 0;
    std::u32string cells;
    std::vector<int> positions;

    // Square i (0-based) of a run.
    static LetterSquare of(const cipher::Run& run, std::size_t i);
};

} // namespace workshop
