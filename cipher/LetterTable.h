#pragma once
// The letters a text may hold, in capitals: A to Z, the letters of Latin-1 and Latin Extended-A
// (Polish ą ł ż, Czech č ř ů, Œ/œ, dotless ı, long ſ, ...), capital ẞ and Romanian ș ț.
// Each has two forms: the letters-only spelling (Ä as AE, ß as SS, Þ as TH, É as E, Ł as L,
// Ř as R) and the one letter a grille cell stands for, which is the spelling's first letter
// (Ä as A, ß as S).
// Every other character is no letter: its spelling is empty and its cell letter 0.

#include <string_view>

namespace cipher {

class LetterTable {
public:
    // The capitals 'A'..'Z' that spell the character; empty when it is no letter.
    static std::string_view spelling(char32_t character);
    // The capital 'A'..'Z' a cell holding the character stands for, or 0 for no letter.
    static char cellLetter(char32_t character);
};

} // namespace cipher
