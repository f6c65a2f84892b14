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
    switch (c) {
    case U'Œ':
    case U'œ':
        return "OE";
    case U'ẞ':
        return "SS";
    case U'Ÿ': // the capital of ÿ
        return "Y";
    case U'ı': // dotless i, whose capital is I
        return "I";
    case U'ſ': // long s, whose capital is S
        return "S";
    default:
        return {};
    }
}

char LetterTable::cellLetter(char32_t c) {
    const std::string_view letters = spelling(c);
    return letters.empty() ? '\0' : letters.front();
}

} // namespace cipher
