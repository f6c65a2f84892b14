#pragma once
// What the engine's results must look like, worked out from cell coordinates alone: the grille
// after a quarter turn, the letter matrix after an encoding, the shape of a random grille.

#include "Brief.h"
#include "Schablone.h"

#include <cstdint>
#include <string>

namespace fuzz {

// Holes of grille inside its n x n square, 0 <= n <= 20.
std::int32_t HolesInSquare(const grille::TSchablone& grille, std::int32_t n);

// Whether no two holes inside the n x n square lie in one orbit of the quarter turn.
bool OpensOneCellPerOrbit(const grille::TSchablone& grille, std::int32_t n);

// Checks ziel after DreheSchablone(ziel, quelle, n) returned; before is ziel as it was.
void CheckTurn(const grille::TSchablone& before, const grille::TSchablone& quelle, std::int32_t n,
               const grille::TSchablone& ziel);

// The letter matrix that Codiere(text, n, grille, ...) must leave when it returns normally and
// started from before: the holes of the four clockwise positions, each read row by row, take
// the characters in turn, a later pass overwriting an earlier one.
grille::TBrief ExpectedEncoding(const grille::TBrief& before, const std::string& text,
                                std::int32_t n, const grille::TSchablone& grille);

// Checks a grille that ErzeugeZufallsSchablone made for laenge: the smallest even side that
// holds the text, laenge / 4 holes taken upwards, all inside the square, one per orbit, every
// other cell closed.
void CheckRandomGrille(const grille::TSchablone& grille, std::int32_t groesse, std::int32_t laenge);

} // namespace fuzz
