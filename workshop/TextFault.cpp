#include "TextFault.h"

#include "GrilleText.h"
#include "PatternError.h"

namespace workshop {

namespace {

// The whole UTF-8 sequence that starts at offset.
std::string characterAt(std::string_view text, std::size_t offset) {
    std::size_t end = offset + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return std::string(text.substr(offset, end - offset));
}

// Characters (UTF-8 code points) before a byte offset.
std::size_t charactersBefore(std::string_view text, std::size_t offset) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

} // namespace

TextFault TextFault::ofKey(std::string_view key, std::size_t position) {
    TextFault fault;
    if (position == 0 || position > key.size()) {
        fault.kind = Kind::KeyLength;
        fault.length = key.size();
        return fault;
    }
    const bool centre = cipher::sideForKeyLength(key.size()) % 2 != 0 && position == key.size();
    fault.kind = centre ? Kind::KeyCentre : Kind::KeyCharacter;
    fault.position = charactersBefore(key, position - 1) + 1;
    fault.character = characterAt(key, position - 1);
    return fault;
}

TextFault TextFault::ofPattern(const cipher::PatternError& error) {
    TextFault fault;
    fault.line = static_cast<std::size_t>(error.line());
    fault.column = error.column();
    fault.character = error.character();
    fault.length = error.cells();
    fault.expected = error.width();
    switch (error.kind()) {
    case cipher::PatternError::Kind::Character:
        fault.kind = Kind::PatternCharacter;
        break;
    case cipher::PatternError::Kind::Width:
        fault.kind = Kind::PatternWidth;
        break;
    case cipher::PatternError::Kind::EmptyLine:
        fault.kind = Kind::PatternEmptyLine;
        break;
    case cipher::PatternError::Kind::TooManyLines:
        fault.kind = Kind::PatternTooManyLines;
        break;
    case cipher::PatternError::Kind::TooFewLines:
        fault.kind = Kind::PatternTooFewLines;
        break;
    }
    return fault;
}

TextFault TextFault::ofSide(int side) {
    TextFault fault;
    fault.kind = Kind::Side;
    fault.length = static_cast<std::size_t>(side);
    return fault;
}

TextFault TextFault::ofOrbit(cipher::Cell first, cipher::Cell second) {
    TextFault fault;
    fault.kind = Kind::Orbit;
    fault.first = first;
    fault.second = second;
    return fault;
}

} // namespace workshop
