#pragma once
// A pattern that cannot be read: what is wrong (kind), where (line and, for a foreign character,
// column, both counted from 1) and with what (the character, a whole UTF-8 sequence). The
// message says the same in English.

#include "Error.h"

#include <cstddef>
#include <string>
#include <utility>

namespace cipher {

class PatternError : public Error {
public:
    enum class Kind {
        Character,    // column, character: neither 'O' nor '#'
        Width,        // cells: in this line, width: in line 1
        EmptyLine,    // line 1 is empty
        TooManyLines, // width: the lines the width asks for
        TooFewLines,  // line: the last, width: the lines the width asks for
    };

    PatternError(Kind kind, int line, const std::string& what)
        : Error("pattern line " + std::to_string(line) + ": " + what), kind_(kind), line_(line) {}

    Kind kind() const { return kind_; }
    int line() const { return line_; }
    std::size_t column() const { return column_; }
    const std::string& character() const { return character_; }
    std::size_t cells() const { return cells_; }
    std::size_t width() const { return width_; }

    PatternError& at(std::size_t column, std::string character) {
        column_ = column;
        character_ = std::move(character);
        return *this;
    }
    PatternError& sized(std::size_t cells, std::size_t width) {
        cells_ = cells;
        width_ = width;
        return *this;
    }

private:
    Kind kind_;
    int line_;
    std::size_t column_ = 0;
    std::string character_;
    std::size_t cells_ = 0;
    std::size_t width_ = 0;
};

} // namespace cipher
