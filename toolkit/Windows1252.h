#pragma once
// The Windows-1252 code page, the program's 8-bit character set: Latin-1 with typographic
// quotes, dashes, the euro sign and more in 0x80 to 0x9F. A printable character has a byte; a
// byte decodes to its character, one of the five bytes without a character to U+FFFD.

#include <QChar>
#include <optional>

namespace tk {

class Windows1252 {
public:
    Windows1252() = delete;

    // The byte of a printable character; none for control characters, the soft hyphen and
    // characters outside the code page.
    static std::optional<unsigned char> Byte(QChar c);
    static bool IsPrintable(QChar c) { return Byte(c).has_value(); }
    static QChar Character(unsigned char byte);
};

} // namespace tk
