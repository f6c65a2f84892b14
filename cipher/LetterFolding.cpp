#include "LetterFolding.h"

namespace cipher {

namespace {

// Capital forms of U+00C0 to U+00FF, small and capital alike; an empty entry is no letter.
constexpr const char* latin1[64] = {
    "A", "A", "A", "A", "AE", "A", "AE", "C", "E", "E", "E", "E", "I",  "I", "I",  "I",
    "D", "N", "O", "O", "O",  "O", "OE", "",  "O", "U", "U", "U", "UE", "Y", "TH", "SS",
    "A", "A", "A", "A", "AE", "A", "AE", "C", "E", "E", "E", "E", "I",  "I", "I",  "I",
    "D", "N", "O", "O", "O",  "O", "OE", "",  "O", "U", "U", "U", "UE", "Y", "TH", "Y",
};

} // namespace

std::u32string foldToLetters(std::u32string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (const char32_t c : text) {
        if (c >= U'A' && c <= U'Z') {
            result += c;
        } else if (c >= U'a' && c <= U'z') {
            result += c - U'a' + U'A';
        } else if (c >= 0xC0 && c <= 0xFF) {
            for (const char* p = latin1[c - 0xC0]; *p != '\0'; ++p) {
                result += static_cast<char32_t>(*p);
            }
        } else if (c == U'ẞ') {
            result += U"SS";
        }
    }
    return result;
}

} // namespace cipher
