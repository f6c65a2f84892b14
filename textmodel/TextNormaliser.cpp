#include "TextNormaliser.h"

#include "CellSymbols.h"
#include "LetterTable.h"
#include "ModelFormat.h"
#include "Utf8.h"

namespace langmodel {
namespace {

bool isWhiteSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v' ||
           cp == 0xA0;
}

} // namespace

std::vector<std::uint8_t> TextNormaliser::withSpaces(std::string_view utf8, Umlauts umlauts) {
    std::vector<std::uint8_t> symbols;
    symbols.reserve(utf8.size());
    bool inWhiteSpace = false;
    for (const char32_t cp : cipher::decodeUtf8Lenient(utf8)) {
        if (const char letter = breaker::CellSymbols::letterOf(cp)) {
            if (umlauts == Umlauts::Spelled) {
                for (const char c : cipher::LetterTable::spelling(cp)) {
                    symbols.push_back(static_cast<std::uint8_t>(c - 'A' + 1));
                }
            } else {
                symbols.push_back(static_cast<std::uint8_t>(letter - 'A' + 1));
            }
            inWhiteSpace = false;
        } else if (isWhiteSpace(cp)) {
            if (!inWhiteSpace) {
                symbols.push_back(kSpace);
            }
            inWhiteSpace = true;
        } else {
            symbols.push_back(kSpace);
            inWhiteSpace = false;
        }
    }
    return symbols;
}

std::vector<std::uint8_t> TextNormaliser::lettersOnly(std::string_view utf8) {
    std::vector<std::uint8_t> letters;
    letters.reserve(utf8.size());
    for (const char32_t cp : cipher::decodeUtf8Lenient(utf8)) {
        for (const char c : cipher::LetterTable::spelling(cp)) {
            letters.push_back(static_cast<std::uint8_t>(c - 'A'));
        }
    }
    return letters;
}

} // namespace langmodel
