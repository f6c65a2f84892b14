#pragma once
// Small helpers for the engine tests: grilles and letter squares written as text pictures.

#include "Brief.h"
#include "Schablone.h"

#include <cstdint>
#include <string>
#include <vector>

namespace grille::test {

// A grille from rows of "." (hole) and "#" (closed); every other cell is closed.
TSchablone AusBild(const std::vector<std::string>& zeilen);

// The n x n letter square as rows of two-character cells "A1", or ".." for a "*" cell, joined by
// spaces, e.g. "A1 .. C2".
std::vector<std::string> Bild(const TBrief& brief, std::int32_t n);

// Number of quarter-turn positions (0 to 4) under which each cell of the n x n square lies
// under a hole: [column - 1][row - 1].
std::vector<std::vector<int>> Aufdeckungen(const TSchablone& schablone, std::int32_t n);

} // namespace grille::test
