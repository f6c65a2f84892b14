#pragma once
// A random complete grille from a seed: for each cell of the key's top-left block, row by row,
// one SplitMix64 draw below(4) gives the number of clockwise quarter turns to its hole; an odd
// side's centre is open. The same side and seed give the same grille on every machine.

#include "Grille.h"

#include <cstdint>

namespace cipher {

// Throws SideError.
Grille randomGrille(int side, std::uint64_t seed);

} // namespace cipher
