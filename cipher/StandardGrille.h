#pragma once
// The window's standard grille: side 6, the nine holes that the window's engine opens.

#include "Grille.h"

namespace cipher {

Grille standardGrille();

} // namespace cipher
