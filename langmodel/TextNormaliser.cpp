#include "TextNormaliser.h"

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

// The capitals a code point stands for, or nullptr when it is no letter.
const char* lettersOf(char32_t cp) {
    static const char* const single[26] = {"A", "B", "C", "D", "E", "F", "G", "H", "I",
                                           "J", "K", "L", "M", "N", "O", "P", "Q", "R",
                                           "S", "T", "U", "V", "W", "X", "Y", "Z"};
    if (cp >= 'a' && cp <= 'z') {
        cp -= 'a' - 'A';
    }
    if (cp >= 'A' && cp <= 'Z') {
        return single[cp - 'A'];
    }
    if (cp >= 0xE0 && cp <= 0xFE && cp != 0xF7) {
        cp -= 0x20; // Latin-1 small letters to capitals
    }
    switch (cp) {
    case 0xC4:
    case 0xC6:
        return "AE";
    case 0xD6:
    case 0x152:
    case 0x153:
        return "OE";
    case 0xDC:
        return "UE";
    case 0xDF:
        return "SS";
    case 0xC7:
        return "C";
    case 0xD1:
        return "N";
    case 0xD8:
        return "O";
    case 0xDD:
        return "Y";
    default:
        break;
    }
    if (cp >= 0xC0 && cp <= 0xC5) {
        return "A";
    }
    if (cp >= 0xC8 && cp <= 0xCB) {
        return "E";
    }
    if (cp >= 0xCC && cp <= 0xCF) {
        return "I";
    }
    if (cp >= 0xD2 && cp <= 0xD5) {
        return "O";
    }
    if (cp >= 0xD9 && cp <= 0xDB) {
        return "U";
    }
    return nullptr;
}

bool isWhiteSpace(char32_t cp) {
    return cp == ' ' || cp == '\t' || cp == '\n' || cp == '\r' || cp == '\f' || cp == '\v' ||
           cp == 0xA0;
}

} // namespace

std::vector<std::uint8_t> TextNormaliser::withSpaces(std::string_view utf8) {
    std::vector<std::uint8_t> symbols;
    symbols.reserve(utf8.size());
    bool inWhiteSpace = false;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        const char32_t cp = nextCodePoint(utf8, pos);
        if (const char* letters = lettersOf(cp)) {
            for (const char* c = letters; *c != '\0'; ++c) {
                symbols.push_back(static_cast<std::uint8_t>(*c - 'A' + 1));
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

std::vector<std::uint8_t> TextNormaliser::lettersOnly(const std::vector<std::uint8_t>& spaced) {
    std::vector<std::uint8_t> letters;
    letters.reserve(spaced.size());
    for (const std::uint8_t symbol : spaced) {
        if (symbol != kSpace) {
            letters.push_back(static_cast<std::uint8_t>(symbol - 1));
        }
    }
    return letters;
}

} // namespace langmodel
