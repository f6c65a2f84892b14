#include "LetterSquare.h"

#include <algorithm>

namespace workshop {

std::vector<LetterSquare> LetterSquare::split(const cipher::Permutation& permutation,
                                              std::u32string_view ciphertext,
                                              std::size_t plainLength) {
    const std::size_t squareSize = permutation.squareSize();
    const std::size_t block = permutation.blockSize();
    std::vector<LetterSquare> squares;
    for (std::size_t start = 0; start + squareSize <= ciphertext.size(); start += squareSize) {
        const std::size_t index = start / squareSize;
        const std::size_t done = index * block;
        const std::size_t filled = plainLength > done ? std::min(block, plainLength - done) : 0;
        squares.push_back({permutation.side(), std::u32string(ciphertext.substr(start, squareSize)),
                           permutation.positionsInSquare(filled)});
    }
    return squares;
}

} // namespace workshop
