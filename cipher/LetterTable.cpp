#include "LetterTable.h"

namespace cipher {

namespace {

// U+00C0 to U+00FF, capitals in the first half and small letters in the second; × and ÷ are
// no letters.
constexpr std::string_view kLatin1[64] = {
    "A", "A", "A", "A", "AE", "A", "AE", "C", "E", "E", "E", "E", "I",  "I", "I",  "I",
    "D", "N", "O", "O", "O",  "O", "OE", "",  "O", "U", "U", "U", "UE", "Y", "TH", "SS",
    "A", "A", "A", "A", "AE", "A", "AE", "C", "E", "E", "E", "E", "I",  "I", "I",  "I",
    "D", "N", "O", "O", "O",  "O", "OE", "",  "O", "U", "U", "U", "UE", "Y", "TH", "Y",
};

// U+0100 to U+017F (Latin Extended-A), each letter folded to its base letter: ą ć ę ł ń ś ź ż,
// č ď ě ň ř š ť ů ž, ő ű and the rest; the ligatures Ĳ and Œ spelled with two letters.
constexpr std::string_view kLatinExtendedA[128] = {
    "A", "A", "A",  "A",  "A", "A", "C", "C", "C", "C", "C", "C", "C", "C", "D", "D",
    "D", "D", "E",  "E",  "E", "E", "E", "E", "E", "E", "E", "E", "G", "G", "G", "G",
    "G", "G", "G",  "G",  "H", "H", "H", "H", "I", "I", "I", "I", "I", "I", "I", "I",
    "I", "I", "IJ", "IJ", "J", "J", "K", "K", "K", "L", "L", "L", "L", "L", "L", "L",
    "L", "L", "L",  "N",  "N", "N", "N", "N", "N", "N", "N", "N", "O", "O", "O", "O",
    "O", "O", "OE", "OE", "R", "R", "R", "R", "R", "R", "S", "S", "S", "S", "S", "S",
    "S", "S", "T",  "T",  "T", "T", "T", "T", "U", "U", "U", "U", "U", "U", "U", "U",
    "U", "U", "U",  "U",  "W", "W", "Y", "Y", "Y", "Z", "Z", "Z", "Z", "Z", "Z", "S",
};

constexpr std::string_view kCapitals = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

} // namespace

std::string_view LetterTable::spelling(char32_t c) {
    if (c >= U'A' && c <= U'Z') {
        return kCapitals.substr(c - U'A', 1);
    }
    if (c >= U'a' && c <= U'z') {
        return kCapitals.substr(c - U'a', 1);
    }
    if (c >= 0xC0 && c <= 0xFF) {
        return kLatin1[c - 0xC0];
    }
    if (c >= 0x100 && c <= 0x17F) {
        return kLatinExtendedA[c - 0x100];
    }
    switch (c) {
    case U'ẞ':
        return "SS";
    case U'Ș': // Romanian, with comma below
    case U'ș':
        return "S";
    case U'Ț':
    case U'ț':
        return "T";
    default:
        return {};
    }
}

char LetterTable::cellLetter(char32_t c) {
    const std::string_view letters = spelling(c);
    return letters.empty() ? '\0' : letters.front();
}

} // namespace cipher
