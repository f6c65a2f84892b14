#include "TextNormaliser.h"

#include "CellSymbols.h"
#include "LetterFolding.h"
#include "ModelFormat.h"

namespace langmodel {
namespace {

// Decodes one code point at text[pos] and advances pos; a malformed byte yields U+FFFD.
char32_t nextCodePoint(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    int extra = 0;
    char32_t cp = 0;
    if (lead < 0x80) {
        return lead;
    } else if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        cp = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        cp = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        cp = lead & 0x07;
    } else {
        return 0xFFFD;
    }
    for (int i = 0; i < extra; ++i) {
        if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80) {
            return 0xFFFD;
        }
        cp = (cp << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
    }
    return cp;
}

bool isWhiteSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v' ||
           cp == 0xA0;
}

} // namespace

std::vector<std::uint8_t> TextNormaliser::withSpaces(std::string_view utf8, Umlauts umlauts) {
    std::vector<std::uint8_t> symbols;
    symbols.reserve(utf8.size());
    bool inWhiteSpace = false;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, pos);
        if (const char letter = breaker::CellSymbols::letterOf(cp)) {
            if (umlauts == Umlauts::Spelled) {
                for (const char32_t c : cipher::foldToLetters(std::u32string(1, cp))) {
                    symbols.push_back(static_cast<std::uint8_t>(c - U'A' + 1));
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
    std::u32string text;
    text.reserve(utf8.size());
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        text.push_back(nextCodePoint(utf8, pos));
    }
    std::vector<std::uint8_t> letters;
    for (const char32_t letter : cipher::foldToLetters(text)) {
        letters.push_back(static_cast<std::uint8_t>(letter - U'A'));
    }
    return letters;
}

} // namespace langmodel
