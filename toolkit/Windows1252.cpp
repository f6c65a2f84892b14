#include "Windows1252.h"

#include <array>

namespace tk {

namespace {

// The characters of 0x80 to 0x9F; 0 where the code page has none.
constexpr std::array<char16_t, 32> Upper = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

std::optional<unsigned char> AnyByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    for (std::size_t i = 0; i < Upper.size(); ++i) {
        if (Upper[i] != 0 && Upper[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<unsigned char> Windows1252::Byte(QChar c) {
    if (!c.isPrint()) {
        return std::nullopt;
    }
    return AnyByte(c.unicode());
}

QChar Windows1252::Character(unsigned char byte) {
    if (byte < 0x80 || byte >= 0xA0) {
        return QChar(byte);
    }
    const char16_t c = Upper[byte - 0x80u];
    return c != 0 ? QChar(c) : QChar(QChar::ReplacementCharacter);
}

} // namespace tk
