#pragma once
// A grille matrix: 20 x 20 bytes, 1 = closed, 0 = hole, indexed [column][row] from 1 and stored
// column by column in one block. Access through operator() checks both indices.

#include "Pruefung.h"

#include <cstdint>
#include <cstring>

namespace grille {

struct TSchablone {
    std::uint8_t Zellen[Seite][Seite]{}; // [column - 1][row - 1]

    std::uint8_t& operator()(std::int32_t spalte, std::int32_t zeile) {
        PruefeIndex(spalte);
        PruefeIndex(zeile);
        return Zellen[spalte - 1][zeile - 1];
    }
    std::uint8_t operator()(std::int32_t spalte, std::int32_t zeile) const {
        PruefeIndex(spalte);
        PruefeIndex(zeile);
        return Zellen[spalte - 1][zeile - 1];
    }
    // Sets all 400 bytes at once.
    void Fuelle(std::uint8_t wert) { std::memset(Zellen, wert, sizeof Zellen); }
    friend bool operator==(const TSchablone&, const TSchablone&) = default;
};

static_assert(sizeof(TSchablone) == 400);

} // namespace grille
