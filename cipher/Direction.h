#pragma once
// The way the grille turns between its four positions.

namespace cipher {

enum class Direction { Clockwise, Counterclockwise };

} // namespace cipher
