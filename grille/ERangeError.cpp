#include "ERangeError.h"

namespace grille {

ERangeError::ERangeError() : std::range_error("Fehler bei Bereichsprüfung") {}

} // namespace grille
