#include "GrilleText.h"

#include "KeyError.h"
#include "PatternError.h"
#include "SideError.h"

#include <algorithm>
#include <cstdio>

namespace cipher {

namespace {

constexpr char holeMark = 'O';
constexpr char closedMark = '#';
constexpr char noHoleMark = '-';
constexpr char rowSeparator = '/';
constexpr std::string_view cellMarks = "O#";

// A character as a message shows it: printable ASCII in quotes, any other byte in hex.
std::string quoted(char c) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F) {
        return std::string("'") + c + "'";
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", byte);
    return hex;
}

// The whole UTF-8 sequence that starts at offset, or the lone byte there.
std::string characterAt(std::string_view text, std::size_t offset) {
    std::size_t end = offset + 1;
    while (end < text.size() && end - offset < 4 &&
           (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) {
        ++end;
    }
    return std::string(text.substr(offset, end - offset));
}

void checkLine(std::string_view line, int number, std::size_t width) {
    // Only 'O' and '#' stand before the first foreign byte: its column counts characters too.
    const std::size_t bad = line.find_first_not_of(cellMarks);
    if (bad != std::string_view::npos) {
        const std::string hint =
            line[bad] == '0' ? "; a hole is the letter O, not the digit 0" : "";
        throw PatternError(PatternError::Kind::Character, number,
                           "column " + std::to_string(bad + 1) + ": " + quoted(line[bad]) +
                               " is neither 'O' (hole) nor '#'" + hint)
            .at(bad + 1, characterAt(line, bad));
    }
    if (line.size() != width) {
        throw PatternError(PatternError::Kind::Width, number,
                           std::to_string(line.size()) + (line.size() == 1 ? " cell" : " cells") +
                               ", but line 1 has " + std::to_string(width))
            .sized(line.size(), width);
    }
}

} // namespace

std::vector<std::string_view> patternLines(std::string_view text) {
    if (!text.empty() && text.back() == '\n') {
        text.remove_suffix(1);
    }
    std::vector<std::string_view> lines;
    while (true) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines.push_back(line);
        if (end == std::string_view::npos) {
            return lines;
        }
        text.remove_prefix(end + 1);
    }
}

Grille parsePattern(std::string_view pattern) {
    const std::vector<std::string_view> lines = patternLines(pattern);
    const std::size_t width = lines.front().size();
    if (width == 0) {
        throw PatternError(PatternError::Kind::EmptyLine, 1, "empty line");
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        checkLine(lines[i], static_cast<int>(i + 1), width);
    }
    if (lines.size() > width) {
        throw PatternError(PatternError::Kind::TooManyLines, static_cast<int>(width + 1),
                           "one line too many: the rows are " + std::to_string(width) +
                               " cells wide, so the pattern has " + std::to_string(width) +
                               " lines")
            .sized(lines.size(), width);
    }
    if (lines.size() < width) {
        throw PatternError(PatternError::Kind::TooFewLines, static_cast<int>(lines.size()),
                           "the pattern ends here, but its rows are " + std::to_string(width) +
                               " cells wide, so it needs " + std::to_string(width) + " lines")
            .sized(lines.size(), width);
    }
    if (width > static_cast<std::size_t>(Grille::maxSide)) {
        throw SideError(static_cast<int>(lines.size()));
    }
    Grille grille(static_cast<int>(width));
    for (int row = 0; row < grille.side(); ++row) {
        for (int column = 0; column < grille.side(); ++column) {
            if (lines[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] ==
                holeMark) {
                grille.open({row, column});
            }
        }
    }
    return grille;
}

Grille parsePatternLine(std::string_view pattern) {
    std::string rows(pattern);
    std::replace(rows.begin(), rows.end(), rowSeparator, '\n');
    return parsePattern(rows);
}

std::string formatPatternLine(const Grille& grille) {
    std::string rows = formatPattern(grille);
    rows.pop_back();
    std::replace(rows.begin(), rows.end(), '\n', rowSeparator);
    return rows;
}

std::string formatPattern(const Grille& grille) {
    std::string text;
    text.reserve(static_cast<std::size_t>(grille.side() * (grille.side() + 1)));
    for (int row = 0; row < grille.side(); ++row) {
        for (int column = 0; column < grille.side(); ++column) {
            text += grille.isOpen({row, column}) ? holeMark : closedMark;
        }
        text += '\n';
    }
    return text;
}

int sideForKeyLength(std::size_t length) {
    for (int m = 1; 2 * m <= Grille::maxSide; ++m) {
        const auto square = static_cast<std::size_t>(m * m);
        if (length == square) {
            return 2 * m;
        }
        if (2 * m + 1 <= Grille::maxSide && length == square + static_cast<std::size_t>(m) + 1) {
            return 2 * m + 1;
        }
    }
    return 0;
}

std::vector<Cell> keyCells(int side) {
    const int rows = side / 2;
    const int columns = side % 2 != 0 ? rows + 1 : rows;
    std::vector<Cell> cells;
    cells.reserve(static_cast<std::size_t>(rows * columns));
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            cells.push_back({row, column});
        }
    }
    return cells;
}

Grille parseKey(std::string_view key) {
    const int side = sideForKeyLength(key.size());
    if (side == 0) {
        throw KeyError(0, std::to_string(key.size()) +
                              " characters; a key has m*m characters for side 2m or m*(m+1)+1 "
                              "for side 2m+1 (4, 9, 16, ... or 3, 7, 13, ...), side at most 100");
    }
    Grille grille(side);
    const std::vector<Cell> cells = keyCells(side);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const char c = key[i];
        if (c >= '0' && c <= '3') {
            grille.open(Grille::turned(cells[i], side, c - '0'));
        } else if (c != noHoleMark) {
            throw KeyError(i + 1, "character " + std::to_string(i + 1) + " is " + quoted(c) +
                                      ", not a digit 0 to 3 or '-'");
        }
    }
    if (grille.hasCentre()) {
        const char c = key.back();
        if (c == '0') {
            grille.open({side / 2, side / 2});
        } else if (c != noHoleMark) {
            throw KeyError(key.size(), "the last character, for the centre, is " + quoted(c) +
                                           ", not '0' (open) or '-' (closed)");
        }
    }
    return grille;
}

std::string formatKey(const Grille& grille) {
    const int side = grille.side();
    std::string key;
    for (const Cell cell : keyCells(side)) {
        char c = noHoleMark;
        for (int turns = 0; turns < 4; ++turns) {
            if (grille.isOpen(Grille::turned(cell, side, turns))) {
                c = static_cast<char>('0' + turns);
            }
        }
        key += c;
    }
    if (grille.hasCentre()) {
        key += grille.isOpen({side / 2, side / 2}) ? '0' : noHoleMark;
    }
    return key;
}

} // namespace cipher
