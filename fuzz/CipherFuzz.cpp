// Fuzz target for the cipher library: grilles from patterns, keys, seeds and single cells, whole
// or altered, then encryption and decryption of any text through them. A normal return must
// give a valid grille whose written forms parse back to it and texts that decrypt to
// themselves; the only errors allowed are the ones each function documents. Anything else
// aborts.

#include "CipherProperties.h"
#include "GrilleText.h"
#include "KeyError.h"
#include "LetterFolding.h"
#include "OrbitError.h"
#include "PatternError.h"
#include "RandomGrille.h"
#include "Require.h"
#include "SideError.h"
#include "StandardGrille.h"
#include "Utf8.h"
#include "Utf8Error.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

namespace fuzz {

namespace {

using cipher::Cell;
using cipher::Grille;

constexpr std::array<int, 9> EdgeSides = {
    std::numeric_limits<int>::min(), -1, 0, 1, 2, 99, 100, 101, std::numeric_limits<int>::max(),
};

int TakeSide(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 7)) {
    case 0:
        return EdgeSides[input.ConsumeIntegralInRange<std::size_t>(0, EdgeSides.size() - 1)];
    case 1:
        return input.ConsumeIntegral<int>();
    case 2:
        return input.ConsumeIntegralInRange(0, 101);
    default:
        return input.ConsumeIntegralInRange(2, 12);
    }
}

// Opens cell, which must fail exactly when another cell of its orbit is open.
void OpenCell(Grille& grille, Cell cell) {
    bool otherOpen = false;
    for (const Cell other : grille.orbit(cell)) {
        otherOpen = otherOpen || (other != cell && grille.isOpen(other));
    }
    try {
        grille.open(cell);
        Require(!otherOpen && grille.isOpen(cell), "a cell opens when its orbit is closed");
    } catch (const cipher::OrbitError& error) {
        const bool names = (error.first() == cell && grille.isOpen(error.second())) ||
                           (error.second() == cell && grille.isOpen(error.first()));
        Require(otherOpen && names, "an orbit fault names the cell and the open one");
    }
}

// One cell edit: open, close, or ask a cell that may lie outside the square.
void EditCell(Grille& grille, FuzzedDataProvider& input) {
    const int side = grille.side();
    const Cell cell{input.ConsumeIntegralInRange(-1, side), input.ConsumeIntegralInRange(-1, side)};
    const bool inside = cell.row >= 0 && cell.row < side && cell.column >= 0 && cell.column < side;
    if (!inside) {
        bool refused = false;
        try {
            (void)grille.isOpen(cell);
        } catch (const std::out_of_range&) {
            refused = true;
        }
        Require(refused, "asking a cell outside the square is out of range");
    } else if (input.ConsumeBool()) {
        OpenCell(grille, cell);
    } else {
        grille.close(cell);
        Require(!grille.isOpen(cell), "a closed cell is closed");
    }
}

// A grille of any side: most key cells given a hole turned 0 to 3 times, then single edits.
std::optional<Grille> TakeGrilleByCells(FuzzedDataProvider& input) {
    const int side = TakeSide(input);
    const bool valid = side >= Grille::minSide && side <= Grille::maxSide;
    try {
        Grille grille(side);
        Require(valid, "a grille of side outside 2 to 100 is refused");
        if (input.ConsumeBool()) {
            for (const Cell cell : cipher::keyCells(side)) {
                const int turns = input.ConsumeIntegralInRange(0, 4);
                if (turns < 4) {
                    OpenCell(grille, Grille::turned(cell, side, turns));
                }
            }
        }
        const int edits = input.ConsumeIntegralInRange(0, 32);
        for (int edit = 0; edit < edits; ++edit) {
            EditCell(grille, input);
        }
        return grille;
    } catch (const cipher::SideError& error) {
        Require(!valid && error.side() == side, "a side error names the side");
        return std::nullopt;
    }
}

// Alters a written form a little; returns whether the result still says the same grille.
bool Alter(std::string& text, FuzzedDataProvider& input, bool isPattern) {
    const std::size_t at = input.ConsumeIntegralInRange<std::size_t>(0, text.size());
    const char byte = input.ConsumeIntegral<char>();
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return true;
    case 1:
        for (std::size_t n = text.find('\n'); n != std::string::npos; n = text.find('\n', n + 2)) {
            text.insert(n, 1, '\r');
        }
        return isPattern;
    case 2:
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return isPattern;
    case 3:
        if (at < text.size()) {
            text[at] = byte;
        }
        return false;
    case 4:
        text.insert(at, 1, byte);
        return false;
    default:
        if (at < text.size()) {
            text.erase(at, 1);
        }
        return false;
    }
}

// Written text that is not from a grille: raw bytes, or bytes mapped onto the form's alphabet.
std::string TakeLooseText(FuzzedDataProvider& input, std::string_view alphabet) {
    std::string text = input.ConsumeRandomLengthString(400);
    if (input.ConsumeBool()) {
        for (char& c : text) {
            c = alphabet[static_cast<unsigned char>(c) % alphabet.size()];
        }
    }
    return text;
}

