#pragma once
// Letter squares as text: each block's square row by row, one line per row, a blank line
// between squares, each character in the colour of the position that placed it (padding
// uncoloured) when colour is on.

#include "ColorChoice.h"
#include "Permutation.h"

#include <string>
#include <string_view>
#include <vector>

namespace cli {

class SquareText {
public:
    // ciphertext holds whole squares; textLength is how many of its characters are text.
    static std::string render(const cipher::Permutation& permutation,
                              std::u32string_view ciphertext, std::size_t textLength,
                              const ColorChoice& color);
    // Letter squares as read back: the line breaks between rows dropped from text. Throws
    // InputError when the squares hold colour codes (escape sequences).
    static void joinRows(std::string& text);
    // The rows of every square, uncoloured, for JSON.
    static std::vector<std::vector<std::string>> rows(const cipher::Permutation& permutation,
                                                      std::u32string_view ciphertext);
};

} // namespace cli
