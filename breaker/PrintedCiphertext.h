#pragma once
// How a ciphertext typed as it is printed is read for breaking. White space that only separates
// groups or rows is not part of the ciphertext:
//  - when the groups between runs of spaces and line breaks all have one length, the last
//    perhaps shorter (groups of five, say), every space and line break is dropped;
//  - otherwise, when the lines all have one length, the last perhaps shorter (one row of the
//    square per line), the line breaks are dropped and the spaces kept as cells;
//  - otherwise every character is a cell.
// A single group or a single line is read as it stands. White space is dropped only where the
// text as typed, every character a cell, fits no square that the text without it fits: a
// space may be a cell. Where both fit, both readings are kept.
// Squares printed side by side (as a book prints a long cryptogram: each line one row of each
// square, every row a group) are read only when asked for: the groups are the rows of the
// squares in turn.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace breaker {

class PrintedCiphertext {
public:
    std::u32string cells;
    std::size_t spacesDropped = 0;
    std::size_t lineBreaksDropped = 0;
    // Where white space was dropped and the text as typed fits a square too: the text as typed.
    std::u32string asTyped;

    static PrintedCiphertext read(std::u32string_view text);
    // The squares, each row by row, when the groups all have one length of at least two and
    // their number is a multiple of it; otherwise none.
    static std::vector<std::u32string> squaresSideBySide(std::u32string_view text);
    // The side of the squares that squaresSideBySide gives, each side x side cells; 0 for none.
    static std::size_t sideOfSquares(const std::vector<std::u32string>& squares);
    // Whether the lines look like two or more squares side by side: as many lines as a group
    // has characters, each with the same number of groups, all of that length.
    static bool looksSideBySide(std::u32string_view text);
    // What was dropped, in English for a note on standard error ("7 spaces and 6 line breaks");
    // empty when nothing was.
    std::string droppedText() const;

private:
    static PrintedCiphertext withoutPrinting(std::u32string_view text);
};

} // namespace breaker
