#pragma once
// The two written forms of a grille.
//
// Pattern: one line per row, one character per cell, 'O' (capital letter O) for a hole and '#'
// for a closed cell; the last line may end in a line break, and lines may end in CR LF.
// Anything else is a PatternError naming the line. On one line, as typed on a command line or
// into a single field, '/' separates the rows (a line break still does).
//
// Key: one character for each cell of the top-left block of the square, row by row: on an even
// side 2m the m x m quadrant, on an odd side 2m + 1 the m rows by m + 1 columns that the quarter
// turn carries onto the rest without overlap, then one character for the centre. A digit 0 to 3
// says how many clockwise quarter turns carry that cell onto its orbit's hole; '-' says the
// orbit has no hole. The centre's character is '0' when it is open, '-' when closed. The length
// alone gives the side: m^2 characters on an even side, m(m + 1) + 1 on an odd side, and these
// never coincide. A key of another length or with another character is a KeyError.

#include "Grille.h"

#include <string>
#include <string_view>
#include <vector>

namespace cipher {

// Throws PatternError, SideError (fewer than 2 or more than 100 rows) or OrbitError.
Grille parsePattern(std::string_view pattern);
// Lines joined by '\n', with a line break after the last.
std::string formatPattern(const Grille& grille);
// The same on one line: rows separated by '/'.
Grille parsePatternLine(std::string_view pattern);
std::string formatPatternLine(const Grille& grille);
// The rows of a pattern text as parsePattern reads them: a final line break dropped, a CR
// before each line break taken off.
std::vector<std::string_view> patternLines(std::string_view pattern);

// Throws KeyError.
Grille parseKey(std::string_view key);
std::string formatKey(const Grille& grille);
// The side a key of this length describes, or 0 when no side has a key of that length.
int sideForKeyLength(std::size_t length);
// The cells the key's characters stand for, in key order, the odd side's centre left out.
std::vector<Cell> keyCells(int side);

} // namespace cipher
