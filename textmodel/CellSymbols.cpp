#include "CellSymbols.h"

#include "LetterTable.h"

namespace breaker {

char CellSymbols::letterOf(char32_t c) {
    return cipher::LetterTable::cellLetter(c);
}

bool CellSymbols::hasNonLetters(const std::u32string& cells) {
    for (const char32_t c : cells) {
        if (letterOf(c) == 0) {
            return true;
        }
    }
    return false;
}

std::vector<std::uint8_t> CellSymbols::symbols(const std::u32string& cells, bool withSpaces) {
    std::vector<std::uint8_t> result;
    result.reserve(cells.size());
    for (const char32_t c : cells) {
        const char letter = letterOf(c);
        if (withSpaces) {
            result.push_back(letter == 0 ? 0 : static_cast<std::uint8_t>(letter - 'A' + 1));
        } else {
            // a stray non-letter in letters-only text counts as the rarest guess, 'X'
            result.push_back(static_cast<std::uint8_t>((letter == 0 ? 'X' : letter) - 'A'));
        }
    }
    return result;
}

} // namespace breaker
