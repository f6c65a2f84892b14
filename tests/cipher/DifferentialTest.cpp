// The library against the window's engine: random grilles and texts through both must give the
// same letter square, letter and pass for letter and pass, wherever the engine accepts the
// input: sides up to 20, texts of at most 255 single-byte characters that fit one square, and
// no open centre (the engine writes an open centre in every pass, the library in the first).

#include "BlockCipher.h"
#include "Codierung.h"
#include "RandomGrille.h"
#include "SplitMix64.h"
#include "Utf8.h"
#include "Zustand.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace cipher {
namespace {

grille::TSchablone WindowGrille(const Grille& grille) {
    grille::TSchablone schablone;
    schablone.Fuelle(1);
    for (const Cell hole : grille.holes()) {
        schablone(hole.column + 1, hole.row + 1) = 0;
    }
    return schablone;
}

// A random grille of the side with some orbits left without a hole and the centre closed.
Grille SparseGrille(int side, SplitMix64& generator) {
    Grille grille = randomGrille(side, generator.next());
    for (const Cell hole : grille.holes()) {
        if (generator.below(4) == 0) {
            grille.close(hole);
        }
    }
    if (grille.hasCentre()) {
        grille.close({side / 2, side / 2});
    }
    return grille;
}

TEST(AgreesWithTheWindowEngine, OnRandomGrillesAndTexts) {
    SplitMix64 generator(6);
    for (int round = 0; round < 400; ++round) {
        const int side = 2 + static_cast<int>(generator.below(19));
        const Grille grille = SparseGrille(side, generator);
        const std::size_t longest =
            std::min<std::size_t>(255, static_cast<std::size_t>(grille.capacity()));
        std::string text(generator.below(longest + 1), ' ');
        for (char& c : text) {
            c = static_cast<char>('A' + generator.below(26));
        }

        grille::TZustand zustand;
        zustand.LoescheBrief();
        grille::Codiere(text, static_cast<std::uint8_t>(side), WindowGrille(grille),
                        zustand.BriefFeld);

        const Permutation permutation(grille, Direction::Clockwise);
        const std::u32string square =
            text.empty() ? std::u32string(permutation.squareSize(), U'*')
                         : encrypt(permutation, decodeUtf8(text), Padding::character(U'*'));
        const std::vector<int> positions = permutation.positionsInSquare(text.size());
        for (int row = 0; row < side; ++row) {
            for (int column = 0; column < side; ++column) {
                const auto cell = static_cast<std::size_t>(row * side + column);
                const grille::BriefZelle& window = zustand.BriefFeld(column + 1, row + 1);
                ASSERT_EQ(static_cast<char32_t>(window.Buchstabe), square[cell])
                    << "round " << round << ", side " << side << ", row " << row << ", column "
                    << column << ", text " << text;
                const int pass = window.Buchstabe == '*' ? -1 : window.Ziffer - '1';
                ASSERT_EQ(pass, positions[cell])
                    << "round " << round << ", row " << row << ", column " << column;
            }
        }
    }
}

} // namespace
} // namespace cipher
