#include "TextFault.h"

#include "GrilleText.h"

#include <vector>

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

TextFault TextFault::ofPattern(std::string_view pattern, std::size_t line) {
    const std::vector<std::string_view> lines = cipher::patternLines(pattern);
    const std::size_t width = lines.front().size();
    TextFault fault;
    fault.line = line;
    fault.expected = width;
    if (width == 0) {
        fault.kind = Kind::PatternEmptyLine;
        return fault;
    }
    if (line >= 1 && line <= lines.size()) {
        const std::string_view text = lines[line - 1];
        const std::size_t bad = text.find_first_not_of("O#");
        if (bad != std::string_view::npos) {
            fault.kind = Kind::PatternCharacter;
            fault.column = charactersBefore(text, bad) + 1;
            fault.character = characterAt(text, bad);
            return fault;
        }
        if (text.size() != width) {
            fault.kind = Kind::PatternWidth;
            fault.length = text.size();
            return fault;
        }
    }
    fault.kind = lines.size() > width ? Kind::PatternTooManyLines : Kind::PatternTooFewLines;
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
