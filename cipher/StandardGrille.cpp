#include "StandardGrille.h"

#include "Zustand.h"

namespace cipher {

Grille standardGrille() {
    grille::TZustand zustand;
    zustand.SetzeStandardSchablone();
    const int side = zustand.SchablonenGroesse;
    Grille result(side);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            if (zustand.SchablonenFeld(column + 1, row + 1) == 0) {
                result.open({row, column});
            }
        }
    }
    return result;
}

} // namespace cipher
