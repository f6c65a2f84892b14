#include "SquareText.h"

#include "InputError.h"
#include "Utf8.h"

#include <algorithm>

namespace cli {

std::string SquareText::render(const cipher::Permutation& permutation,
                               std::u32string_view ciphertext, std::size_t textLength,
                               const ColorChoice& color) {
    const std::size_t square = permutation.squareSize();
    const auto side = static_cast<std::size_t>(permutation.side());
    const std::size_t block = permutation.blockSize();
    std::string out;
    for (std::size_t start = 0; start < ciphertext.size(); start += square) {
        const std::size_t blockIndex = start / square;
        const std::size_t filled =
            textLength > blockIndex * block ? std::min(block, textLength - blockIndex * block) : 0;
        const std::vector<int> positions = permutation.positionsInSquare(filled);
        if (start > 0) {
            out += '\n';
        }
        for (std::size_t cell = 0; cell < square; ++cell) {
            out += color.paint(cipher::encodeUtf8(ciphertext.substr(start + cell, 1)),
                               positions[cell]);
            if (cell % side == side - 1) {
                out += '\n';
            }
        }
    }
    return out;
}

void SquareText::joinRows(std::string& text) {
    if (text.find('\x1b') != std::string::npos) {
        throw InputError("the squares hold colour codes; write them with --color never");
    }
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
}

std::vector<std::vector<std::string>> SquareText::rows(const cipher::Permutation& permutation,
                                                       std::u32string_view ciphertext) {
    const std::size_t square = permutation.squareSize();
    const auto side = static_cast<std::size_t>(permutation.side());
    std::vector<std::vector<std::string>> squares;
    for (std::size_t start = 0; start < ciphertext.size(); start += square) {
        std::vector<std::string> lines;
        for (std::size_t row = 0; row < side; ++row) {
            lines.push_back(cipher::encodeUtf8(ciphertext.substr(start + row * side, side)));
        }
        squares.push_back(std::move(lines));
    }
    return squares;
}

} // namespace cli
