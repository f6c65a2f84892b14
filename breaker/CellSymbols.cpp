#include "CellSymbols.h"

namespace breaker {

char CellSymbols::letterOf(char32_t c) {
    if (c >= 'a' && c <= 'z') {
        return static_cast<char>(c - 'a' + 'A');
    }
    if (c >= 'A' && c <= 'Z') {
        return static_cast<char>(c);
    }
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) {
        c -= 0x20;
    }
    if (c >= 0xC0 && c <= 0xC6) {
        return 'A';
    }
    if (c >= 0xC8 && c <= 0xCB) {
        return 'E';
    }
    if (c >= 0xCC && c <= 0xCF) {
        return 'I';
    }
    if ((c >= 0xD2 && c <= 0xD6) || c == 0xD8) {
        return 'O';
    }
    if (c >= 0xD9 && c <= 0xDC) {
        return 'U';
    }
    switch (c) {
    case 0x152: // Œ, œ
    case 0x153:
        return 'O';
    case 0xC7:
        return 'C';
    case 0xD1:
        return 'N';
    case 0xDD:
        return 'Y';
    case 0xDF:
        return 'S';
    default:
        return 0;
    }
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
