#include "RandomGrille.h"

#include "GrilleText.h"
#include "SplitMix64.h"

namespace cipher {

Grille randomGrille(int side, std::uint64_t seed) {
    Grille grille(side);
    SplitMix64 generator(seed);
    for (const Cell cell : keyCells(side)) {
        grille.open(Grille::turned(cell, side, static_cast<int>(generator.below(4))));
    }
    if (grille.hasCentre()) {
        grille.open({side / 2, side / 2});
    }
    return grille;
}

} // namespace cipher
