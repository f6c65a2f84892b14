#pragma once
// The cipher: the quarter turn of a grille and the encoding of a text through its four positions.

#include "Brief.h"
#include "Schablone.h"

#include <cstdint>
#include <string>

namespace grille {

// Turns the n x n square of quelle a quarter turn clockwise into ziel: the cell at column x,
// row y goes to column n + 1 - y, row x. quelle is copied first, so it may be ziel itself.
// Cells outside the square are not written; n <= 0 writes nothing.
void DreheSchablone(TSchablone& ziel, const TSchablone& quelle, std::int32_t n);

// Writes text (8-bit characters, at most 255) through the holes of schablone in four passes,
// turning a private copy clockwise after each pass; a placed character goes into the letter
// cell under its hole with the pass digit "1" to "4". The letter matrix is not cleared first,
// and the caller's grille is never changed. On an error, cells written before stay written.
void Codiere(const std::string& text, std::uint8_t n, const TSchablone& schablone, TBrief& brief);

} // namespace grille
