#pragma once
// How break reads a ciphertext typed as it is printed. White space that only separates groups or
// rows is not part of the ciphertext:
//  - when the groups between runs of spaces and line breaks all have one length, the last
//    perhaps shorter (groups of five, say), every space and line break is dropped;
//  - otherwise, when the lines all have one length, the last perhaps shorter (one row of the
//    square per line), the line breaks are dropped and the spaces kept as cells;
//  - otherwise every character is a cell.
// A single group or a single line is read as it stands.

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

class PrintedCiphertext {
public:
    std::u32string cells;
    std::size_t spacesDropped = 0;
    std::size_t lineBreaksDropped = 0;

    static PrintedCiphertext read(std::u32string_view text);
    // What was dropped, for a note on standard error ("7 spaces and 6 line breaks"); empty when
    // nothing was.
    std::string droppedText() const;
};

} // namespace cli
