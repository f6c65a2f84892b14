// Maps the characters of a ciphertext, one per cell, to model symbols: a letter to its cell
// letter in the letter table (Ä to A, ß to S, É to E), anything else to the word space.
// Letters-only symbols number A..Z as 0..25 and have no space.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace breaker {

class CellSymbols {
public:
    // The letter 'A'..'Z' a character stands for, or 0 when it is no letter.
    static char letterOf(char32_t character);
    // Whether the text holds any character that is not a letter (a sign of word spaces).
    static bool hasNonLetters(const std::u32string& cells);
    static std::vector<std::uint8_t> symbols(const std::u32string& cells, bool withSpaces);
};

} // namespace breaker
