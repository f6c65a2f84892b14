#pragma once
// Why a typed key or pattern is not a grille, with the place at fault (line, column or character
// position, counted from 1), for the editor to answer in words; a pattern's fault as
// cipher::PatternError names it. No Qt.

#include "Cell.h"

namespace cipher {
class PatternError;
}

#include <cstddef>
#include <string>
#include <string_view>

namespace workshop {

struct TextFault {
    enum class Kind {
        KeyLength,           // length: characters given
        KeyCharacter,        // position, character
        KeyCentre,           // position, character: the last, for the centre
        PatternCharacter,    // line, column, character
        PatternWidth,        // line, length: cells in the line, expected: cells in line 1
        PatternEmptyLine,    // line
        PatternTooManyLines, // line, expected: lines the width asks for
        PatternTooFewLines,  // line: the last, expected: lines the width asks for
        Side,                // length: the side
        Orbit,               // first, second: two holes of one orbit
    };

    Kind kind = Kind::KeyLength;
    std::size_t line = 0;
    std::size_t column = 0;
    std::size_t position = 0;
    std::size_t length = 0;
    std::size_t expected = 0;
    std::string character; // one UTF-8 character
    cipher::Cell first;
    cipher::Cell second;

    // position: the byte (from 1) at fault, 0 when the length is; reported in characters.
    static TextFault ofKey(std::string_view key, std::size_t position);
    static TextFault ofPattern(const cipher::PatternError& error);
    static TextFault ofSide(int side);
    static TextFault ofOrbit(cipher::Cell first, cipher::Cell second);
};

} // namespace workshop
