#pragma once
// The range error: an index, length or 8-bit value outside its range.

#include <stdexcept>

namespace grille {

class ERangeError : public std::range_error {
public:
    ERangeError();
};

} // namespace grille
