#pragma once
// The overflow error: an integer step that does not fit its type.

#include <stdexcept>

namespace grille {

class EIntOverflow : public std::overflow_error {
public:
    EIntOverflow();
};

} // namespace grille
