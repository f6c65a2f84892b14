#include "EIntOverflow.h"

namespace grille {

EIntOverflow::EIntOverflow() : std::overflow_error("Integerüberlauf") {}

} // namespace grille
