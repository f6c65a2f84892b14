#pragma once
// The letter matrix: 20 x 20 letter cells, indexed and stored like the grille matrix; letter
// cell [c][r] lies under grille cell [c][r].

#include "BriefZelle.h"
#include "Pruefung.h"

#include <cstring>

namespace grille {

struct TBrief {
    BriefZelle Zellen[Seite][Seite]{}; // [column - 1][row - 1]

    BriefZelle& operator()(std::int32_t spalte, std::int32_t zeile) {
        PruefeIndex(spalte);
        PruefeIndex(zeile);
        return Zellen[spalte - 1][zeile - 1];
    }
    const BriefZelle& operator()(std::int32_t spalte, std::int32_t zeile) const {
        PruefeIndex(spalte);
        PruefeIndex(zeile);
        return Zellen[spalte - 1][zeile - 1];
    }
    // Sets all 1200 bytes at once, length bytes included.
    void Fuelle(std::uint8_t wert) { std::memset(Zellen, wert, sizeof Zellen); }
    friend bool operator==(const TBrief&, const TBrief&) = default;
};

static_assert(sizeof(TBrief) == 1200);

} // namespace grille
