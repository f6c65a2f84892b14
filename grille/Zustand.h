#pragma once
// The engine state: grille matrix, grille size and letter matrix, all zero when made, with the
// two resets. The program keeps one for the whole run; tests make their own.

#include "Brief.h"
#include "Schablone.h"

#include <cstdint>

namespace grille {

struct TZustand {
    TSchablone SchablonenFeld{};
    std::int32_t SchablonenGroesse = 0;
    TBrief BriefFeld{};

    // Every byte of the letter matrix, the length bytes too, becomes "*".
    void LoescheBrief();
    // Closes all 400 grille cells, opens the nine holes of the standard grille, size 6.
    void SetzeStandardSchablone();
};

} // namespace grille