std::optional<Grille> ParsePattern(const std::string& pattern) {
    try {
        return cipher::parsePattern(pattern);
    } catch (const cipher::PatternError&) {
    } catch (const cipher::SideError&) {
    } catch (const cipher::OrbitError&) {
    }
    return std::nullopt;
}

std::optional<Grille> ParseKey(const std::string& key) {
    try {
        return cipher::parseKey(key);
    } catch (const cipher::KeyError&) {
    }
    return std::nullopt;
}

// A grille through one of its written forms, as printed or altered, or from loose text.
std::optional<Grille> TakeGrilleByText(FuzzedDataProvider& input, bool isPattern) {
    std::string text;
    bool same = false;
    std::optional<Grille> printed;
    if (input.ConsumeBool()) {
        text = TakeLooseText(input, isPattern ? "OO##\n" : "0123-");
    } else {
        printed = TakeGrilleByCells(input);
        if (!printed) {
            return std::nullopt;
        }
        text = isPattern ? cipher::formatPattern(*printed) : cipher::formatKey(*printed);
        same = Alter(text, input, isPattern);
    }
    std::optional<Grille> parsed = isPattern ? ParsePattern(text) : ParseKey(text);
    if (same) {
        Require(parsed == printed, "a written form, as printed, parses to its grille");
    }
    return parsed;
}

std::optional<Grille> TakeRandomGrille(FuzzedDataProvider& input) {
    const int side = TakeSide(input);
    const std::uint64_t seed = input.ConsumeIntegral<std::uint64_t>();
    try {
        Grille grille = cipher::randomGrille(side, seed);
        Require(grille.complete(), "a random grille is complete");
        Require(grille == cipher::randomGrille(side, seed), "a seed gives one grille");
        return grille;
    } catch (const cipher::SideError&) {
        Require(side < Grille::minSide || side > Grille::maxSide, "a random grille's side");
        return std::nullopt;
    }
}

std::optional<Grille> TakeGrille(FuzzedDataProvider& input) {
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        return TakeGrilleByCells(input);
    case 1:
        return TakeGrilleByText(input, true);
    case 2:
        return TakeGrilleByText(input, false);
    case 3:
        return TakeRandomGrille(input);
    default:
        return cipher::standardGrille();
    }
}

// UTF-8 from the input, decoded up to its first fault; the decoded text, letters only at times.
std::u32string TakeUtf8Text(FuzzedDataProvider& input) {
    const std::string bytes = input.ConsumeRandomLengthString(600);
    std::u32string text;
    try {
        text = cipher::decodeUtf8(bytes);
        Require(cipher::encodeUtf8(text) == bytes, "valid UTF-8 encodes back to its bytes");
    } catch (const cipher::Utf8Error& error) {
        Require(error.offset() < bytes.size(), "a UTF-8 fault lies inside the bytes");
        text = cipher::decodeUtf8(std::string_view(bytes).substr(0, error.offset()));
    }
    if (input.ConsumeBool()) {
        text = cipher::foldToLetters(text);
        Require(text.find_first_not_of(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ") == std::u32string::npos,
                "the letters-only form holds only A to Z");
        Require(cipher::foldToLetters(text) == text, "the letters-only form is kept as it is");
    }
    return text;
}

// Any 32-bit values: encryption moves characters without looking at them.
std::u32string TakeCodePoints(FuzzedDataProvider& input) {
    std::u32string text(input.ConsumeIntegralInRange<std::size_t>(0, 300), U'\0');
    for (char32_t& c : text) {
        c = input.ConsumeIntegral<char32_t>();
    }
    return text;
}

cipher::Padding TakePadding(FuzzedDataProvider& input) {
    if (input.ConsumeBool()) {
        return cipher::Padding::random(input.ConsumeIntegral<std::uint64_t>());
    }
    return cipher::Padding::character(input.ConsumeIntegral<char32_t>());
}

// text as a ciphertext: as it is, or cut or lengthened to a whole number of squares.
std::u32string AsCiphertext(std::u32string text, std::size_t square, bool wholeSquares) {
    if (wholeSquares) {
        text.resize(std::max<std::size_t>(1, text.size() / square) * square, U'Z');
    }
    return text;
}

} // namespace

} // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::optional<cipher::Grille> grille = fuzz::TakeGrille(input);
    const std::u32string text =
        input.ConsumeBool() ? fuzz::TakeUtf8Text(input) : fuzz::TakeCodePoints(input);
    if (!grille) {
        return 0;
    }
    fuzz::CheckGrille(*grille);
    const auto direction =
        input.ConsumeBool() ? cipher::Direction::Clockwise : cipher::Direction::Counterclockwise;
    const cipher::Permutation permutation(*grille, direction);
    fuzz::CheckPermutation(*grille, permutation);
    fuzz::CheckEncryption(permutation, text, fuzz::TakePadding(input));
    fuzz::CheckDecryption(*grille, permutation,
                          fuzz::AsCiphertext(text, permutation.squareSize(), input.ConsumeBool()));
    return 0;
}
