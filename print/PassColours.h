#pragma once
// The colour of the letters that each of the four positions places, as the main window draws
// them: red, blue, green, aqua.

#include <QColor>

namespace print {

// position is 0 to 3.
QColor passColour(int position);

} // namespace print
