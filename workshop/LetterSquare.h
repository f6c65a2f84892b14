#pragma once
// One letter square as it is shown: its characters row by row and, for each cell, the grille
// position (0 to 3) that placed the character, or -1 for padding. No Qt.

#include "Permutation.h"

#include <string>
#include <string_view>
#include <vector>

namespace workshop {

struct LetterSquare {
    int side = 0;
    std::u32string cells;
    std::vector<int> positions;

    // The squares of a ciphertext that holds plainLength characters of text, the rest padding.
    // The ciphertext is a whole number of squares.
    static std::vector<LetterSquare> split(const cipher::Permutation& permutation,
                                           std::u32string_view ciphertext, std::size_t plainLength);
};

} // namespace workshop
