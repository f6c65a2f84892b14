#include "Zustand.h"

namespace grille {

namespace {

// Nine holes of the 6 x 6 square whose four quarter-turn positions uncover every cell once.
struct Loch {
    std::int32_t Spalte;
    std::int32_t Zeile;
};
constexpr Loch StandardLoecher[] = {
    {1, 1}, {3, 1}, {4, 1}, {2, 2}, {6, 2}, {2, 4}, {3, 4}, {5, 4}, {6, 5},
};

} // namespace

void TZustand::LoescheBrief() {
    BriefFeld.Fuelle('*');
}

void TZustand::SetzeStandardSchablone() {
    SchablonenFeld.Fuelle(1);
    for (const Loch& loch : StandardLoecher) {
        SchablonenFeld(loch.Spalte, loch.Zeile) = 0;
    }
    SchablonenGroesse = 6;
}

} // namespace grille
