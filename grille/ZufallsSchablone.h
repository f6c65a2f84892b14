#pragma once
// The random grille for a text length: the smallest even square that holds the text, with the
// length divided by 4 (taken upwards) holes, no two of which meet under the quarter turn.

#include "Schablone.h"
#include "Zufall.h"

#include <cstdint>

namespace grille {

// For each hole it draws the column, then the row (both again while that quadrant cell is
// taken), then the number of quarter turns. A length outside 0 to 400 throws ERangeError
// before anything is changed.
void ErzeugeZufallsSchablone(TSchablone& schablone, std::int32_t& groesse, std::int32_t laenge,
                             TZufall& zufall);

} // namespace grille
