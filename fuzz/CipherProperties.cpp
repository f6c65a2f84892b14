#include "CipherProperties.h"

#include "BlockLengthError.h"
#include "GrilleText.h"
#include "Require.h"

#include <algorithm>

namespace fuzz {

namespace {

// Where a hole goes when the grille turns a quarter in direction.
cipher::Cell Turn(cipher::Cell cell, int side, cipher::Direction direction) {
    if (direction == cipher::Direction::Clockwise) {
        return {cell.column, side - 1 - cell.row};
    }
    return {side - 1 - cell.column, cell.row};
}

std::uint32_t Index(cipher::Cell cell, int side) {
    return static_cast<std::uint32_t>(cell.row * side + cell.column);
}

bool IsCentre(cipher::Cell cell, int side) {
    return side % 2 != 0 && cell.row == side / 2 && cell.column == side / 2;
}

void CheckHoles(const cipher::Grille& grille) {
    const int side = grille.side();
    Require(side >= 2 && side <= 100, "a grille's side lies in 2 to 100");
    const auto holes = grille.holes();
    Require(holes.size() == static_cast<std::size_t>(grille.holeCount()),
            "a grille counts its holes");
    bool centreOpen = false;
    for (const cipher::Cell hole : holes) {
        Require(grille.isOpen(hole), "a grille's holes are open");
        centreOpen = centreOpen || IsCentre(hole, side);
        cipher::Cell other = hole;
        for (int turn = 1; turn < 4; ++turn) {
            other = Turn(other, side, cipher::Direction::Clockwise);
            Require(other == hole || !grille.isOpen(other),
                    "a grille opens at most one cell of each orbit");
        }
    }
    Require(std::is_sorted(holes.begin(), holes.end(),
                           [side](auto a, auto b) { return Index(a, side) < Index(b, side); }),
            "a grille lists its holes row by row");
    const int capacity = 4 * grille.holeCount() - (centreOpen ? 3 : 0);
    Require(grille.capacity() == capacity, "a grille uncovers four cells a hole, the centre one");
    Require(grille.complete() == (capacity == side * side),
            "a grille is complete when it uncovers the square");
}

void CheckWrittenForms(const cipher::Grille& grille) {
    const std::string pattern = cipher::formatPattern(grille);
    const auto side = static_cast<std::size_t>(grille.side());
    Require(pattern.size() == side * (side + 1), "a pattern has a line of side cells a row");
    for (std::size_t index = 0; index < pattern.size(); ++index) {
        const std::size_t row = index / (side + 1);
        const std::size_t column = index % (side + 1);
        const char expected = column == side ? '\n'
                              : grille.isOpen({static_cast<int>(row), static_cast<int>(column)})
                                  ? 'O'
                                  : '#';
        Require(pattern[index] == expected, "a pattern shows holes as O, closed cells as #");
    }
    Require(cipher::parsePattern(pattern) == grille, "a printed pattern parses to its grille");
    const std::string key = cipher::formatKey(grille);
    Require(cipher::sideForKeyLength(key.size()) == grille.side(),
            "a key's length gives the grille's side");
    Require(cipher::parseKey(key) == grille, "a printed key parses to its grille");
}

} // namespace

void CheckGrille(const cipher::Grille& grille) {
    CheckHoles(grille);
    CheckWrittenForms(grille);
}

void CheckPermutation(const cipher::Grille& grille, const cipher::Permutation& permutation) {
    const int side = grille.side();
    Require(permutation.squareSize() == static_cast<std::size_t>(side * side),
            "a permutation's square is the grille's");
    std::vector<std::uint32_t> expected;
    std::vector<cipher::Cell> holes = grille.holes();
    for (int position = 0; position < 4; ++position) {
        std::vector<std::uint32_t> cells;
        for (cipher::Cell& hole : holes) {
            if (position == 0 || !IsCentre(hole, side)) {
                cells.push_back(Index(hole, side));
            }
            hole = Turn(hole, side, permutation.direction());
        }
        std::sort(cells.begin(), cells.end());
        expected.insert(expected.end(), cells.begin(), cells.end());
    }
    const auto actual = permutation.cells();
    Require(std::equal(actual.begin(), actual.end(), expected.begin(), expected.end()),
            "a permutation reads the holes of each position row by row");
    Require(permutation.blockSize() == static_cast<std::size_t>(grille.capacity()),
            "a block holds the grille's capacity");
}

void CheckEncryption(const cipher::Permutation& permutation, std::u32string_view text,
                     const cipher::Padding& padding) {
    std::u32string ciphertext;
    try {
        ciphertext = cipher::encrypt(permutation, text, padding);
    } catch (const cipher::Error&) {
        Require(permutation.blockSize() == 0 && !text.empty(),
                "only a grille without holes refuses a text");
        return;
    }
    const std::size_t block = permutation.blockSize();
    const std::size_t square = permutation.squareSize();
    const std::size_t blocks = block == 0 ? 0 : (text.size() + block - 1) / block;
    Require(ciphertext.size() == blocks * square, "a ciphertext is a whole number of squares");
    Require(cipher::encrypt(permutation, text, padding) == ciphertext,
            "the same text, grille and padding give the same ciphertext");
    const std::u32string plain = cipher::decrypt(permutation, ciphertext);
    Require(plain.size() == blocks * block && plain.substr(0, text.size()) == text,
            "decryption gives the text back");
    const auto isPadding = [&padding](char32_t c) {
        return padding.isRandom ? c >= U'A' && c <= U'Z' : c == padding.fill;
    };
    Require(std::all_of(plain.begin() + static_cast<std::ptrdiff_t>(text.size()), plain.end(),
                        isPadding),
            "the end of the last block is padding");
    std::vector<bool> reached(square, false);
    for (const std::uint32_t cell : permutation.cells()) {
        reached[cell] = true;
    }
    for (std::size_t index = 0; index < ciphertext.size(); ++index) {
        Require(reached[index % square] || isPadding(ciphertext[index]),
                "cells the grille never uncovers hold padding");
    }
}

void CheckDecryption(const cipher::Grille& grille, const cipher::Permutation& permutation,
                     std::u32string_view ciphertext) {
    const std::size_t square = permutation.squareSize();
    std::u32string plain;
    try {
        plain = cipher::decrypt(permutation, ciphertext);
    } catch (const cipher::BlockLengthError& error) {
        Require(ciphertext.size() % square != 0 && error.blockSize() == square,
                "a ciphertext off the square size is refused, naming the square size");
        return;
    } catch (const cipher::Error&) {
        Require(grille.holeCount() == 0 && !ciphertext.empty(),
                "only a grille without holes refuses a ciphertext of whole squares");
        return;
    }
    Require(ciphertext.size() % square == 0, "a ciphertext off the square size is refused");
    Require(plain.size() == ciphertext.size() / square * permutation.blockSize(),
            "decryption gives a block for each square");
    if (grille.complete()) {
        Require(cipher::encrypt(permutation, plain, cipher::Padding::character(U'?')) == ciphertext,
                "with a complete grille, encryption undoes decryption");
    }
}

} // namespace fuzz
