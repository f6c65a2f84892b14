#include "LetterFolding.h"

#include "LetterTable.h"

namespace cipher {

std::u32string foldToLetters(std::u32string_view text) {
    std::u32string result;
    result.reserve(text.size());
    for (const char32_t c : text) {
        for (const char letter : LetterTable::spelling(c)) {
            result += static_cast<char32_t>(letter);
        }
    }
    return result;
}

bool isFoldedLetter(char32_t c) {
    return c >= U'A' && c <= U'Z';
}

} // namespace cipher
